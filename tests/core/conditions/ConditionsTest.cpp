/*
 * Exercises the checker that decides whether a condition, or a whole list of conditions, is met.
 * The fixture puts level, season and holiday into static fields and quests, animals and one box
 * into a small scene; the tests then fill in Condition values and pass them to
 * ConditionChecker::Check. The second argument of Check is a label for the place that asks, and it
 * comes back in the error messages. Because the static fields outlive a test, the fixture's
 * destructor puts them back.
 */
#include "core/conditions/ConditionChecker.h"
#include "core/patients/AnimalFactory.h"
#include "core/player/PlayerData.h"
#include "engine/scene/Object.h"
#include "progression/quests/QuestSystem.h"
#include "progression/seasons/SeasonManager.h"
#include "support/LogCapture.h"
#include "support/QuestLog.h"
#include "support/SceneTest.h"
#include "world/facility/Facility.h"
#include "world/rooms/AnimalBox.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Level 4 as the player sees it, in winter at Christmas, with a labrador that may be treated and a cat that may not.
class ConditionsTest : public SceneTest {
protected:
    ConditionsTest() {
        // Conditions compare with this stored number and not with the level the player sees, so
        // levelMin 3 holds here and levelMin 4 fails.
        PlayerData::playerLevel = 3;
        SeasonManager::currentSeason = Season::winter;
        SeasonManager::currentHoliday = Holiday::xmas;
        // QUEST_TUTORIAL_01 is known to the log but with 0 does not count as completed, while
        // QUEST_FEED with 2 does. The value "boxes" is what the questValue rows read.
        MakeQuestLog({{"QUEST_TUTORIAL_01", 0}, {"QUEST_FEED", 2}}, {{"boxes", 3}});
        AnimalFactory& factory = Object::Create("factory").Add<AnimalFactory>();
        // The slot is chosen by certificate. Only two are filled here, so asking for the bear
        // covers an animal without any info.
        factory.animalInfos[IndexOf(AnimalCertificate::labrador)] = &labrador;
        factory.animalInfos[IndexOf(AnimalCertificate::cat)] = &cat;
        // The scene text below uses these names, so they are registered before Build reads it.
        registry.Add<Facility>("Facility");
        registry.Add<House>("House");
        registry.Add<AnimalBox>("AnimalBox");
        // One box that is not bought yet.
        box = Build(R"(
            object Clinic
              Facility
                houses Main
              object Main
                House
                object Box
                  AnimalBox decoType=furnitureBox
        )")
                  .Find("Main/Box")
                  ->Get<AnimalBox>();
    }
    // Set by hand, for there is no player and no calendar in the scene to reset them.
    ~ConditionsTest() override {
        PlayerData::playerLevel = 0;
        SeasonManager::currentSeason = Season::undef;
        SeasonManager::currentHoliday = Holiday::undef;
    }

    // Sets only the type and the expected answer. The value fields keep their defaults until the
    // test fills in the one its type reads.
    static Condition Make(ConditionType type, bool has) {
        Condition condition(type);
        condition.has = has;
        return condition;
    }

    AnimalTypeInfo labrador{.certificate = AnimalCertificate::labrador, .available = true};
    AnimalTypeInfo cat{.certificate = AnimalCertificate::cat, .available = false};
    // Belongs to the scene. It counts as not bought until a test gives it a room type.
    AnimalBox* box = nullptr;
};

