/*
 * Tests a LootSpawner in a small garden built from text, mostly with scripted draws so that a
 * spawn's outcome is known. A test queues draws in `dice`, calls `Spawn` or `OnUpdate`, and
 * compares the spawner's save data through `Present`, the box objects below the points and the
 * icons in flight. After restoring a save, the tests take a `Step` before they look at the boxes.
 * The holiday is static, so the fixture sets it and puts it back.
 */
#include "world/loot/LootSpawner.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "platform/services/Options.h"
#include "progression/seasons/SeasonManager.h"
#include "support/AudioCapture.h"
#include "support/LogCapture.h"
#include "world/loot/LootBox.h"
#include "world/loot/LootScene.h"

#include <set>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The record without the line breaks and indents between its elements.
std::string OneLine(const std::string& xml) {
    std::string line;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        // A break goes together with the spaces after it, so "<a>\n  <b>" becomes "<a><b>", while
        // spaces inside a text stay.
        if (xml[i] == '\n' || xml[i] == '\r')
            while (i + 1 < xml.size() && xml[i + 1] == ' ')
                ++i;
        else
            line += xml[i];
    }
    return line;
}

/// Two points of the garden: A takes coins and bags, B only bags. Coins weigh 3 and hold 5 to 9 coins, bags weigh 1 and
/// hold two diamonds; easter eggs come only at easter. Two boxes at most on a day without a holiday.
class LootSpawnerTest : public LootScene {
protected:
    LootSpawnerTest() {
        // Set before the garden is built, so that the eggs' easter condition fails and the maximum
        // is two.
        SeasonManager::currentHoliday = Holiday::none;
        garden = &Build(R"(
            object Garden
              LootSpawner id=loot spawnTimeMin=10 spawnTimeMax=20
                spawnPoints
                  - A id=0 position=A lootTypes=coin,bag,easterEgg
                  - B id=1 position=B lootTypes=bag
                lootBoxInfos
                  - coins id=0 type=coin randFactor=3 contentType=coin numMin=5 numMax=10
                  - bag id=1 type=bag randFactor=1 contentType=diamond numMin=2 numMax=3
                  - egg id=2 type=easterEgg randFactor=1 contentType=xp numMin=4 numMax=5
                templateSets
                  - coins type=coin templates=clinic/models/loot/coins
                  - bags type=bag templates=clinic/models/loot/bag
                  - eggs type=easterEgg templates=clinic/models/loot/egg
                    conditions
                      - easter type=holiday valueHoliday=easter
                maxSimultaneousBoxes
                  - none holiday=none maximum=2
                  - easter holiday=easter maximum=3
              object A
              object B at=3,0,0
        )");
        spawner = &garden->Require<LootSpawner>();
        spawner->SetSaveData("", 0);
    }

    // The holiday outlives the fixture; left at easter or halloween, it would reach into later
    // tests.
    ~LootSpawnerTest() override { SeasonManager::currentHoliday = Holiday::undef; }

    /// A spawn with the weight draw `r`, the first point left and the lowest amount.
    bool SpawnWith(float r) {
        // Assigning replaces what an earlier attempt left over, since a spawn refused by the
        // maximum draws nothing. The point and the amount come from `dice.ints`.
        dice.floats = {r};
        return spawner->Spawn(false);
    }

    // Reads the save data, not the scene, in the order of spawning, such as "bag at 1: diamond 2".
    std::vector<std::string> Present() const {
        std::vector<std::string> present;
        for (const LootData& loot : spawner->savedata.currentLoot)
            present.push_back(fmt::format("{} at {}: {} {}", spawner->lootBoxInfos[loot.lootBoxIndex].editorID,
                                          loot.spawnPointIndex, NameOf(loot.contentType), loot.count));
        return present;
    }

    Object& Point(std::string_view name) const { return *garden->Find(name); }
    // Only for a point that holds a box, as the result is dereferenced. To check for an empty
    // point, compare `GetBelow` with null.
    LootBox& BoxAt(std::string_view point) const { return *Point(point).GetBelow<LootBox>(); }

