/*
 * Checks how dated holiday rows become one current holiday, and how that holiday reaches
 * listeners, countdown texts and the components that dress a scene. The date arithmetic is tested
 * on bare rows; the rest runs on a scene built from text under a virtual clock. The usual order is
 * to build, set the clock, then run frames, because a new date has no effect until the manager
 * looks at the clock again. The current season and holiday are read from static members of the
 * manager, so a test must build its own calendar before it relies on them.
 */
#include "progression/seasons/SeasonManager.h"

#include "app/Components.h"
#include "device/VirtualClock.h"
#include "engine/render/Model.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Image.h"
#include "progression/seasons/SeasonalActive.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"

#include <fmt/format.h>

namespace vetora::Seasonal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(EasterSunday, FollowsTheGregorianComputus) {
    // 2038 gives 25 April, the latest date the Gregorian Easter can take, and 2008 gives 23 March,
    // one day after the earliest. 2024 is asked a second time after other years, so the answer
    // must not depend on earlier calls.
    const std::vector<std::pair<int, DateTime>> table{{2008, DateTime(2008, 3, 23)}, {2019, DateTime(2019, 4, 21)},
                                                      {2024, DateTime(2024, 3, 31)}, {2025, DateTime(2025, 4, 20)},
                                                      {2038, DateTime(2038, 4, 25)}, {2024, DateTime(2024, 3, 31)}};
    for (const auto& [year, sunday] : table)
        EXPECT_EQ(HolidayData::GetEasterSunday(year), sunday) << year;
}

TEST(HolidayRow, RunsFromItsFirstMidnightToItsLastBothIncluded) {
    HolidayData easter{.holidayId = "easter",
                       .holidayType = Holiday::easter,
                       .dateType = HolidayDateType::relativToEaster,
                       .offset = -2,
                       .duration = 4};
    // Easter 2024 is 31 March; the offset of -2 moves the start to 29 March, and four days from
    // there end at midnight on 2 April. The last full day is thus 1 April.
    EXPECT_EQ(easter.GetStart(2024), DateTime(2024, 3, 29));
    EXPECT_EQ(easter.GetEnd(2024), DateTime(2024, 4, 2));
    HolidayData halloween{.holidayId = "halloween",
                          .holidayType = Holiday::halloween,
                          .dateType = HolidayDateType::fixDate,
                          .day = 31,
                          .month = 10};
    // No duration is given here, and the row still lasts one day.
    EXPECT_EQ(halloween.GetStart(2026), DateTime(2026, 10, 31));
    EXPECT_EQ(halloween.GetEnd(2026), DateTime(2026, 11, 1));
    // A row without a date type has no bounds: it spans from the smallest to the largest DateTime.
    HolidayData undated;
    EXPECT_EQ(undated.GetStart(2026), DateTime::Min());
    EXPECT_EQ(undated.GetEnd(2026), DateTime::Max());

    // UpdateDate compares against the stored start and end, so both must be filled in for the
    // right year before it is called.
    halloween.start = halloween.GetStart(2026);
    halloween.end = halloween.GetEnd(2026);
    EXPECT_FALSE(halloween.UpdateDate(DateTime(2026, 10, 30, 23, 59, 59)));
    // Outside its dates a row has TimeSpan::Min as time left, which keeps it apart from the zero
    // of the last included moment.
    EXPECT_EQ(halloween.timeLeft, TimeSpan::Min());
    EXPECT_TRUE(halloween.UpdateDate(DateTime(2026, 10, 31)));
    // The end itself still counts as running: at midnight one day has elapsed and zero is left,
    // and one second later the row is over.
    EXPECT_TRUE(halloween.UpdateDate(DateTime(2026, 11, 1)));
    EXPECT_EQ(halloween.timeElapsed, TimeSpan::FromDays(1));
    EXPECT_EQ(halloween.timeLeft, TimeSpan::Zero());
    EXPECT_FALSE(halloween.UpdateDate(DateTime(2026, 11, 1, 0, 0, 1)));
    halloween.enabled = false;
    // Noon on 31 October lies within the dates, so the false answer comes from the enabled flag
    // alone.
    EXPECT_FALSE(halloween.UpdateDate(DateTime(2026, 10, 31, 12)));
}