// Runs each row twice, once asking for the answer yes and once for no, so a type that ignored the
// has flag would fail in one of the two passes.
TEST_F(ConditionsTest, EachTestHoldsWhenItsAnswerIsTheOneAskedFor) {
    using enum ConditionType;
    const struct {
        ConditionType type;
        std::string text;
        // Serves as the level or as the quest value asked for. A quest value that was never set
        // fails for 0 but holds for -1, so it does not behave like a stored 0.
        int number;
        AnimalCertificate species;
        // For holidayAndSeason a field left at {} asks for nothing: with both left out the row
        // holds, winter with xmas holds, and autumn with xmas fails because both given parts must
        // fit.
        Season season;
        Holiday holiday;
        bool holds;
    } cases[] = {
        {animalAvailable, "", 0, AnimalCertificate::labrador, {}, {}, true},
        {animalAvailable, "", 0, AnimalCertificate::cat, {}, {}, false},
        {animalAvailable, "", 0, AnimalCertificate::bear, {}, {}, false},
        {questCompleted, "QUEST_FEED", 0, {}, {}, {}, true},
        {questCompleted, "QUEST_TUTORIAL_01", 0, {}, {}, {}, false},
        {levelMin, "", 3, {}, {}, {}, true},
        {levelMin, "", 4, {}, {}, {}, false},
        {levelMax, "", 3, {}, {}, {}, true},
        {levelMax, "", 2, {}, {}, {}, false},
        {season, "", 0, {}, Season::winter, {}, true},
        {season, "", 0, {}, Season::summer, {}, false},
        {questValue, "boxes", 3, {}, {}, {}, true},
        {questValue, "boxes", 4, {}, {}, {}, false},
        {questValue, "never set", 0, {}, {}, {}, false},
        {questValue, "never set", -1, {}, {}, {}, true},
        {holiday, "", 0, {}, {}, Holiday::xmas, true},
        {holiday, "", 0, {}, Season::winter, Holiday::easter, false},
        {holidayAndSeason, "", 0, {}, {}, {}, true},
        {holidayAndSeason, "", 0, {}, Season::winter, Holiday::xmas, true},
        {holidayAndSeason, "", 0, {}, {}, Holiday::halloween, false},
        {holidayAndSeason, "", 0, {}, Season::autumn, Holiday::xmas, false},
        {unpurchasedAnimalBoxes, "", 0, {}, {}, {}, true},
    };
    for (const auto& row : cases) {
        for (const bool has : {true, false}) {
            Condition condition = Make(row.type, has);
            condition.valueString = row.text;
            condition.valueInt = row.number;
            condition.valueAnimalCertificate = row.species;
            condition.valueSeason = row.season;
            condition.valueHoliday = row.holiday;
            // The cat row has holds=false, so Check must return false for has=true and true for
            // has=false.
            EXPECT_EQ(ConditionChecker::Check(condition, "test"), row.holds == has)
                << NameOf(row.type) << " " << row.text << row.number << " has=" << has;
        }
    }

    // The type none is met even with has=false; unlike the rows above, it is not turned round.
    EXPECT_TRUE(ConditionChecker::Check(Make(none, false), "test"));
    EXPECT_TRUE(ConditionChecker::Check(Condition::None(), "test"));
    // With a room type the only box counts as bought, so "no unpurchased boxes" now holds. This
    // has to come after the table, whose last row needs the box unbought.
    box->roomType = RoomType::xray;
    EXPECT_TRUE(ConditionChecker::Check(Make(unpurchasedAnimalBoxes, false), "test"));
}

// A condition that cannot be evaluated must not pass just because it asks for the opposite, so
// both values of has give false.
TEST_F(ConditionsTest, AnUnknownQuestOrTypeFailsWhateverItAsksAndSaysWhere) {
    const LogCapture log;
    for (const bool has : {true, false}) {
        Condition quest = Make(ConditionType::questCompleted, has);
        quest.valueString = "QUEST_NOBODY";
        EXPECT_FALSE(ConditionChecker::Check(quest, "loot_2"));
        EXPECT_FALSE(ConditionChecker::Check(Make(ConditionType::undef, has), "QUEST_X"));
    }
    // A number without an enumerator appears in the message as the number itself.
    EXPECT_FALSE(ConditionChecker::Check(Make(static_cast<ConditionType>(40), true), "spring_id"));
    // The loop logs two messages per pass, quest first and type second, and the call after the
    // loop adds the fifth.
    EXPECT_THAT(log.errors, ElementsAre("ConditionChecker.Check(): condition not found: QUEST_NOBODY in loot_2",
                                        "ConditionChecker.Check(): unhandled condition type \"undef\" in QUEST_X",
                                        "ConditionChecker.Check(): condition not found: QUEST_NOBODY in loot_2",
                                        "ConditionChecker.Check(): unhandled condition type \"undef\" in QUEST_X",
                                        "ConditionChecker.Check(): unhandled condition type \"40\" in spring_id"));
}

TEST_F(ConditionsTest, AListHoldsWhenEmptyAndStopsAtItsFirstFailure) {
    const LogCapture log;
    EXPECT_TRUE(ConditionChecker::Check(nullptr, "none"));
    EXPECT_TRUE(ConditionChecker::Check(std::vector<Condition>(), "empty"));

    std::vector<Condition> list{Condition::None(), Make(ConditionType::season, true)};
    list[1].valueSeason = Season::winter;
    EXPECT_TRUE(ConditionChecker::Check(list, "both"));
    list[1].has = false;
    // An undef condition logs an error when it is checked. The season before it already fails, so
    // the empty log proves that the list was left at that point.
    list.push_back(Make(ConditionType::undef, true));
    EXPECT_FALSE(ConditionChecker::Check(list, "second"));
    EXPECT_THAT(log.errors, IsEmpty());
}

} // namespace
} // namespace vetora