    // Floats serve the weight draw and the next interval, ints the index among the free points and
    // then the amount. A queued amount is taken as it is: 8 passes although bags hold 2.
    LoadedDice<LootChance> dice;
    Object* garden = nullptr;
    LootSpawner* spawner = nullptr;
};

TEST_F(LootSpawnerTest, ChoosesByWeightAmongTheKindsThatAFreePointTakes) {
    struct Case {
        float r;
        const char* expected;
    };
    // Without a holiday, coins span the weights 0 to 3 and bags 3 to 4. So 2.5 gives coins and 3.5
    // a bag, while 4, the very end, falls back to the coins.
    for (const Case& test :
         {Case{2.5F, "coins at 0: coin 5"}, Case{3.5F, "bag at 0: diamond 2"}, Case{4.F, "coins at 0: coin 5"}}) {
        spawner->SetSaveData("", 0);
        ASSERT_TRUE(SpawnWith(test.r)) << test.r;
        EXPECT_THAT(Present(), ElementsAre(test.expected)) << test.r;
        EXPECT_NE(Point("A").GetBelow<LootBox>(), nullptr);
    }
    EXPECT_THAT(spawner->lootBoxInfos[0].randMax, 3.F);
    EXPECT_THAT(spawner->lootBoxInfos[1].randMin, 3.F);
}

TEST_F(LootSpawnerTest, APointThatTakesOnlyBagsNeverGetsCoins) {
    ASSERT_TRUE(SpawnWith(0));
    // Only B is free, so only the bag is offered; a draw at the very end falls back to the coins, which fit nowhere.
    const LogCapture log;
    EXPECT_FALSE(SpawnWith(1));
    EXPECT_THAT(Logged(log), HasSubstr("LootSpawner.Spawn: no allowed position left!"));
    EXPECT_TRUE(SpawnWith(.5F));
    EXPECT_THAT(Present(), ElementsAre("coins at 0: coin 5", "bag at 1: diamond 2"));
}

TEST_F(LootSpawnerTest, KeepsToTheHolidaysMaximumUntilABoxIsOpened) {
    spawner->maxSimultaneousBoxes[0].maximum = 1;
    ASSERT_TRUE(SpawnWith(0));
    EXPECT_FALSE(SpawnWith(3.5F)) << "B is free, but one box is the most";
    EXPECT_EQ(dice.floats.size(), 1U) << "nothing is drawn";
    // The unused 3.5 has to go: with only B free, the bag alone spans 0 to 1, and the overriding
    // spawn would miss it.
    dice.floats.clear();
    EXPECT_TRUE(spawner->Spawn(true)) << "unless the maximum is overridden";
    EXPECT_TRUE(LootSpawner::OnLootOpened(BoxAt("A")));
    EXPECT_FALSE(SpawnWith(0)) << "B still holds its box";
    EXPECT_TRUE(LootSpawner::OnLootOpened(BoxAt("B")));
    EXPECT_TRUE(SpawnWith(0));

    SeasonManager::currentHoliday = Holiday::halloween;
    const LogCapture log;
    EXPECT_EQ(spawner->GetMaxSimultaniousBoxes(), 1) << "the first entry stands in";
    EXPECT_THAT(Logged(log), HasSubstr("no maximum defined for holiday halloween"));
}

TEST_F(LootSpawnerTest, HolidayBoxesComeOnlyInTheirHoliday) {
    SeasonManager::currentHoliday = Holiday::easter;
    // At easter the egg adds its weight of 1 behind coins and bags and spans 4 to 5.
    ASSERT_TRUE(SpawnWith(4.5F));
    EXPECT_THAT(Present(), ElementsAre("egg at 0: xp 4"));
    const std::string saved = spawner->GetSaveData();

    SeasonManager::currentHoliday = Holiday::none;
    const LogCapture log;
    spawner->SetSaveData(saved, 0);
    Step();
    EXPECT_THAT(Present(), IsEmpty()) << "the egg is gone after easter";
    EXPECT_THAT(Logged(log), HasSubstr("Loot of type easterEgg could not spawn at A"));
    EXPECT_EQ(Point("A").GetBelow<LootBox>(), nullptr);
}

