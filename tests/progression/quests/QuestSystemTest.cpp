/*
 * Checks the quest log without its screen: objective arithmetic and filters, reports, starting and
 * collecting, limits and conditions, and the saved record. A report raises the counters of the
 * quests it matches and goes to analytics; collecting a quest pays its reward, ends it and lets
 * the next ones start. The fixture loads an empty record, which starts nothing until the first
 * animal spawns, so a test decides for itself what runs. Several tests change the authored quests
 * or their saved counters directly to reach a state quickly. The last fixture puts the log beside
 * a clinic to check counters that are taken from the rooms.
 */
#include "progression/quests/QuestSystem.h"

#include "app/Components.h"
#include "core/session/Game.h"
#include "core/time/Timer.h"
#include "engine/base/XmlRecord.h"
#include "store/IngameStore.h"
#include "support/AnalyticsCapture.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/rewards/RewardIcon.h"
#include "ui/rewards/UIRewards.h"
#include "world/ClinicScene.h"

#include <cmath>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Each target is computed from the first count and rounded once at the end. For 3 and 1.5 that
// gives 4.5 -> 4, 6.75 -> 7 and 10.125 -> 10, where growing the rounded 4 would give 6. The half
// cases 4.5 -> 4 and 7.5 -> 8 show the rounding to even. With factor 1 and addition 5 the targets
// rise evenly: 10, 15, 20.
TEST(QuestObjective, TargetsGrowByFactorAndAdditionRoundingHalvesToEven) {
    const struct {
        int count;
        float factor;
        int addition;
        std::vector<int> targets;
    } cases[] = {
        {3, 1.5F, 0, {3, 4, 7, 10}},
        {5, 1.5F, 0, {5, 8, 11}},
        {10, 1, 5, {10, 15, 20}},
    };
    for (const auto& c : cases) {
        const QuestObjective objective{
            .count = c.count, .repetitionFactor = c.factor, .repetitionAddition = c.addition};
        for (std::size_t n = 0; n < c.targets.size(); ++n)
            EXPECT_EQ(objective.Target(static_cast<int>(n)), c.targets[n]) << c.count << " after " << n;
    }
}

TEST(QuestObjective, EachFilterNarrowsOnlyWhenItIsSet) {
    // The report leaves the room and the loot type unset, so an objective that asks for either
    // must reject it.
    const QuestReport dogWithFleas{.action = ActionType::heal,
                                   .animal = AnimalCertificate::labrador,
                                   .animalVariation = "labrador_00",
                                   .disease = DiseaseID::D_flea,
                                   .therapy = TherapyType::undef};
    // An objective with nothing but an action accepts any report of that action. The variation is
    // compared as a whole, so "labrador" does not match "labrador_00", and a disease list is
    // satisfied by one matching entry.
    const struct {
        QuestObjective objective;
        bool relevant;
    } cases[] = {
        {{.action = ActionType::heal}, true},
        {{.action = ActionType::feed}, false},
        {{.action = ActionType::heal, .animalCertificate = AnimalCertificate::all}, true},
        {{.action = ActionType::heal, .animalCertificate = AnimalCertificate::labrador}, true},
        {{.action = ActionType::heal, .animalCertificate = AnimalCertificate::cat}, false},
        {{.action = ActionType::heal, .animalVariation = "labrador_00"}, true},
        {{.action = ActionType::heal, .animalVariation = "labrador"}, false},
        {{.action = ActionType::heal, .therapy = TherapyType::care}, false},
        {{.action = ActionType::heal, .room = RoomType::box}, false},
        {{.action = ActionType::heal, .lootBoxType = LootBoxType::bag}, false},
        {{.action = ActionType::heal, .diseases = {DiseaseID::D_acne, DiseaseID::D_flea}}, true},
        {{.action = ActionType::heal, .diseases = {DiseaseID::D_acne}}, false},
    };
    for (std::size_t c = 0; c < std::size(cases); ++c)
        EXPECT_EQ(cases[c].objective.IsRelevant(dogWithFleas), cases[c].relevant) << "case " << c;
    // A quest for every species also counts a report that names none.
    const QuestObjective anySpecies{.action = ActionType::feed, .animalCertificate = AnimalCertificate::all};
    EXPECT_TRUE(anySpecies.IsRelevant({.action = ActionType::feed}));
}