/// Reports what it hears, in order.
class Listener final : public Component, public ISeasonal {
public:
    std::vector<std::string> heard;

    void OnHolidayUpdate(Holiday holiday, TimeSpan /*elapsed*/, TimeSpan /*left*/, const std::string& text) override {
        // The two callbacks write different shapes, holiday with text and season with holiday, so
        // one list shows both the kind and the order of the calls.
        heard.push_back(fmt::format("{} {}", NameOf(holiday), text));
    }
    void OnSeasonUpdate(Season season, Holiday holiday) override {
        heard.push_back(fmt::format("{} {}", NameOf(season), NameOf(holiday)));
    }
};

/// A calendar with Easter, Christmas round New Year, Halloween, and a party that lies within Christmas, with the texts
/// of the game.
class SeasonManagerTest : public UiTest {
protected:
    SeasonManagerTest() : UiTest(true) {
        RegisterPlatformComponents(registry);
        RegisterRenderComponents(registry);
        RegisterProgressionComponents(registry);
        registry.Add<Listener>("Listener");
    }

    /// The calendar with those rows, or Easter, Christmas round New Year and Halloween.
    SeasonManager& Start(std::string_view rows = "", std::string_view more = "", std::string_view objects = "") {
        constexpr std::string_view standard = R"(
                  - easter easter dateType=relativToEaster offset=-2 duration=4
                  - xmas xmas dateType=fixDate day=1 month=12 duration=37
                  - halloween halloween dateType=fixDate day=31 month=10 duration=1)";
        Build(fmt::format(R"(
            object calendar
              instance loca/services
              SeasonManager season=winter
                holidays{}
                {}
              object Ear
                Listener
              {})",
                          rows.empty() ? standard : rows, more, objects));
        return *SeasonManager::instance;
    }

    // Starts half a day before Halloween, so no standard row is running. As a member of this
    // fixture it already exists when the constructor of a derived fixture calls Start.
    device::VirtualClock clock{DateTime(2026, 10, 30, 12)};
};

TEST_F(SeasonManagerTest, TheFirstFrameFindsTheHolidayAndTellsItsListeners) {
    Start();
    EXPECT_EQ(SeasonManager::currentSeason, Season::winter);
    // Building alone does not evaluate the calendar: the holiday stays undef, which differs from
    // none, until the first frame.
    EXPECT_EQ(SeasonManager::currentHoliday, Holiday::undef);
    std::vector<std::string> seasons;
    const Trackable owner;
    // Joined before the first Step, so the change from undef to none is heard as well.
    SeasonManager::OnSeasonUpdate.Join(
        &owner, [&](Season season, Holiday holiday) { seasons.push_back(NameOf(season) + " " + NameOf(holiday)); });
    Step();
    EXPECT_EQ(SeasonManager::currentHoliday, Holiday::none);
    EXPECT_THAT(seasons, ElementsAre("winter none"));
    EXPECT_EQ(SeasonManager::CurrentHolidayName(), "");

    clock.Set(DateTime(2026, 10, 31, 9));
    // The manager looks at the date about once a second, not every frame. Half a second after the
    // clock jumps the old holiday still stands, and the second half brings the change.
    Run(0.5F);
    EXPECT_EQ(SeasonManager::currentHoliday, Holiday::none);
    Run(0.5F);
    EXPECT_EQ(SeasonManager::currentHoliday, Holiday::halloween);
    EXPECT_EQ(SeasonManager::CurrentHolidayName(), "halloween");
    // Counted from 09:00 to the end of the row at midnight on 1 November.
    EXPECT_EQ(SeasonManager::GetTimeLeft(Holiday::halloween), TimeSpan::FromHours(15));
    // Three more seconds within the same holiday add no event, because this event reports changes
    // and not every check.
    Run(3);
    EXPECT_THAT(seasons, ElementsAre("winter none", "winter halloween"));
}

