/*
 * Runs the in-game screen from the baked content and checks its level bar, counters, level-up
 * payment, event buttons, layout beside the room screen and store badge. The fixture builds the
 * reward table, the player, the rewards layer, the hud and the banner in one world and then starts
 * a session. Tests raise game events or call the player and the store, let time pass with `Step`
 * and `Run`, and read the hud, the icons in flight or the save data. Balances, session flag and
 * screen state are static, so they have to be set or put back around a test.
 */
#include "app/Components.h"
#include "core/player/PlayerData.h"
#include "core/session/Game.h"
#include "device/Preferences.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Rect.h"
#include "platform/services/Options.h"
#include "store/IngameStore.h"
#include "support/AnalyticsCapture.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/components/ButtonTweenAnimator.h"
#include "ui/ingame/IngameUI.h"
#include "ui/ingame/LevelUp.h"
#include "ui/ingame/UITarget.h"
#include "ui/rewards/RewardIcon.h"
#include "ui/rewards/UIRewards.h"
#include "ui/screens/UIManager.h"

#include <algorithm>

namespace vetora {
namespace {

using Store::IngameStore;
using testing::ElementsAre;
using testing::IsEmpty;

/// The in-game screen with the level-up banner, the flying rewards and the player, in a session that is playing.
class Ingame : public SceneTest {
protected:
    Ingame() : SceneTest(true) { RegisterAllComponents(registry); }

    // The static balances start afresh here, and later expectations count from them: 500 coins
    // become 600 after a level-up, 10 diamonds become 12.
    void SetUp() override {
        IngameStore::coins = 500;
        IngameStore::diamonds = 10;
        Build("object rewardTable\n  instance core/rewards");
        Build("object player\n  PlayerData");
        Build("object ui\n  instance ui/rewards/rewards");
        // The offers need the store's catalogue, which has tests of its own.
        Build("object hud\n  instance ui/ingame/hud").Find("Hud/Offers")->SetActive(false);
        Build("object banner\n  instance ui/ingame/levelUp");
        // Both are initialised by hand through their instance pointers, after the player, the
        // rewards, the hud and the banner have been built.
        UIRewards::instance->Init();
        IngameUI::instance->Init();
        PlayerData::instance->SetSaveData("", 2);
        // Raised before the first frame, so that frame already belongs to a running session.
        Game::isPlaying = true;
        Step();
    }

    // The session flag is static and would outlive the test, so it is lowered before the base
    // clears the scene.
    void TearDown() override {
        Game::isPlaying = false;
        SceneTest::TearDown();
    }

    /// What is on its way, by kind in the order of their first icons.
    static std::vector<std::string> Flying() {
        // A list of pairs keeps the kinds in the order of their first icons, where a map would
        // sort them. Icons of coin 3, xp 5 and coin 1 give "coin 4" and "xp 5".
        std::vector<std::pair<FlyingObjectType, int>> sums;
        for (const Ref<RewardIcon>& icon : UIRewards::instance->objects) {
            // An icon may be gone or already collected while its entry is still in the list;
            // neither is on its way any more.
            if (!icon || icon->collected)
                continue;
            const auto found = std::ranges::find(sums, icon->type, &std::pair<FlyingObjectType, int>::first);
            if (found == sums.end())
                sums.emplace_back(icon->type, icon->rewardValue);
            else
                found->second += icon->rewardValue;
        }
        std::vector<std::string> flying;
        flying.reserve(sums.size());
        for (const auto& [type, sum] : sums)
            flying.push_back(NameOf(type) + " " + std::to_string(sum));
        return flying;
    }
    // The bracket after the digit makes the match exact; without it a stored 12 would pass for a
    // 1.
    static bool Rewarded() {
        return PlayerData::instance->GetSaveData().find("<lastRewardedLevelUp>1<") != std::string::npos;
    }
    static const IngameUI& Hud() { return *IngameUI::instance; }