/// A quest log with a story of three steps, a pool of repeatable quests and a holiday quest.
class QuestSystemTest : public SceneTest {
protected:
    QuestSystemTest() : SceneTest(true) {
        RegisterAllComponents(registry);
        // The limits used below: the story may run one quest, and the log's maxQuests=2 applies to
        // the daily category, which sets countForGlobalMaximum. One story step and two pool quests
        // can therefore be active together. POOL_HEAL sets no limit on repetitions, while
        // POOL_ONCE has repetitions=0.
        Build(R"(
            object log
              QuestSystem id=quests maxQuests=2
                questCategories
                  - story priority=10 maxQuests=1
                    quests
                      - STORY_0 questState=0 locaID=QUEST_TEST
                        objective examine 1
                        rewards
                          - coins 10
                      - STORY_1 questState=1 locaID=QUEST_TEST
                        objective feed 2
                        rewards
                          - coins 20
                      - STORY_2 questState=2 locaID=QUEST_TEST
                        objective water 1
                        rewards
                          - coins 30
                  - daily memberOfMainPool=true countForGlobalMaximum=true
                    quests
                      - POOL_HEAL locaID=QUEST_TEST
                        objective heal 3 repetitionFactor=1.5
                        rewards
                          - coins 50 repetitionFactor=2
                      - POOL_COINS locaID=QUEST_TEST
                        objective have_coins 100 countEvents=false mode=currentValue
                        rewards
                          - diamonds 1
                      - POOL_ONCE locaID=QUEST_TEST breakOnConditionFail=true
                        objective stroke 1 repetitions=0
                        rewards
                          - xp 5
                        conditions
                          - type=levelMin valueInt=2 has=false
            texts quest_test
              QUEST_TEST "Test %COUNT%" "Test %COUNT%"
        )");
        log = QuestSystem::instance.Get();
        // An empty record is a new game, with no active quest and a quest state of -1.
        log->SetSaveData("", 0);
    }

    // The coin total is static and outlives the scene, so a test that changes it must not pass it
    // on to the next.
    ~QuestSystemTest() override { Store::IngameStore::coins = 0; }

    // The id must belong to a quest of the log, since the result of GetInfo is dereferenced
    // unchecked.
    static QuestInfo& Quest(std::string_view id) { return *QuestSystem::GetInfo(id); }
    std::vector<std::string> Active() const { return log->savedata.active; }

    /// Every analytics event of that name, as its value parameter.
    std::vector<std::string> Values(std::string_view name) const {
        // The value is the last parameter of a quest event. An event sent without parameters must
        // not be looked up here, because back() needs at least one.
        std::vector<std::string> values;
        for (const AnalyticsCapture::Sent& sent : analytics.sent)
            if (sent.name == name)
                values.push_back(sent.parameters.back().second);
        return values;
    }

    AnalyticsCapture analytics;
    LogCapture logs;
    QuestSystem* log = nullptr;
};

// Filters that a report does not set are still sent, as "undef", so the parameter list has a fixed
// order: loot sits at index 6 and the value comes last.
TEST_F(QuestSystemTest, EveryReportGoesToAnalyticsWithAllItsFilters) {
    QuestSystem::OnAction(ActionType::feed, AnimalCertificate::cat, "cat_00", ItemVariation::food_std);
    QuestSystem::OnAction(ActionType::collect_loot, LootBoxType::bigBox);
    ASSERT_EQ(analytics.sent.size(), 2U);
    EXPECT_EQ(analytics.sent[0].name, "feed");
    EXPECT_THAT(analytics.sent[0].parameters,
                ElementsAre(Pair("animal", "cat"), Pair("variation", "cat_00"), Pair("disease", "undef"),
                            Pair("therapy", "undef"), Pair("room", "undef"), Pair("helper", "undef"),
                            Pair("loot", "undef"), Pair("item", "food_std"), Pair("value", "1")));
    EXPECT_THAT(analytics.sent[1].parameters[6], Pair("loot", "bigBox"));
    // No quest asks to open doors: the report still goes out and the badge is still recounted.
    std::vector<int> badges;
    QuestSystem::OnNumCompletedChanged.Join(log, [&](int count) { badges.push_back(count); });
    // The result is false because no quest was concerned. The listener still receives one call,
    // with a count of 0.
    EXPECT_FALSE(QuestSystem::OnAction(ActionType::open_door));
    EXPECT_EQ(analytics.sent.back().name, "open_door");
    EXPECT_THAT(badges, ElementsAre(0));
}