TEST_F(LootSpawnerTest, AnOpenedBoxPaysItsContentOnceWhenItsAnimationEndsHoweverOftenItIsTapped) {
    dice.ints = {0, 7};
    ASSERT_TRUE(SpawnWith(0));
    LootBox& box = BoxAt("A");
    // The object is destroyed when the opening ends. The Ref then turns false, whereas `box` may
    // no longer be used.
    const Ref<Object> boxObject = &box.GetObject();
    const AudioCapture output;
    Options::playSounds = true;
    Build("object sounds\n  AudioSource\n  SoundPlayer\n    sounds\n      - lootOpen audio/effects/lootOpen\n");
    // Each tap is accepted, but only the first starts the opening: one voice, and later 7 coins,
    // not 28.
    for (int tap = 0; tap < 4; ++tap) {
        EXPECT_TRUE(box.OnClick());
        Step();
    }
    Options::playSounds = false;
    EXPECT_EQ(output.voices.size(), 1U) << "the opening sounds once";
    EXPECT_TRUE(box.GetObject().Require<Animator>().GetBool("open"));
    EXPECT_THAT(Flying(), IsEmpty()) << "nothing flies before the opening ends";
    for (int frame = 0; frame < 120 && boxObject; ++frame)
        Step();
    EXPECT_EQ(FlyingTotal(FlyingObjectType::coin), 7);
    EXPECT_THAT(Present(), IsEmpty());
    EXPECT_FALSE(boxObject);
    EXPECT_TRUE(SpawnWith(0)) << "the point is free again";
}

TEST_F(LootSpawnerTest, AmountsRunFromTheMinimumUpToButNotIncludingTheMaximum) {
    // Bags weigh nothing, so every spawn is a coin pile at A.
    spawner->lootBoxInfos[1].randFactor = 0;
    // The scripted dice would give the lowest amount each time, so these draws are random. With
    // 100 of them, all five amounts from 5 to 9 are practically certain to turn up.
    const LootChance fair(11);
    struct Case {
        int numMin;
        int numMax;
        std::set<int> amounts;
    };
    // The zero case has to come last, because the box it leaves is opened after the loop. Where
    // minimum and maximum are equal, the amount is the minimum.
    for (const Case& test : {Case{5, 10, {5, 6, 7, 8, 9}}, Case{5, 5, {5}}, Case{0, 0, {0}}}) {
        spawner->lootBoxInfos[0].numMin = test.numMin;
        spawner->lootBoxInfos[0].numMax = test.numMax;
        std::set<int> amounts;
        for (int draw = 0; draw < 100; ++draw) {
            spawner->SetSaveData("", 0);
            ASSERT_TRUE(spawner->Spawn(false));
            amounts.insert(spawner->savedata.currentLoot.at(0).count);
        }
        EXPECT_EQ(amounts, test.amounts) << test.numMin << " to " << test.numMax;
    }
    // An empty box still opens, and is gone, without an icon.
    Step();
    UIRewards::CollectAll();
    EXPECT_TRUE(LootSpawner::OnLootOpened(BoxAt("A")));
    EXPECT_THAT(Flying(), IsEmpty());
    EXPECT_THAT(Present(), IsEmpty());
}