TEST_F(SeasonManagerTest, ListenersHearAtOnceAndUntilTheyLeave) {
    // From here to midnight on 7 January are 13 days, 1 hour, 2 minutes and 4 seconds, the text
    // expected below.
    clock.Set(DateTime(2026, 12, 24, 22, 57, 56));
    Start();
    Listener& ear = At("Ear").Require<Listener>();
    Step();
    ear.heard.clear();

    // Registering calls the listener back at once, season first and then holiday, so it need not
    // wait for the next check. A listener of type holiday gets the season call too.
    SeasonManager::Register(ear, ListenerType::holiday);
    EXPECT_THAT(ear.heard, ElementsAre("winter xmas", "xmas 13d 01:02:04"));
    ear.heard.clear();
    // The row keeps the dates worked out at the start in 2026, so it runs on across New Year. The
    // holiday has not changed, so the listener hears the countdown without a season call.
    clock.Set(DateTime(2027, 1, 6, 0, 0, 1));
    Run(1);
    EXPECT_THAT(ear.heard, ElementsAre("xmas 23:59:59"));
    ear.heard.clear();
    clock.Set(DateTime(2027, 1, 7, 0, 0, 1));
    Run(1);
    // One second past the end the holiday call comes first, with an empty text that leaves the
    // trailing space, and the season call follows. This is the reverse of the order on
    // registering.
    EXPECT_THAT(ear.heard, ElementsAre("none ", "winter none"));

    SeasonManager::Unregister(ear);
    ear.heard.clear();
    // This date lies within Christmas again and would cause a change, so the silence shows that
    // the listener has really left.
    clock.Set(DateTime(2026, 12, 2));
    Run(1);
    EXPECT_TRUE(ear.heard.empty());
}