TEST_F(QuestSystemTest, NewGameStartsNothingUntilTheFirstPatient) {
    EXPECT_THAT(Active(), IsEmpty());
    int badge = -1;
    QuestSystem::OnNumCompletedChanged.Join(log, [&](int count) { badge = count; });
    QuestSystem::OnAnimalSpawned();
    // The event carries the state that was left, here -1, while the record already holds the new
    // state 0.
    EXPECT_THAT(Values("finished_quest_state"), ElementsAre("-1"));
    EXPECT_EQ(log->savedata.currentQuestState, 0);
    // The story takes its one place, the pool fills the global limit.
    ASSERT_EQ(Active().size(), 3U);
    EXPECT_EQ(Active()[0], "STORY_0");
    EXPECT_EQ(badge, 3) << "quests started off screen are unseen";
    EXPECT_TRUE(Quest("STORY_0").unseen);
}

// Each quest has two counters. The overall one rises with any matching report, the current one
// only while the quest is active. The progress signal is raised in both cases and is 0 for the
// idle quest; once started, three heals against a target of 3 bring it to 1.
TEST_F(QuestSystemTest, InactiveQuestsCountOnlyOverallButStillReportProgress) {
    std::vector<std::pair<std::string, float>> progress;
    QuestSystem::onQuestProgressUpdated.Join(
        log, [&](const std::string& id, float value) { progress.emplace_back(id, value); });
    QuestSystem::OnAction(ActionType::heal, AnimalCertificate::cat, "", DiseaseID::D_flea, TherapyType::undef);
    EXPECT_EQ(Quest("POOL_HEAL").totalCount(), 1);
    EXPECT_EQ(Quest("POOL_HEAL").currentCount(), 0);
    EXPECT_THAT(progress, ElementsAre(Pair("POOL_HEAL", 0.F)));

    QuestSystem::StartQuest("POOL_HEAL", false, false);
    for (int heal = 0; heal < 3; ++heal)
        QuestSystem::OnAction(ActionType::heal, AnimalCertificate::cat, "", DiseaseID::D_flea, TherapyType::undef);
    EXPECT_EQ(Quest("POOL_HEAL").currentCount(), 3);
    EXPECT_FLOAT_EQ(progress.back().second, 1.F);
    EXPECT_TRUE(Quest("POOL_HEAL").IsDone());
}

TEST_F(QuestSystemTest, CoinQuestsFollowTheStoreTotal) {
    // The same action counted as events instead of followed.
    log->questCategories[1].quests.push_back(
        {.id = "POOL_GAINS", .objective = {.action = ActionType::have_coins, .count = 5}});
    // The list of quests has changed since the log was set up, so the set-up runs again before the
    // new quest is used and looked up by id.
    log->SetUpCategories();
    Build("object store\n  IngameStore");
    // The total is changed before the signal is raised, as the real store total is what have_coins
    // reports. The signal itself carries only the gain.
    Store::IngameStore::coins = 40;
    Store::IngameStore::OnCoinsAdded.Raise(40);
    Store::IngameStore::coins = 130;
    Store::IngameStore::OnCoinsAdded.Raise(90);
    EXPECT_THAT(Values("collect_coins"), ElementsAre("40", "90"));
    EXPECT_THAT(Values("have_coins"), ElementsAre("40", "130"));
    // The quest takes over the latest total, so 40 followed by 130 leaves 130 and not 170. The
    // quest added above counts reports instead and ends at 2.
    EXPECT_EQ(Quest("POOL_COINS").totalCount(), 130);
    EXPECT_EQ(Quest("POOL_COINS").currentCount(), 130) << "the value is set, active or not";
    EXPECT_EQ(Quest("POOL_GAINS").totalCount(), 2) << "two gains";
    EXPECT_EQ(Quest("POOL_GAINS").currentCount(), 0) << "it does not run";
}