    AnalyticsCapture analytics;
};

TEST_F(Ingame, TheBarAndTheCountersShowTheLevelFromOneAndFollowTheStore) {
    EXPECT_EQ(Hud().txtLevel->GetText(), "1");
    EXPECT_FLOAT_EQ(Hud().imgXpfill->FillAmount(), .1F);
    struct Case {
        int level;
        float progress;
        const char* shown;
        float fill;
    };
    // The event counts levels from zero, so 4 is shown as "5". The fill keeps clear of both ends:
    // the three cases fit .1 + .8 * progress, which turns 0 into .1, .5 into .5 and 1 into .9.
    for (const Case& c : {Case{0, 0, "1", .1F}, Case{0, 1, "1", .9F}, Case{4, .5F, "5", .5F}}) {
        PlayerData::onXPUpdated.Raise(c.level, 0, c.progress);
        EXPECT_EQ(Hud().txtLevel->GetText(), c.shown);
        EXPECT_FLOAT_EQ(Hud().imgXpfill->FillAmount(), c.fill);
    }
    IngameStore::AddCoins(25, false);
    IngameStore::AddDiamonds(-4, false);
    // The counters are read two seconds after the change: 500 + 25 gives 525, and 10 - 4 gives 6.
    Run(2);
    EXPECT_EQ(Hud().valueCoins->value(), 525);
    EXPECT_EQ(Hud().valueDiamonds->value(), 6);
}

// The delay lies between 1 and 1.3 seconds. Had the first level-up kept its own timer, it would
// have paid by 1.3 seconds, within the second `Run(1)`, whose check finds nothing in flight.
TEST_F(Ingame, TheLevelUpPaysOnceAfterItsDelayAndASecondOneWithinItRestartsIt) {
    PlayerData::AddXP(150);
    Run(1);
    EXPECT_THAT(Flying(), IsEmpty());
    PlayerData::AddXP(200);
    Run(1);
    EXPECT_THAT(Flying(), IsEmpty()) << "the second level-up restarted the delay";
    Run(.3F);
    // Two level-ups within one delay share a single payment, yet the save records the later level,
    // 2, as the rewarded one.
    EXPECT_THAT(Flying(), ElementsAre("diamond 2", "coin 100"));
    EXPECT_NE(PlayerData::instance->GetSaveData().find("<lastRewardedLevelUp>2<"), std::string::npos);
    // The balances change when the icons arrive, so the flights need time to end.
    Run(5);
    EXPECT_EQ(IngameStore::coins, 600);
    EXPECT_EQ(IngameStore::diamonds, 12);
}

TEST_F(Ingame, AStopBeforeTheRewardFliesLeavesItToTheOfferOfTheNextLoad) {
    PlayerData::AddXP(150);
    Run(.5F);
    // Half a second in, the payment is still waiting, and the stop has to cancel it.
    Game::OnGameEvent.Raise(Game::Event::stopGame);
    // The points that the stop credits may raise the level again; that reward waits as well.
    PlayerData::AddXP(200);
    // Far longer than the delay, so a payment that was merely late would show up here.
    Run(3);
    EXPECT_THAT(Flying(), IsEmpty());
    EXPECT_FALSE(Rewarded());
    EXPECT_NE(PlayerData::instance->GetSaveData().find("<lastRewardedLevelUp>0<"), std::string::npos);

    // The next session's level-ups are paid again.
    Game::OnGameEvent.Raise(Game::Event::gamestartPreLoad);
    PlayerData::AddXP(400);
    Run(1.3F);
    EXPECT_THAT(Flying(), ElementsAre("diamond 2", "coin 100"));
    Run(5);
}

// The answer is true for a button that may be removed after the press and false for one that
// stays. Listeners hear of the press in both cases, hence nine entries for nine cases.
TEST_F(Ingame, EventButtonsSayWhetherTheyHaveDoneTheirWork) {
    using Type = EventButtonType;
    const std::vector<std::pair<Type, bool>> cases{
        {Type::dailyBonus, true},      {Type::helper, true},
        {Type::newAnimal, true},       {Type::newAnimalUnpurchased, true},
        {Type::newPostcard, true},     {Type::wheelOfFortune, false},
        {Type::report, false},         {Type::lexicon, false},
        {Type::treatmentReady, false},
    };
    LogCapture log; // the new patient's button asks for a reception that this world lacks
    std::vector<Type> heard;
    const Trackable listener;
    IngameUI::actionOnEventButton.Join(&listener, [&](Type type) { heard.push_back(type); });
    for (const auto& [type, removes] : cases)
        EXPECT_EQ(IngameUI::OnEventButton(type), removes) << NameOf(type);
    EXPECT_EQ(heard.size(), cases.size());
}

TEST_F(Ingame, TheHudRefusesAnEmptyButtonAndTheWorldTargetsActOnlyInTheClinic) {
    LogCapture log;
    IngameUI::instance->OnButton("");
    EXPECT_THAT(log.errors, ElementsAre("IngameUI - OnButton: empty id"));

    UITarget& target = Build("object sign\n  UITarget targetUI=report targetParameter=overview").Require<UITarget>();
    UIManager::currentGamestate = UIStateID::start;
    EXPECT_FALSE(target.OnClick(nullptr));
    // The state is static; `start` must not carry over into the next test.
    UIManager::currentGamestate = UIStateID::undef;
}

TEST_F(Ingame, TheRoomScreenKeepsItsPartsApartAndTheReportAndTheHelpersWholeInTheirCornerAtEveryWidth) {
    Object& room = *Build("object screens\n  instance ui/decoroom/decoroom RoomDeco").Find("RoomDeco");
    // All that a box shows while a style is tried on, and one style to choose.
    Object& details = *room.Find("Panel/Details");
    for (const char* part : {"Style/Entries/Entry", "Style/Buy", "Upgrade/Buy", "Map/Frame"})
        details.Find(part)->SetActive(true);
    Step();
    room.Require<Animator>().SetBool("show", true);
    // Shown beside the room's screen, the clinic's screen tucks its buttons away but for these two. Once in, it counts
    // a session, and finds no news in this small world.
    const device::Preferences preferences;
    const LogCapture log;
    IngameUI::instance->Show(true, UIStateID::roomDeco, UIStateID::ingame, false);
    const auto bounds = [](const Object& object) { return object.Require<Rect>().ScreenBounds(); };
    // The heading is a child of the frame in the object tree, but its box has to lie outside the
    // frame's, as the two are compared like any other pair. Ten parts make 45 pairs at each width.
    const std::vector<const char*> parts{
        "Picture",       "Style/Header",        "Style/Name",  "Style/Entries/Entry", "Style/Buy",
        "Upgrade/Level", "Upgrade/Description", "Upgrade/Buy", "Map/Frame/Header",    "Map/Frame"};
    // At a height of 720 these widths are the shapes 4:3, 16:9 and 7:3.
    for (const int width : {960, 1280, 1680}) {
        screen.Resize(width, 720);
        // Gives the layout and the opening animation time to settle; the boxes are measured afresh
        // after each resize.
        Run(1.5F);
        const Box2 panel = bounds(*room.Find("Panel"));
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_TRUE(bounds(*details.Find(parts[i])).Intersection(bounds(*details.Find(parts[j]))).IsEmpty())
                    << parts[i] << " over " << parts[j] << " at " << width;
        // The y axis points up, so the gap runs from the button's lower edge down to the heading's
        // upper edge.
        EXPECT_GE(bounds(*details.Find("Upgrade/Buy")).min.y - bounds(*details.Find("Map/Frame/Header")).max.y, 12)
            << "the map's heading stands clear below the price of the next level, at " << width;
        for (const char* corner : {"Hud/Buttons/Helper", "Hud/Buttons/Report"}) {
            const Box2 button = bounds(*world.Find(corner));
            EXPECT_LE(button.max.x, static_cast<float>(width)) << corner << " at " << width;
            EXPECT_GT(button.min.y, 0) << corner << " at " << width;
            EXPECT_TRUE(button.Intersection(panel).IsEmpty()) << corner << " at " << width;
        }
    }
}

// A beat lasts 1.2 seconds and peaks near 1.3 halfway through. The beats are counted from the
// moment the badge is switched on, so the lengths of the runs below add up and cannot be changed
// singly.
TEST_F(Ingame, TheStoresMarkBeatsAsItRestsAndItsPictureDipsWhilePressed) {
    Object& store = *world.Find("Hud/Buttons/Store");
    Object& badge = *store.Find("Badge");
    const Object& icon = *store.Find("Icon");
    Run(1);
    EXPECT_EQ(badge.LocalScale().x, 1) << "nothing new, no mark, and no beat meanwhile";
    badge.SetActive(true);
    Run(.6F);
    EXPECT_NEAR(badge.LocalScale().x, 1.3F, .05F) << "half a beat in";
    Run(.6F);
    EXPECT_NEAR(badge.LocalScale().x, 1, .05F);
    // With the 1.2 seconds already run this makes 23.4, or 19.5 beats: the middle of the
    // twentieth. The next run ends at 24.6, past the last beat's end at 24.
    Run(1.2F * 18 + .6F);
    EXPECT_GT(badge.LocalScale().x, 1.1F) << "the twentieth beat";
    Run(1.2F);
    EXPECT_NEAR(badge.LocalScale().x, 1, .01F) << "and then it rests";

    auto& animator = store.Require<ButtonTweenAnimator>();
    // Selecting shrinks the icon to .85 within .2 seconds. Deselecting brings it back and also
    // starts the badge's beats anew, so the badge is above 1 again shortly afterwards.
    animator.OnSelected();
    Run(.2F);
    EXPECT_NEAR(icon.LocalScale().x, .85F, .01F);
    animator.OnDeselected();
    Run(.2F);
    EXPECT_NEAR(icon.LocalScale().x, 1, .01F);
    EXPECT_GT(badge.LocalScale().x, 1) << "a return to rest beats again";
}

} // namespace
} // namespace vetora
