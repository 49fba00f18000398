/*
 * Follows quests from the log to their slots on screen: starting, progress, collection by tap, and
 * the arrival of the quests that come next. The fixture builds the interface and the log from
 * scene text, initialises the interface groups, loads an empty record and enters the ingame state
 * before a test opens the quest screen. Reports go in through static calls on the quest system,
 * and the results are read back from the slots' texts and active flags. Slots open and close over
 * time, so tests let the scene run between an action and its check.
 */
#include "app/Components.h"
#include "core/time/Timer.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/quests/QuestSlot.h"
#include "progression/quests/QuestSystem.h"
#include "support/AnalyticsCapture.h"
#include "support/Finger.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/screens/UIManager.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game's quest screen over a small log: a story whose first step leads to two more, and a Christmas quest.
class QuestScreenTest : public SceneTest {
protected:
    QuestScreenTest() : SceneTest(true) {
        RegisterAllComponents(registry);
        Asset<Template>("loca/services")->Instantiate();
        // The gift box quest has state 0 and the feed and clean quests have state 1, so those two
        // become available only when the gift box is collected. With maxQuests=2 both may then run
        // together, and newQuestDelay=.5 spaces out their arrival on screen.
        Build(R"(
            import ui/quests/quests
            object Interface
              UIManager
                states
                  - start id=start isGamestate=true
                  - ingame id=ingame isGamestate=true
                  - quests id=quests visibleGroups=Quests
              instance ui/quests/quests Quests
                QuestSystem newQuestDelay=.5
                  questCategories
                    - first maxQuests=2
                      quests
                        - QUEST_GIFTBOX questState=0 locaID=QUEST_GIFTBOX icon=store/icons/present
                          objective collect_loot 1
                          rewards
                            - coins 10
                            - coins 5
                            - xp 3
                        - QUEST_FEED questState=1 locaID=QUEST_FEED
                          objective feed 5
                          rewards
                            - diamonds 2
                        - QUEST_CLEAN questState=1 locaID=QUEST_CLEAN
                          objective clean 3
                          rewards
                            - coins 7
                    - xmas
                      quests
                        - QUEST_WATER locaID=QUEST_WATER
                          objective water 5
                          rewards
                            - unlock 1 spriteValue=ui/icons/star
                          conditions
                            - type=holiday valueHoliday=xmas
        )");
        // The groups are initialised before the first SetState below, which switches between them.
        for (const Ref<UIGroup>& group : UIManager::groups)
            group->Init();
        log = QuestSystem::instance.Get();
        log->SetSaveData("", 0);
        // Time runs for these tests because the slots depend on it. The flag is static, so the
        // destructor stops time again for whatever runs next in the same process.
        Timer::SetTimeStopped(false);
        Step();
        UIManager::instance->SetState(UIStateID::ingame, UIStateStyle::instant);
        Step();
    }

    ~QuestScreenTest() override { Timer::SetTimeStopped(true); }

    // The state change uses the standard style, so the run gives the transition time to end before
    // slots are inspected.
    void Open() {
        UIManager::instance->SetState(UIStateID::quests, UIStateStyle::standard);
        Run(.6F);
    }
    // Calls the log's own close handler and leaves the UIManager state as it is. The run lets the
    // slots disappear.
    void Close() {
        log->OnClose();
        Run(.6F);
    }

    /// The slots by quest, in their order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Ref<QuestSlot>& slot : log->Slots())
            shown.push_back(slot->quest);
        return shown;
    }
    // The quest must have a slot at this moment, as the result of FindSlot is used unchecked.
    Object& SlotOf(std::string_view quest) const { return *log->FindSlot(quest)->GetObject().Find("Body"); }
    std::string TextOf(std::string_view quest, std::string_view path) const {
        return SlotOf(quest).Find(path)->Require<Text>().GetText();
    }
    bool Shows(std::string_view quest, std::string_view path) const { return SlotOf(quest).Find(path)->IsActive(); }
    /// The reward labels of a slot that are shown, by amount.
    std::vector<std::string> Rewards(std::string_view quest) const {
        std::vector<std::string> amounts;
        // Label objects that are switched off are skipped, so only the rewards of the current
        // quest are returned, in the order of the children.
        for (const Object* label : SlotOf(quest).Find("Rewards")->Children())
            if (label->IsActiveSelf())
                amounts.push_back(label->Get<RewardLabel>()->txt->GetText());
        return amounts;
    }

    AnalyticsCapture analytics;
    Input input;
    PointerSystem pointerSystem;
    Finger finger;
    LogCapture logs;
    QuestSystem* log = nullptr;
};