TEST_F(QuestSystemTest, CollectingPaysAtTheRepetitionAndMovesTheStoryOn) {
    QuestSystem::OnAnimalSpawned();
    // An unknown id is refused with a logged error. A known quest that is not active is refused as
    // well, as the repeated collection further down shows.
    EXPECT_FALSE(QuestSystem::CollectRewards("NO_SUCH_QUEST", {}));
    EXPECT_THAT(logs.errors, ElementsAre(HasSubstr("QuestSystem.CollectReward - quest not found: NO_SUCH_QUEST")));
    logs.errors.clear();

    std::vector<std::string> collected;
    QuestSystem::onQuestCollected.Join(log, [&](const std::string& id) { collected.push_back(id); });
    QuestSystem::OnAction(ActionType::examine);
    EXPECT_TRUE(QuestSystem::CollectRewards("STORY_0", {}));
    EXPECT_FALSE(QuestSystem::CollectRewards("STORY_0", {})) << "a second collection finds it inactive";
    EXPECT_THAT(collected, ElementsAre("STORY_0"));
    EXPECT_EQ(Quest("STORY_0").numCompleted(), 1);
    // State -1 was left when the first animal came, and state 0 is left now that its only step has
    // been collected.
    EXPECT_THAT(Values("finished_quest_state"), ElementsAre("-1", "0"));
    EXPECT_EQ(log->savedata.currentQuestState, 1);
    EXPECT_EQ(QuestSystem::GetQuestValue("story", -1), 1) << "the story's lowest open step";
    // The next step comes with a slot, once the screen shows one.
    EXPECT_THAT(Active(), testing::Contains("STORY_1"));
    // The next step is already active in the record but still waits for a place on the screen,
    // which this test does not have.
    ASSERT_EQ(QuestSystem::pending.size(), 1U);
    EXPECT_EQ(QuestSystem::pending.front()->id, "STORY_1");
    // The queue is static, so it is emptied here instead of being left for later code to find.
    QuestSystem::pending.clear();

    // The reward grows with each completion.
    QuestInfo& heal = Quest("POOL_HEAL");
    EXPECT_EQ(heal.GetRewardIntValue(RewardType::coins, heal.numCompleted()), 50);
    // Set directly to save playing a full round. One completion doubles the reward to 50 * 2 = 100
    // and raises the target to 3 * 1.5 = 4.5, rounded to 4.
    heal.savedata.numCompleted = 1;
    EXPECT_EQ(heal.GetRewardIntValue(RewardType::coins, heal.numCompleted()), 100);
    EXPECT_EQ(heal.GetTargetValue(), 4);
    // The quest has a single reward, so index 5 lies past the end and gives undef.
    EXPECT_EQ(heal.GetRewardType(5), RewardType::undef);
}

TEST_F(QuestSystemTest, CollectingPaysEachRewardAtTheNumberOfEarlierCompletions) {
    Build("object ui\n  instance ui/rewards/rewards Rewards");
    UIRewards::instance->Init();
    // Must be set before the first collection, because the tracking event is sent as the reward is
    // paid.
    log->questCategories[1].quests[0].rewards[0].specialTrackingEvent = "heal_paid";
    const auto coinsFlown = [] {
        int coins = 0;
        for (const Ref<RewardIcon>& icon : UIRewards::instance->objects)
            if (icon && icon->type == FlyingObjectType::coin)
                coins += icon->rewardValue;
        return coins;
    };
    // The coins of both rounds are still flying when they are summed: 50 from the first, then 50 +
    // 100 = 150. The quest is started again in each round, since collecting ends it.
    for (const int paid : {50, 150}) {
        QuestSystem::StartQuest("POOL_HEAL", false, false);
        ASSERT_TRUE(QuestSystem::CollectRewards("POOL_HEAL", {}));
        EXPECT_EQ(coinsFlown(), paid) << "50 at first, then twice as much";
    }
    // The events are searched directly because they carry no parameters, which the Values helper
    // relies on.
    EXPECT_EQ(std::ranges::count(analytics.sent, "heal_paid", &AnalyticsCapture::Sent::name), 2);
    EXPECT_TRUE(std::ranges::find(analytics.sent, "heal_paid", &AnalyticsCapture::Sent::name)->parameters.empty());
    UIRewards::CollectAll();
}