TEST_F(SeasonManagerTest, TheTimerTextHasDaysOnlyFromOneDayUp) {
    Start();
    // 93,784 seconds are 86,400 + 7,200 + 180 + 4, hence one day, 2 hours, 3 minutes and 4
    // seconds.
    EXPECT_EQ(SeasonManager::TimeSpanToString(TimeSpan::FromSeconds(93'784)), "1d 02:03:04");
    EXPECT_EQ(SeasonManager::TimeSpanToString(TimeSpan::FromSeconds(86'399)), "23:59:59");
}

TEST_F(SeasonManagerTest, HolidayDatesBelongToTheYearOfTheStart) {
    // Christmas began in the December before this start, so it is not seen, though its days run on.
    clock.Set(DateTime(2027, 1, 3));
    Start();
    Step();
    EXPECT_EQ(SeasonManager::currentHoliday, Holiday::none);
    // A known row that is not running has 0 seconds left; -1 is kept for unknown ids.
    EXPECT_EQ(SeasonManager::instance->GetTimeLeft("xmas"), 0);
    EXPECT_EQ(SeasonManager::instance->GetNextActivation("xmas"),
              static_cast<int>((DateTime(2027, 12, 1) - DateTime(2027, 1, 3)).TotalSeconds()));
    // Easter 2027 is 28 March, so the row runs from 26 March to midnight on 30 March.
    EXPECT_EQ(SeasonManager::instance->GetNextDeactivation("easter"),
              static_cast<int>((DateTime(2027, 3, 30) - DateTime(2027, 1, 3)).TotalSeconds()));
}

TEST_F(SeasonManagerTest, HolidayIdsAnswerForTheirRows) {
    clock.Set(DateTime(2026, 12, 21, 12));
    Start(R"(
                  - xmas xmas dateType=fixDate day=1 month=12 duration=37
                  - halloween halloween dateType=fixDate day=31 month=10 duration=1
                  - party xmas dateType=fixDate day=20 month=12 duration=2)");
    Step();
    SeasonManager& manager = *SeasonManager::instance;
    EXPECT_TRUE(manager.IsHolidayId("party"));
    EXPECT_FALSE(manager.IsHolidayId("summer"));
    EXPECT_EQ(manager.GetTimeLeft("summer"), -1);
    EXPECT_EQ(manager.GetNextActivation("summer"), -1);
    EXPECT_EQ(manager.GetTimeLeft("halloween"), 0);
    // The party took Christmas's place by its type, so Christmas is never set up and never runs.
    EXPECT_EQ(SeasonManager::currentHoliday, Holiday::xmas);
    EXPECT_EQ(SeasonManager::CurrentHolidayName(), "party");
    // The party began on 20 December and lasts two days, so at noon on the 21st twelve hours
    // remain.
    EXPECT_EQ(manager.GetTimeLeft("party"), 12 * 3600);
    EXPECT_EQ(manager.GetTimeLeft("xmas"), 0);
    // This year's Halloween is over, so the next start is taken from the following year.
    EXPECT_EQ(manager.GetNextActivation("halloween"),
              static_cast<int>((DateTime(2027, 10, 31) - DateTime(2026, 12, 21, 12)).TotalSeconds()));
}

TEST_F(SeasonManagerTest, TheLaterOfTwoRunningRowsIsTheHoliday) {
    clock.Set(DateTime(2026, 10, 31, 8));
    Start(R"(
                  - halloween halloween dateType=fixDate day=31 month=10 duration=1
                  - xmas xmas dateType=fixDate day=1 month=10 duration=60)");
    Step();
    // Later means further down the list, not a later start: this Christmas row began on 1 October,
    // before Halloween, and still wins.
    EXPECT_EQ(SeasonManager::currentHoliday, Holiday::xmas);
    // The row that lost keeps its own countdown, here from 08:00 to midnight.
    EXPECT_EQ(SeasonManager::instance->GetTimeLeft("halloween"), 16 * 3600);
    // An undef argument matches anything. The other one must equal the current value, so Halloween
    // fails below although its row is running.
    EXPECT_TRUE(SeasonManager::Check(Season::undef, Holiday::undef));
    EXPECT_TRUE(SeasonManager::Check(Season::winter, Holiday::xmas));
    EXPECT_FALSE(SeasonManager::Check(Season::autumn, Holiday::xmas));
    EXPECT_FALSE(SeasonManager::Check(Season::winter, Holiday::halloween));
}

TEST_F(SeasonManagerTest, SeasonDependentIdsFollowTheirConditions) {
    clock.Set(DateTime(2026, 12, 30));
    Start("", R"(seasonDependentIds
                  - snowman
                    conditions
                      - type=holiday valueHoliday=xmas
                  - pumpkin
                    conditions
                      - type=season valueSeason=autumn
                      - type=holidayAndSeason valueHoliday=halloween)");
    Step();
    const auto& ids = SeasonManager::instance->seasonDependentIds;
    // The holiday is taken from the conditions; for the pumpkin the first one names a season only,
    // so the second supplies it.
    EXPECT_EQ(ids[0].GetHoliday(), Holiday::xmas);
    EXPECT_EQ(ids[1].GetHoliday(), Holiday::halloween);
    // Christmas ends on 7 January, eight days on. A listed id whose holiday is not running gets
    // zero, and an unlisted one gets Max, as if it had no end.
    EXPECT_EQ(SeasonManager::GetSeasonDependentTimeLeft("snowman", {}), TimeSpan::FromDays(8));
    EXPECT_EQ(SeasonManager::GetSeasonDependentTimeLeft("pumpkin", {}), TimeSpan::Zero());
    EXPECT_EQ(SeasonManager::GetSeasonDependentTimeLeft("tree", {}), TimeSpan::Max());
}

/// The clinic's dressing: pumpkins at Halloween, a foam that changes colour, a sign that changes its picture.
class SeasonalSwitchTest : public SeasonManagerTest {
protected:
    SeasonalSwitchTest() {
        // The bubble has two material slots, matched by the standard and pink lists but not by the
        // winter one. Bats names no controlled objects, so its switch acts on its own object.
        Start("", "", R"(object Dressing
                SeasonalActive controlledObjects=Pumpkins
                  configs
                    - halloween holiday=halloween active=true
                object Pumpkins
              object Bats
                SeasonalActive standardActive=true
                  configs
                    - day holiday=none active=false
              object Bubble
                Model minigames/wash/bubble
                SeasonalMaterial
                  standardMaterials minigames/wash/foamWhite minigames/wash/foamWhite
                  seasonMaterials
                    - pink holiday=halloween
                      materials minigames/wash/foamPink minigames/wash/foamPink
                    - winter season=winter holiday=xmas
                      materials minigames/wash/foamSky
              object Sign
                Image ui/icons/star
                SeasonalSprite standardSprite=ui/icons/star
                  seasonSprites
                    - heart holiday=halloween sprite=ui/icons/heart)");
    }

    void Go(DateTime time) {
        clock.Set(time);
        // A full second is needed for the manager to notice the new time; a shorter run could
        // leave the old holiday in place.
        Run(1);
    }
    Color Foam() const { return At("Bubble").Require<Model>().GetMaterial(0).color; }
    std::string SignName() const { return At("Sign").Require<Image>().GetSprite().Name(); }
};

TEST_F(SeasonalSwitchTest, SwitchesFollowTheHolidayWhileTheyAreEnabled) {
    // This is the first run after the build, so the holiday goes straight from undef to Halloween.
    // A frame on the day before would apply the config for none, and the bats would already be off
    // for good.
    Go(DateTime(2026, 10, 31, 9));
    EXPECT_TRUE(At("Pumpkins").IsActiveSelf());
    EXPECT_TRUE(At("Bats").IsActiveSelf());
    EXPECT_EQ(Foam(), Asset<Material>("minigames/wash/foamPink")->color);
    EXPECT_EQ(SignName(), "ui/icons/heart");

    Go(DateTime(2026, 11, 5));
    EXPECT_FALSE(At("Pumpkins").IsActiveSelf());
    EXPECT_EQ(SignName(), "ui/icons/star");
    // The bats switched their own object off, so nothing switches them on again.
    EXPECT_FALSE(At("Bats").IsActiveSelf());
    // A disabled switch no longer follows the calendar, so the pumpkins stay off when Halloween
    // returns.
    At("Dressing").Require<SeasonalActive>().SetEnabled(false);
    Go(DateTime(2026, 10, 31, 9));
    EXPECT_FALSE(At("Pumpkins").IsActiveSelf());
    EXPECT_FALSE(At("Bats").IsActiveSelf());
}

TEST_F(SeasonalSwitchTest, AMaterialListOfTheWrongLengthIsSetAsFarAsItGoes) {
    LogCapture log;
    Go(DateTime(2026, 12, 2));
    // The single winter material goes into the first slot, the one Foam reads, and the mismatch is
    // logged once.
    EXPECT_EQ(Foam(), Asset<Material>("minigames/wash/foamSky")->color);
    EXPECT_THAT(log.errors, ElementsAre("SeasonalMaterial: renderer on object Bubble has 2 materials but "
                                        "seasonalMaterial 1"));
}

TEST_F(SeasonalSwitchTest, AMissingTargetIsLoggedAndTheNextIsDressed) {
    LogCapture log;
    // Neither component has the model or image it needs. Both errors arise during Build, without a
    // Step, so the log capture must be in place before it.
    Build(R"(
        object broken
          SeasonalMaterial
            standardMaterials minigames/wash/foamWhite
          SeasonalSprite)");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("SeasonalMaterial.OnSeasonUpdate: "),
                                        HasSubstr("SeasonalSprite.OnSeasonUpdate: ")));
}

} // namespace
} // namespace vetora::Seasonal
