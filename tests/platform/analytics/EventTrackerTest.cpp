/*
 * Compares what reaches the analytics backend with what went into the event tracker's static
 * calls. The recorder is handed to nobody: constructing it is what makes the tracker send to it,
 * so it has to stand on the stack before the first event.
 */
#include "platform/analytics/EventTracker.h"

#include <gmock/gmock.h>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::Pair;

class RecordedAnalytics final : public device::Analytics {
public:
    std::vector<std::pair<std::string, Parameters>> sent;

    void Send(std::string_view name, const Parameters& parameters) override { sent.emplace_back(name, parameters); }
};

TEST(EventTracker, PassesNamesAndValuesOnInTheirOrder) {
    RecordedAnalytics analytics;
    EventTracker::OnEvent("Startplaying");
    EventTracker::OnEvent("LevelUp", "level", "4");
    EventTracker::OnEvent("buy_coins_1", "currency", "money", "phase", "");
    EventTracker::OnEvent("Lobby_tap", {{"object", "animal"}});
    // Seven calls leave six records because undef sends nothing, so gamestart lands at index 4.
    EventTracker::OnTrackingEvent(TrackingEvent::undef);
    EventTracker::OnTrackingEvent(TrackingEvent::gamestart);
    EventTracker::OnTrackingEvent(TrackingEvent::gameover);

    ASSERT_EQ(analytics.sent.size(), 6U);
    EXPECT_THAT(analytics.sent[0], Pair("Startplaying", ElementsAre()));
    EXPECT_THAT(analytics.sent[1], Pair("LevelUp", ElementsAre(Pair("level", "4"))));
    EXPECT_THAT(analytics.sent[2], Pair("buy_coins_1", ElementsAre(Pair("currency", "money"), Pair("phase", ""))));
    EXPECT_THAT(analytics.sent[3], Pair("Lobby_tap", ElementsAre(Pair("object", "animal"))));
    EXPECT_EQ(analytics.sent[4].first, "game_start");
    EXPECT_EQ(analytics.sent[5].first, "game_over");
    EXPECT_STREQ(EventTracker::YesNo(true), "True");
}

TEST(EventTracker, RefusesOneNameGivenTwice) {
    RecordedAnalytics analytics;
    // The name state comes twice, so the whole event is refused: the throw happens before Send,
    // and the list stays empty.
    EXPECT_THROW(EventTracker::OnEvent("OnClickMole", "state", "a", "state", "b"), std::invalid_argument);
    EXPECT_TRUE(analytics.sent.empty());
}

} // namespace
} // namespace vetora