// Steps with a state are offered from the lowest open one upwards, and a completed step is passed
// over. The argument 2 is the highest state allowed, so all three steps are within reach here.
TEST_F(QuestSystemTest, StoryStepsComeBeforePoolQuestsAndAreToldOnce) {
    QuestCategory& story = log->questCategories[0];
    // Pretend the first authored quest were a pool quest: the open story step still wins.
    story.quests[0].questState = -1;
    EXPECT_EQ(story.GetNextQuest(2)->id, "STORY_1");
    story.quests[1].savedata.numCompleted = 1;
    EXPECT_EQ(story.GetNextQuest(2)->id, "STORY_2");
    // Step 1 is completed and step 2 is still open, so 2 is the lowest open state.
    EXPECT_EQ(story.GetState(), 2);
    story.quests[2].savedata.numCompleted = 1;
    EXPECT_EQ(story.GetState(), 0) << "a finished story has state 0";
    EXPECT_EQ(story.GetNextQuest(2)->id, "STORY_0") << "only the pool quest is left";
}

TEST_F(QuestSystemTest, LimitsOfCategoriesAndOfTheLog) {
    // The record names two pool quests, which is the log's limit, and a story state of 0. Loading
    // it starts STORY_0 as well and puts it behind the restored ids.
    log->SetSaveData("<QuestSystemSaveData><active><string>POOL_HEAL</string><string>POOL_COINS</string></active>"
                     "<currentQuestState>0</currentQuestState></QuestSystemSaveData>",
                     0);
    // The pool is full, and the story, which does not count for the log's limit, still gets its step.
    EXPECT_THAT(Active(), ElementsAre("POOL_HEAL", "POOL_COINS", "STORY_0"));

    QuestCategory& pool = log->questCategories[1];
    pool.minQuests = 1;
    log->SetUpCategories();
    // Three quests are active, but the story step is not part of the main pool and is left out of
    // this count.
    EXPECT_EQ(QuestSystem::CountActiveMainPoolQuests(), 2);
}

// Two running pool quests use up the log's limit of 2 before the category under test gets its
// turn. A category that counts towards that limit then starts only its minimum of 0, 1 or 2
// quests, while one that does not count may fill its own maximum of 3.
TEST_F(QuestSystemTest, AFullLogStillGivesACountingCategoryItsMinimum) {
    const struct {
        bool countsForLog;
        int minQuests;
        int started;
    } cases[] = {{true, 0, 0}, {true, 1, 1}, {true, 2, 2}, {false, 0, 3}};
    for (const auto& c : cases) {
        // Three quests of a category of its own, which may all run together.
        QuestCategory& own = log->questCategories[0];
        own.countForGlobalMaximum = c.countsForLog;
        own.minQuests = c.minQuests;
        own.maxQuests = 3;
        // Without a state the three quests no longer wait for one another, so the limits alone
        // decide how many start.
        for (QuestInfo& quest : own.quests)
            quest.questState = -1;
        log->SetUpCategories();
        // Clears what the previous case started, so each case begins with no active quest.
        log->SetSaveData("", 0);
        QuestSystem::StartQuest("POOL_HEAL", false, false);
        QuestSystem::StartQuest("POOL_COINS", false, false);
        ASSERT_EQ(QuestSystem::CountActiveMainPoolQuests(), 2) << "the log's limit is reached";

        QuestSystem::StartNextQuests(false);
        EXPECT_EQ(own.CountActive(), c.started) << c.countsForLog << " min " << c.minQuests;
        EXPECT_EQ(log->questCategories[1].CountActive(), 2) << "the pool gets no more";
    }
}