TEST_F(QuestScreenTest, ADoneQuestIsCollectedByFingerAndTheNextOnesSlideInOneAfterTheOther) {
    QuestSystem::OnAnimalSpawned();
    // The badge counts quests the player has not seen as well as finished ones. This one is new,
    // so it counts 1 until the screen opens, and 1 again when its objective is met.
    EXPECT_EQ(QuestSystem::numCompleted, 1) << "unseen";
    Open();
    EXPECT_EQ(QuestSystem::numCompleted, 0);
    ASSERT_THAT(Shown(), ElementsAre("QUEST_GIFTBOX"));
    EXPECT_EQ(TextOf("QUEST_GIFTBOX", "Description"), "Open the gift box.") << "no count to fill in";
    EXPECT_EQ(TextOf("QUEST_GIFTBOX", "Progress/Count"), "0/1");
    EXPECT_FALSE(Shows("QUEST_GIFTBOX", "Collect"));
    // Two rewards of one kind are two labels of the same look.
    EXPECT_THAT(Rewards("QUEST_GIFTBOX"), ElementsAre("10", "5", "3"));

    QuestSystem::OnAction(ActionType::collect_loot, LootBoxType::coin);
    EXPECT_EQ(QuestSystem::numCompleted, 1) << "done";
    Step();
    EXPECT_TRUE(Shows("QUEST_GIFTBOX", "Collect"));
    EXPECT_FALSE(Shows("QUEST_GIFTBOX", "Progress"));

    finger.Tap(*SlotOf("QUEST_GIFTBOX").Find("Collect"));
    EXPECT_EQ(QuestSystem::GetCompletionCount("QUEST_GIFTBOX"), 1);
    // The feed and clean quests are queued for a slot. The water quest is not, because of its
    // holiday condition.
    ASSERT_EQ(QuestSystem::pending.size(), 2U) << "the holiday quest waits for Christmas";
    // Nothing comes while the collected slot is closing.
    Run(.3F);
    EXPECT_THAT(Shown(), ElementsAre("QUEST_GIFTBOX"));
    // Time since the tap: at .3 s the old slot is still there, at .6 s the first new one has
    // replaced it, at .8 s it is still alone, and by 1.0 s the second has joined it.
    Run(.3F);
    EXPECT_THAT(Shown(), ElementsAre("QUEST_FEED")) << "once it has gone";
    Run(.2F);
    EXPECT_THAT(Shown(), ElementsAre("QUEST_FEED"));
    Run(.2F);
    EXPECT_THAT(Shown(), ElementsAre("QUEST_FEED", "QUEST_CLEAN"));
    EXPECT_EQ(TextOf("QUEST_FEED", "Description"), "Feed patients 5 times.");
    EXPECT_THAT(Rewards("QUEST_FEED"), ElementsAre("2"));
    EXPECT_THAT(logs.errors, IsEmpty());
}

TEST_F(QuestScreenTest, AHiddenScreenShowsNothingAndAReopenedOneReadsTheCounters) {
    // Started by id, which skips the story step that would normally have to be finished first.
    QuestSystem::StartQuest("QUEST_FEED", false, false);
    Open();
    Close();
    EXPECT_THAT(Shown(), IsEmpty());
    // These reports arrive while no slot exists. The counter lives in the quest, so the slot made
    // at the next opening starts at 2/5.
    for (int meal = 0; meal < 2; ++meal)
        QuestSystem::OnAction(ActionType::feed, AnimalCertificate::cat, "", ItemVariation::food_std);
    Open();
    EXPECT_EQ(TextOf("QUEST_FEED", "Progress/Count"), "2/5");
    QuestSystem::OnAction(ActionType::feed);
    // No step lies between the report and this check, so the label must be updated within the call
    // itself.
    EXPECT_EQ(TextOf("QUEST_FEED", "Progress/Count"), "3/5") << "a shown slot follows the reports";
}

TEST_F(QuestScreenTest, OnlyAQuestOfTheRunningHolidayShowsItsTimeAndAnUnlockHasNoLabel) {
    QuestSystem::StartQuest("QUEST_FEED", false, false);
    QuestSystem::StartQuest("QUEST_WATER", false, false);
    Open();
    // The update is passed in directly with its holiday and remaining time, so the test does not
    // depend on the calendar. The feed quest is shown at the same time to prove that the timer
    // stays off a quest without a holiday condition.
    log->OnHolidayUpdate(Holiday::xmas, {}, {}, "2d 04:00");
    EXPECT_FALSE(Shows("QUEST_FEED", "Timer"));
    ASSERT_TRUE(Shows("QUEST_WATER", "Timer"));
    EXPECT_EQ(TextOf("QUEST_WATER", "Timer/Left"), "2d 04:00");
    EXPECT_THAT(Rewards("QUEST_WATER"), IsEmpty());
    // Another holiday takes over, and the timer that was just visible has to go.
    log->OnHolidayUpdate(Holiday::easter, {}, {}, "1d");
    EXPECT_FALSE(Shows("QUEST_WATER", "Timer"));
}

TEST_F(QuestScreenTest, ARewardWithoutALabelIsNamedAndTheSlotStillShows) {
    // Quest 1 of the first category is the feed quest. The extra reward must be added before the
    // screen opens, because the slot picks its labels when it is given the quest.
    log->questCategories[0].quests[1].rewards.push_back(RewardInfo(RewardType::undef, 1));
    QuestSystem::StartQuest("QUEST_FEED", false, false);
    Open();
    EXPECT_THAT(logs.errors, ElementsAre(HasSubstr("QuestSlot.SetQuest: label missing for undef")));
    logs.errors.clear();
    // The faulty reward is passed over and the valid one beside it still gets its label.
    EXPECT_THAT(Rewards("QUEST_FEED"), ElementsAre("2"));
}

} // namespace
} // namespace vetora
