/*
 * Tests the small device services one by one against fakes: the frame clock, the online check,
 * deep links, the wait for expansion content and the options overlay. The fakes are not passed to
 * the components; they only have to exist before the scene is built. Several services raise events
 * while they are being built, so listeners join before Build.
 */
#include "device/Connectivity.h"
#include "device/DeepLinks.h"
#include "device/Description.h"
#include "device/Links.h"
#include "device/VirtualClock.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "platform/services/ConditionalActive.h"
#include "platform/services/Date.h"
#include "platform/services/DeepLinkChecker.h"
#include "platform/services/OnlineTester.h"
#include "platform/services/OptionsMenu.h"
#include "platform/services/OptionsMenuUI.h"
#include "platform/services/ServiceComponents.h"
#include "platform/services/WaitingForObb.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"

namespace vetora {
namespace {

using testing::ElementsAre;

class DeviceServicesTest : public UiTest {
protected:
    DeviceServicesTest() { RegisterServiceComponents(registry); }

    device::VirtualClock clock{DateTime(2026, 5, 4, 10, 0)};
    device::Connectivity connectivity;
    // The link the app was opened with, which a checker finds when it is built, without an event
    // from the device.
    device::DeepLinks links{"vetora://open?item_a"};
};

/// Reads the clock in its frame hook, as a game timer does.
class ClockReader final : public Component {
public:
    std::vector<DateTime> seen;

private:
    // The read happens inside the frame, where a time left over from before would still show; a
    // read after the frame could not tell.
    void OnFrame() override { seen.push_back(Date::instance->GetTime()); }
};

TEST_F(DeviceServicesTest, TheClockHoldsStillWithinAFrameAndIsReadAfreshInTheNext) {
    registry.Add<ClockReader>("ClockReader");
    Build("object clock\n  Date\n  ClockReader");
    const DateTime first = Date::instance->GetTime();
    clock.Advance(TimeSpan::FromSeconds(5));
    // The clock has moved on by five seconds, but no frame has begun, so the time read first still
    // holds.
    EXPECT_EQ(Date::instance->GetTime(), first);
    Step();
    EXPECT_EQ(Date::instance->GetTime(), first + TimeSpan::FromSeconds(5));
    EXPECT_FALSE(Date::instance->IsEnabled() && Date::time == DateTime::Min());

    // A read while the game goes away must not be what the first frame back sees, hours later.
    world.Pause(true);
    EXPECT_EQ(Date::instance->GetTime(), first + TimeSpan::FromSeconds(5));
    clock.Advance(TimeSpan::FromHours(3));
    world.Pause(false);
    Step();
    // Takes the value seen during the first frame back: the five seconds from before plus the
    // three hours away.
    EXPECT_EQ(At("clock").Require<ClockReader>().seen.back(),
              first + TimeSpan::FromHours(3) + TimeSpan::FromSeconds(5));
}

TEST_F(DeviceServicesTest, ADevelopmentRunMayPretendToStartOnAnotherDay) {
    const Application development(true);
    Build("object clock\n  Date editorYear=2025 editorMonth=12 editorDay=24 editorHours=18");
    clock.Advance(TimeSpan::FromMinutes(2));
    // The pretended date is just a starting point. Time goes on from there, so two minutes on the
    // clock turn 18:00 into 18:02.
    EXPECT_EQ(Date::instance->GetTime(), DateTime(2025, 12, 24, 18, 2));
}

TEST(DateDiff, ClampsOnlyWhenAsked) {
    const DateTime early(2026, 1, 1);
    // The difference is the first argument minus the second. Asked to clamp, the method raises a
    // negative result to zero; otherwise it returns minus two hours as it is.
    const DateTime late = early.AddHours(2);
    EXPECT_EQ(Date::GetDiff(late, early, true), TimeSpan::FromHours(2));
    EXPECT_EQ(Date::GetDiff(early, late, false), TimeSpan::FromHours(-2));
    EXPECT_EQ(Date::GetDiff(early, late, true), TimeSpan::Zero());
}

TEST_F(DeviceServicesTest, ConnectivityIsCheckedEveryFrameAndShowsWhatFits) {
    std::vector<bool> changes;
    const Trackable listener;
    // Joined ahead of Build, because the first state is already announced there, before a frame
    // has run.
    OnlineTester::onStateChanged.Join(&listener, [&](bool online) { changes.push_back(online); });
    Build(R"(
        object screen
          OnlineTester
          object video
          object noSignal
          object onlineOnly
            ConditionalActive online objects=video
          object offlineOnly
            ConditionalActive offline objects=noSignal)");
    EXPECT_THAT(changes, ElementsAre(true));
    Step();
    EXPECT_TRUE(At("video").IsActiveSelf());
    EXPECT_FALSE(At("noSignal").IsActiveSelf());

    connectivity.SetOnline(false);
    Step();
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_FALSE(At("video").IsActiveSelf());
    EXPECT_TRUE(At("noSignal").IsActiveSelf());
    // More frames without a change of state add no event, although the state is checked in each.
    Step(3);
    EXPECT_EQ(changes.size(), 2U);
}

TEST(DeepLinkTarget, IsTheTextBetweenTheFirstTwoQuestionMarks) {
    // A second question mark ends the target, so what follows it is dropped. With two marks in a
    // row the text between them is empty, and so is the target, even though more text follows.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"vetora://store?item_a", "item_a"},
        {"vetora://store?item_a?utm=1", "item_a"},
        {"vetora://store", ""},
        {"vetora://store?", ""},
        {"?", ""},
        {"", ""},
        {"a??b", ""},
    };
    for (const auto& [link, target] : cases)
        EXPECT_EQ(DeepLinkChecker::TargetOf(link), target) << link;
}

TEST_F(DeviceServicesTest, ALinkNamesAStoreItemAndASecondCheckerGivesWay) {
    std::vector<std::string> heard;
    const Trackable listener;
    // Joined ahead of Build so that the link the app was opened with is heard too, as the first
    // entry.
    DeepLinkChecker::OnNewLink.Join(&listener, [&](const std::string& target) { heard.push_back(target); });
    Build("object links\n  DeepLinkChecker");
    const Ref<DeepLinkChecker> first = DeepLinkChecker::instance;
    EXPECT_EQ(first->currentLink, "vetora://open?item_a");
    EXPECT_EQ(first->currentLinkTarget, "item_a");

    Build("object moreLinks\n  DeepLinkChecker");
    // The second checker's object is gone after this frame, and the instance still points to the
    // first.
    Step();
    EXPECT_EQ(world.Find("moreLinks"), nullptr);
    EXPECT_EQ(DeepLinkChecker::instance, first);

    links.onLink.Raise("vetora://open?diamonds_1?x");
    // A link without a target empties currentLinkTarget but raises no event, so three links leave
    // two entries in the list.
    links.onLink.Raise("vetora://open");
    EXPECT_THAT(heard, ElementsAre("item_a", "diamonds_1"));
    EXPECT_EQ(first->currentLinkTarget, "");
    first->Reset();
    EXPECT_EQ(first->currentLink, "");
}

TEST_F(DeviceServicesTest, TheExpansionWaitRetriesUntilItsMarkerLoads) {
    AddContent("object badge\n  Date");
    Build("object wait\n  WaitingForObb objectsToInstantiate=badge");
    // The badge could be loaded from the start, yet it does not appear in all this time: the wait
    // goes by the marker alone.
    Run(5);
    EXPECT_NE(world.Find("wait"), nullptr);
    EXPECT_EQ(world.Find("badge"), nullptr);

    // This is the marker. The wait finds it on its next try within the run below, creates the
    // listed objects and removes itself.
    AddContent("object test");
    Run(1.1F);
    EXPECT_EQ(world.Find("wait"), nullptr);
    ASSERT_NE(world.Find("badge"), nullptr);
    EXPECT_TRUE(world.Find("badge")->IsActive());
}

TEST_F(DeviceServicesTest, TheOptionOverlayWaitsForInitAndSlidesItsButtonIn) {
    LogCapture log;
    // There is no overlay in the scene yet, so Init returns false and logs an error, and SetState
    // does no more than warn.
    EXPECT_FALSE(OptionsMenu::Init({}));
    EXPECT_THAT(log.errors, ElementsAre("Config - Init(): not instantiated!"));
    OptionsMenu::SetState(OptionsMenu::State::start);
    EXPECT_THAT(log.warnings, ElementsAre("Config: SetState() - Config not initialized!"));

    device::Links browser;
    device::Description description;
    description.appVersion = "1.2.3";
    Build(R"(
        object overlay
          OptionsMenu ui=overlay policyAddress=https://example.org/privacy
          OptionsMenuUI objStartButton=Start objVersion=Version
          object Start at=0,100,0
          object Version
            Text)");
    int clicks = 0;
    // The callback is kept for later clicks. Init also hides the start button and fills in the
    // version, with a v in front.
    EXPECT_TRUE(OptionsMenu::Init([&] { ++clicks; }));
    Object& button = At("Start");
    EXPECT_FALSE(button.IsActiveSelf());
    EXPECT_EQ(At("Version").Require<Text>().GetText(), "v1.2.3");

    OptionsMenu::SetState(OptionsMenu::State::start);
    Step();
    // The slide begins more than 150 below the resting height of 100, so after one frame the
    // button is still under -50. It then has to end at exactly 100.
    EXPECT_LT(button.LocalPosition().y, 100 - 150);
    Run(1);
    EXPECT_FLOAT_EQ(button.LocalPosition().y, 100);

    // One click does two things: it opens the policy address and runs the callback given to Init.
    At("overlay").Require<OptionsMenuUI>().OnClick(button);
    EXPECT_EQ(browser.LastOpened(), "https://example.org/privacy");
    EXPECT_EQ(clicks, 1);

    OptionsMenu::SetState(OptionsMenu::State::full);
    EXPECT_FALSE(At("Version").IsActiveSelf());
    Step();
    // The button is still active here because it has to slide out first; it is switched off at the
    // end of the slide, while the version is hidden at once.
    EXPECT_TRUE(button.IsActiveSelf());
    Run(1);
    EXPECT_FALSE(button.IsActiveSelf());
}

} // namespace
} // namespace vetora