// The next step must be open, not running, within the given state and allowed by its conditions. A
// step whose conditions fail is skipped and does not hold up the one after it.
TEST_F(QuestSystemTest, ACategoryOffersItsFirstOpenStepUpToTheStateWhoseConditionsHold) {
    QuestCategory& story = log->questCategories[0];
    // Level 99 is out of reach here, so a quest with this condition cannot be offered.
    Condition unreachable(ConditionType::levelMin);
    unreachable.valueInt = 99;
    story.quests[0].conditions = {unreachable};
    EXPECT_EQ(story.GetNextQuest(2)->id, "STORY_1") << "step 0 may not run yet";
    QuestSystem::StartQuest("STORY_1", false, false);
    EXPECT_EQ(story.GetNextQuest(2)->id, "STORY_2") << "a running step is not offered again";
    EXPECT_EQ(story.GetNextQuest(1), nullptr) << "step 2 lies above the state";
}

TEST_F(QuestSystemTest, QuestsWhoseConditionsFailAreNotOfferedAndBreakOnlyIfAskedTo) {
    // Both are started while their conditions do not stand in the way. The condition that fails is
    // set afterwards, so the test sees what happens to quests already running.
    QuestSystem::StartQuest("POOL_ONCE", false, false);
    QuestSystem::StartQuest("POOL_HEAL", false, false);
    Condition unreachable(ConditionType::levelMin);
    unreachable.valueInt = 99;
    for (QuestInfo& quest : log->questCategories[1].quests)
        quest.conditions = {unreachable};
    // This call ends the running quest that asks to break, and then looks for new ones. The whole
    // pool now fails its condition, so the freed place stays empty and only the story adds a step.
    QuestSystem::StartNextQuests(false);
    EXPECT_FALSE(Quest("POOL_ONCE").active());
    EXPECT_TRUE(Quest("POOL_HEAL").active()) << "it does not break on its conditions";
    EXPECT_THAT(Active(), ElementsAre("POOL_HEAL", "STORY_0")) << "and the pool offers nothing";
}

// The limit is the number of repetitions after the first run: with 0 the quest is used up after
// one completion. A quest that sets no limit can go on even after 1000.
TEST_F(QuestSystemTest, RepetitionsLimitHowOftenAQuestMayRun) {
    QuestInfo& once = Quest("POOL_ONCE");
    EXPECT_FALSE(once.MaxRepetitionsReached());
    once.savedata.numCompleted = 1;
    EXPECT_TRUE(once.MaxRepetitionsReached()) << "repetitions 0 allows one completion";
    QuestInfo& heal = Quest("POOL_HEAL");
    heal.savedata.numCompleted = 1000;
    EXPECT_FALSE(heal.MaxRepetitionsReached());
}

// The record is taken with the story one step on and with progress in both an active step and a
// pool quest, so a field lost on the way would show.
TEST_F(QuestSystemTest, TheRecordSurvivesARestart) {
    QuestSystem::OnAnimalSpawned();
    QuestSystem::OnAction(ActionType::examine);
    QuestSystem::CollectRewards("STORY_0", {});
    // Drops the step waiting for a slot, since the queue is static and is not part of what this
    // test compares.
    QuestSystem::pending.clear();
    QuestSystem::OnAction(ActionType::feed);
    QuestSystem::OnAction(ActionType::heal);
    const std::string saved = log->GetSaveData();
    EXPECT_THAT(saved, HasSubstr("<QuestValue><id>story</id><value>1</value></QuestValue>"));

    // Loading an empty record first makes sure that the values checked afterwards come from the
    // saved text and not from what was still in memory.
    log->SetSaveData("", 0);
    EXPECT_THAT(Active(), IsEmpty());
    log->SetSaveData(saved, 0);
    EXPECT_EQ(Active().size(), 3U);
    EXPECT_EQ(Quest("STORY_1").currentCount(), 1);
    EXPECT_EQ(log->savedata.currentQuestState, 1);
    EXPECT_EQ(Quest("POOL_HEAL").totalCount(), 1);
    // Saving straight after loading gives the same text, so loading must not start a quest,
    // advance a counter or reorder a list.
    EXPECT_EQ(log->GetSaveData(), saved);
}