TEST_F(LootSpawnerTest, TheBoxesAndTheCountdownSurviveARestart) {
    // The first bag gets 8 diamonds, the second the minimum of 2, so mixed-up boxes would show
    // after the restore.
    dice.ints = {0, 8};
    ASSERT_TRUE(SpawnWith(3.5F));
    ASSERT_TRUE(SpawnWith(0));
    spawner->savedata.counter = 12.5F;
    const std::string saved = spawner->GetSaveData();
    EXPECT_THAT(saved, HasSubstr("<counter>12.5</counter>"));
    EXPECT_THAT(OneLine(saved), HasSubstr("<currentLoot><LootData><spawnPointIndex>0</spawnPointIndex><lootBoxIndex>1"
                                          "</lootBoxIndex><contentType>diamond</contentType><item>none</item><count>8"
                                          "</count></LootData><LootData>"));

    // Clears the garden first; otherwise the boxes found after the restore could be the old ones.
    spawner->SetSaveData("", 0);
    Step();
    EXPECT_THAT(Present(), IsEmpty());
    EXPECT_EQ(Point("A").GetBelow<LootBox>(), nullptr) << "a new game clears the garden";
    EXPECT_FLOAT_EQ(spawner->savedata.counter, 0);

    spawner->SetSaveData(saved, 0);
    Step();
    EXPECT_THAT(Present(), ElementsAre("bag at 0: diamond 8", "bag at 1: diamond 2"));
    EXPECT_FLOAT_EQ(spawner->savedata.counter, 12.5F);
    EXPECT_EQ(BoxAt("A").lootBoxType, LootBoxType::bag);
    EXPECT_TRUE(LootSpawner::OnLootOpened(BoxAt("B")));
    EXPECT_EQ(FlyingTotal(FlyingObjectType::diamond), 2);

    const LogCapture log;
    // The record is cut off and its counter is no number. The error is logged, not thrown, and the
    // garden ends up empty instead of keeping its boxes.
    spawner->SetSaveData("<LootSpawnerSavedata><counter>x</counter>", 0);
    EXPECT_THAT(Logged(log), HasSubstr("LootSpawner.SetSaveData(): exception: "));
    Step();
    EXPECT_THAT(Present(), IsEmpty());
    EXPECT_EQ(Point("A").GetBelow<LootBox>(), nullptr);
}

TEST_F(LootSpawnerTest, GameTimeCountsDownToOneAttemptPerInterval) {
    // The weight is drawn first, then the next interval, here 15 out of 10 to 20.
    dice.floats = {0, 15};
    spawner->OnUpdate(.1F);
    EXPECT_EQ(Present().size(), 1U) << "a new game tries at once";
    EXPECT_FLOAT_EQ(spawner->savedata.counter, 15);
    // 15 less 14 leaves 1, so no attempt is due yet; one more second brings the next, and B gets a
    // bag.
    spawner->OnUpdate(14);
    EXPECT_EQ(Present().size(), 1U);
    dice.floats = {0, 12};
    spawner->OnUpdate(1);
    EXPECT_EQ(Present().size(), 2U);
    EXPECT_FLOAT_EQ(spawner->savedata.counter, 12);
}

TEST_F(LootSpawnerTest, ReportsIdsThatAreUsedTwice) {
    const LogCapture log;
    Object& twice = Build(R"(
        object Twice
          LootSpawner
            spawnPoints
              - first id=0
              - second id=0
            lootBoxInfos
              - one id=1
              - other id=1
    )");
    EXPECT_THAT(Logged(log), HasSubstr("id 0 of spawnPoint second already in use!"));
    EXPECT_THAT(Logged(log), HasSubstr("id 1 of boxInfo other already in use!"));
    const LootSpawner& spawnerTwice = twice.Require<LootSpawner>();
    // The sorted lists are indexed by id, so the id 1 alone needs two slots. Of two entries with
    // the same id, the later one takes the slot.
    ASSERT_EQ(spawnerTwice.lootBoxInfosSorted.size(), 2U);
    EXPECT_EQ(spawnerTwice.lootBoxInfosSorted[1]->editorID, "other");
    EXPECT_EQ(spawnerTwice.spawnPointsSorted[0]->editorHint, "second");
}

} // namespace
} // namespace vetora