TEST_F(QuestSystemTest, TheRecordIsWrittenFieldByFieldInItsOrder) {
    QuestSystem::StartQuest("POOL_ONCE", false, false);
    QuestSystem::OnAction(ActionType::stroke);
    log->SetQuestValue("story", 0);
    // The text below has version 1 in spite of this 7, so saving writes its own version number and
    // ignores the one in memory.
    log->savedata.version = 7;
    const std::string saved = log->GetSaveData();
    // The root element may carry attributes, so only its name is checked. The exact comparison
    // starts after the closing bracket of its tag, hence the + 1.
    const auto body = saved.find("><version>");
    ASSERT_NE(body, std::string::npos);
    EXPECT_THAT(saved.substr(0, body), HasSubstr("<QuestSystemSaveData"));
    // Quests appear in the order in which they were authored, idle ones included, and without
    // white space between elements. Only the started quest has counted the stroke, and the state
    // is still -1 because no animal has spawned.
    EXPECT_EQ(saved.substr(body + 1),
              "<version>1</version><quests>"
              "<QuestSaveData><id>STORY_0</id><counterCurrent>0</counterCurrent><counterOverall>0</counterOverall>"
              "<numCompleted>0</numCompleted><active>false</active></QuestSaveData>"
              "<QuestSaveData><id>STORY_1</id><counterCurrent>0</counterCurrent><counterOverall>0</counterOverall>"
              "<numCompleted>0</numCompleted><active>false</active></QuestSaveData>"
              "<QuestSaveData><id>STORY_2</id><counterCurrent>0</counterCurrent><counterOverall>0</counterOverall>"
              "<numCompleted>0</numCompleted><active>false</active></QuestSaveData>"
              "<QuestSaveData><id>POOL_HEAL</id><counterCurrent>0</counterCurrent><counterOverall>0</counterOverall>"
              "<numCompleted>0</numCompleted><active>false</active></QuestSaveData>"
              "<QuestSaveData><id>POOL_COINS</id><counterCurrent>0</counterCurrent><counterOverall>0</counterOverall>"
              "<numCompleted>0</numCompleted><active>false</active></QuestSaveData>"
              "<QuestSaveData><id>POOL_ONCE</id><counterCurrent>1</counterCurrent><counterOverall>1</counterOverall>"
              "<numCompleted>0</numCompleted><active>true</active></QuestSaveData>"
              "</quests><active><string>POOL_ONCE</string></active>"
              "<questValues><QuestValue><id>story</id><value>0</value></QuestValue></questValues>"
              "<currentQuestState>-1</currentQuestState></QuestSystemSaveData>");
}

TEST_F(QuestSystemTest, LoadingDropsWhatNoQuestNamesAndTakesTheLaterOfTwoRecords) {
    log->SetSaveData("<QuestSystemSaveData><quests>"
                     "<QuestSaveData><id>POOL_HEAL</id><counterOverall>1</counterOverall></QuestSaveData>"
                     "<QuestSaveData><id>GONE</id><counterOverall>4</counterOverall></QuestSaveData>"
                     "<QuestSaveData><id>POOL_HEAL</id><counterOverall>7</counterOverall></QuestSaveData>"
                     "</quests><active><string>GONE</string><string>STORY_0</string></active>"
                     "<currentQuestState>3</currentQuestState></QuestSystemSaveData>",
                     0);
    // The later of the two entries replaces the earlier one, so the result is 7 and not 1 + 7 = 8.
    EXPECT_EQ(Quest("POOL_HEAL").totalCount(), 7);
    ASSERT_FALSE(Active().empty());
    EXPECT_EQ(Active().front(), "STORY_0") << "an id of no quest is dropped as the record is read";
    EXPECT_THAT(log->GetSaveData(), testing::Not(HasSubstr("GONE")));
    // A record from before the quest values gives the first category the story counter.
    ASSERT_TRUE(log->savedata.questValues);
    EXPECT_EQ(log->savedata.questValues->front().id, "story");
    EXPECT_THAT(logs.errors, IsEmpty());
    // An empty list is a list all the same.
    log->SetSaveData("<QuestSystemSaveData><questValues /><currentQuestState>3</currentQuestState>"
                     "</QuestSystemSaveData>",
                     0);
    ASSERT_TRUE(log->savedata.questValues);
    EXPECT_THAT(*log->savedata.questValues, IsEmpty());
}

TEST_F(QuestSystemTest, AnUnreadableRecordStartsANewGame) {
    QuestSystem::OnAnimalSpawned();
    // The text ends inside an open element. The active quests from before the load must not
    // remain, so the log falls back to the state of a new game.
    log->SetSaveData("<QuestSystemSaveData><active>", 0);
    EXPECT_THAT(logs.warnings, ElementsAre(HasSubstr("QuestSystem.SetSaveData(): exception: ")));
    EXPECT_THAT(Active(), IsEmpty());
    EXPECT_EQ(log->savedata.currentQuestState, -1);
}

// The first pool quest is renamed to the id of the second, which yields a duplicate, and it gets a
// state, which a main pool quest may not have. The second has a reward without type and value and
// an unlock without an icon, and the third has no reward at all. That makes six messages, in the
// order in which the quests are checked.
TEST_F(QuestSystemTest, ADevelopmentRunNamesFaultyQuestsAndPlayGoesOn) {
    QuestCategory& pool = log->questCategories[1];
    pool.quests[0].id = "POOL_COINS";
    pool.quests[0].questState = 4;
    pool.quests[1].rewards = {RewardInfo(RewardType::undef, 0), RewardInfo(RewardType::unlock, 1)};
    pool.quests[2].rewards.clear();
    // The flag is static and is needed just for the set-up, so it is switched back at once and
    // does not affect later tests.
    Game::editorMode = true;
    log->SetUpCategories();
    Game::editorMode = false;
    EXPECT_THAT(logs.errors, ElementsAre(HasSubstr("mainpool quest with state: POOL_COINS"),
                                         HasSubstr("quest id already used: POOL_COINS"),
                                         HasSubstr("quest without reward type set: POOL_COINS"),
                                         HasSubstr("quest without reward value: POOL_COINS"),
                                         HasSubstr("unlock without icon value: POOL_COINS"),
                                         HasSubstr("quest without reward: POOL_ONCE")));
    logs.errors.clear();
    EXPECT_EQ(log->SortedCategories().size(), 2U) << "the story and the main pool";
}

/// A quest log beside a clinic that has bought one of its two boxes.
class QuestRoomsTest : public ClinicScene {
protected:
    // The two quests differ only in the animal filter, which decides whether the counters are
    // taken from the clinic's rooms.
    QuestRoomsTest() {
        Build(R"(
            object log
              QuestSystem id=quests
                questCategories
                  - rooms
                    quests
                      - BOXES locaID=QUEST_TEST
                        objective buy_room 2 room=box
                        rewards
                          - coins 1
                      - CAT_BOXES locaID=QUEST_TEST
                        objective buy_room 2 room=box animalCertificate=cat
                        rewards
                          - coins 1
        )");
    }
};

TEST_F(QuestRoomsTest, RoomQuestsCountTheBoughtRoomsOnceEverythingIsLoaded) {
    QuestSystem& log = *QuestSystem::instance;
    // The saved counters are wrong on purpose: 5 and 7 cannot be confused with the one box that
    // has been bought.
    log.SetSaveData("<QuestSystemSaveData><quests>"
                    "<QuestSaveData><id>BOXES</id><counterCurrent>5</counterCurrent><counterOverall>7</counterOverall>"
                    "<active>true</active></QuestSaveData>"
                    "<QuestSaveData><id>CAT_BOXES</id><counterOverall>4</counterOverall></QuestSaveData>"
                    "</quests><active><string>BOXES</string></active></QuestSystemSaveData>",
                    0);
    // The recount belongs to this closing call, because the number of bought rooms can be relied
    // on only when all saved data has been loaded. It replaces both counters of BOXES with 1.
    log.SetSaveDataFinished();
    const QuestInfo& boxes = *QuestSystem::GetInfo("BOXES");
    EXPECT_EQ(boxes.currentCount(), 1);
    EXPECT_EQ(boxes.totalCount(), 1);
    EXPECT_EQ(QuestSystem::GetInfo("CAT_BOXES")->totalCount(), 4) << "another filter keeps its counters";
}

} // namespace
} // namespace vetora
