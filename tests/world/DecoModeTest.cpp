/*
 * Drives the game's decoration screen over the small clinic: a slot is selected, a row of
 * variations appears, and a tap puts one of them into the slot. The results are read from the
 * slot, from the visible parts of the screen and from currentContainer and nextContainer of
 * DecoMode. Catalogue and stock belong to DecoManager and decide what the row offers, so tests
 * change them first and then call DecoMode::Select() to see the effect.
 */
#include "world/deco/DecoMode.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "support/LogCapture.h"
#include "ui/itembar/Slot.h"
#include "world/ClinicScene.h"
#include "world/deco/DecoContainer.h"
#include "world/deco/DecoObject.h"

namespace vetora {
namespace {

using testing::ElementsAre;

/// The small clinic under the game's own decoration mode, with its texts. Laid carpets come in variations 1, 2 and 3;
/// the carpet slot may also stay empty.
class DecoModeTest : public ClinicScene {
protected:
    // The screen and its texts come from the baked content, hence `true`.
    DecoModeTest() : ClinicScene(true) {
        Asset<Template>("loca/services")->Instantiate();
        // These carpets stand at level 1, unlike the scene's own carpet_00 and carpet_01 at level
        // 0: `laid 2` makes carpet_02_01. EmptyCarpet, with variation -1, stands for an empty slot
        // at that level.
        AddContent(R"(
            define laid variation
              object carpet_0${variation}_01
                DecoObject decoName=carpet$variation id=carpet variation=$variation level=1
            laid 1
            laid 2
            laid 3
            object EmptyCarpet
              DecoObject decoName=empty id=carpet variation=-1 level=1
        )");
        mode = &Build("object Screens\n  instance ui/deco/decomode Mode").Find("Mode")->Require<DecoMode>();
        mode->Init();
        catalogue.Init();
    }

    /// The carpets 3 (never shown), 2 and 1; the slot shows 2, of which one piece is owned.
    void LayCarpets() {
        DecoInfo& carpets = catalogue.decos.at(0);
        // The falling order matters: a row that shows the carpets rising must have sorted them.
        carpets.variations = {{.storeID = "carpet_03", .state = DecoVariationInfo::State::hidden},
                              {.storeID = "carpet_02"},
                              {.storeID = "carpet_01"}};
        // The first placeholder has level 0 and the second level 1. The second lets the slot be
        // empty at the level of the laid carpets.
        catalogue.placeholders = {catalogue.placeholders.at(0), Asset<Template>("EmptyCarpet")};
        carpet().allowEmpty = true;
        // The catalogue was changed by hand, so it is initialised again before the slot takes a
        // new piece.
        catalogue.Init();
        carpet().SetDecoVariation(2, 1, true);
        DecoManager::AddToStock(DecoType::carpet, 2, 1);
    }

    // The path starts at the screen's own object and must exist, as the result is used at once.
    Object& Part(std::string_view path) const { return *mode->GetObject().Find(path); }
    std::string TextOf(std::string_view path) const { return Part(path).Require<Text>().GetText(); }

    /// The row from left to right: each button's name and look, and the count it shows.
    std::vector<std::string> Row() {
        // A step passes before reading, so the row is seen after the last selection or tap has had
        // its update. An entry reads like `carpet_02 selected 1`.
        Step();
        std::vector<std::string> row;
        // Inactive children and those without a slot are skipped. The item bar's type is written
        // vetora::Slot, because plain `Slot` means the helper function of ClinicScene in this
        // class.
        for (const Object* child : Part("Choice/Row").Children())
            if (child->IsActiveSelf())
                if (const auto* slot = child->Get<vetora::Slot>()) {
                    row.push_back(child->Name() + " " + NameOf(slot->type()) + " " + slot->txtCounter->GetText());
                }
        return row;
    }
    // The button sits on the child Card, not on the row's entry itself.
    void Tap(std::string_view button) const {
        Part("Choice/Row/" + std::string(button) + "/Card").Require<Button>().Click();
    }

    DecoManager& catalogue = *DecoManager::instance;
    DecoMode* mode = nullptr;
};

TEST_F(DecoModeTest, TheRowShowsTheVariationsOfTheLevelInRisingOrderAndEachPutsItsOwnIn) {
    LayCarpets();
    // A locked carpet that is not owned stays at the end of the row.
    catalogue.decos[0].variations[2].state = DecoVariationInfo::State::locked;
    DecoMode::Select(&carpet(), UIStateStyle::instant);
    EXPECT_THAT(Row(), ElementsAre("none empty 0", "carpet_02 selected 1", "carpet_01 locked 0"));

    catalogue.decos[0].variations[2].state = DecoVariationInfo::State::standard;
    // Owned and no longer locked, carpet_01 moves from the end to its place before carpet_02.
    DecoManager::AddToStock(DecoType::carpet, 1, 1);
    DecoMode::Select(&carpet(), UIStateStyle::instant);
    EXPECT_THAT(Row(), ElementsAre("none empty 0", "carpet_01 available 1", "carpet_02 selected 1"));

    struct Case {
        const char* button;
        int variation;
    };
    // The last tap gives variation -1 but leaves level 1, for which LayCarpets() added the
    // placeholder.
    for (const Case& test : {Case{"carpet_01", 1}, Case{"carpet_02", 2}, Case{"none", -1}}) {
        Tap(test.button);
        EXPECT_EQ(carpet().variation(), test.variation) << test.button;
        EXPECT_EQ(carpet().level(), 1) << test.button;
    }
    // carpet_02 shows the count 1 here as it did while it lay in the slot, so the count is of
    // pieces owned, not of pieces left over. `none` reads `empty` whether it is the choice or not;
    // the tick tells the difference.
    EXPECT_THAT(Row(), ElementsAre("none empty 0", "carpet_01 available 1", "carpet_02 available 1"));
    EXPECT_NE(Part("Choice/Row/none").Find("Card/Tick"), nullptr) << "nothing is the choice now";
}

TEST_F(DecoModeTest, TheVariationInTheSlotTappedAgainStaysButIsReportedAgain) {
    LayCarpets();
    DecoMode::Select(&carpet(), UIStateStyle::instant);
    const DecoObject* shown = carpet().currentDecoObject.Get();
    // Capturing starts after the selection, so the log holds just what the tap reports.
    const LogCapture log;
    Tap("carpet_02");
    EXPECT_EQ(carpet().currentDecoObject.Get(), shown);
    EXPECT_THAT(log.information, ElementsAre("DecoMode.SetDecoAction: place_decoration"));
}

TEST_F(DecoModeTest, ASingleChoiceBuildsNoRowWhichShowsOnlyForAnUpgrade) {
    // At level 1 only the first carpet has a piece.
    catalogue.decos[0].variations = {{.storeID = "carpet_01"}, {.storeID = "carpet_05"}};
    catalogue.Init();
    carpet().SetDecoVariation(1, 1, true);
    DecoMode::Select(&carpet(), UIStateStyle::instant);
    EXPECT_TRUE(mode->currentSlots.empty());
    EXPECT_FALSE(Part("Choice/Row").IsActiveSelf()) << "the carpet is at its last level";

    // With a second id in the list, level 1 has an upgrade at index 1, shown by the button
    // Upgrade1. The row's object appears for it although it holds no slots.
    catalogue.decos[0].upgradeIds.push_back("carpet_up2");
    DecoMode::Select(&carpet(), UIStateStyle::instant);
    EXPECT_TRUE(mode->currentSlots.empty());
    EXPECT_TRUE(Part("Choice/Level/Upgrade1").IsActiveSelf());
    EXPECT_TRUE(Part("Choice/Row").IsActiveSelf());
}

TEST_F(DecoModeTest, APreviewGoesBackBeforeTheSwitchToAnotherSlot) {
    LayCarpets();
    // The second carpet slot stands outside the clinic and has an id that the clinic does not use.
    Object& rug = Build(R"(
        object Rug
          DecoContainer id=9 decoType=carpet decoAnchor=Anchor
          object Anchor
            instance carpet_01_01
    )");
    auto& other = rug.Require<DecoContainer>();
    DecoMode::Select(&carpet(), UIStateStyle::instant);
    // LayCarpets() stocks only carpet 2, so carpet 1 is in the slot just for the time being, and
    // leaving the slot must put carpet 2 back.
    mode->BuyVariation(Part("Choice/Row/carpet_01"));
    EXPECT_EQ(carpet().variation(), 1);
    // With the standard style the switch has two phases: the preview is undone at once, while the
    // new slot waits in nextContainer until the `switched` event makes it the current one.
    DecoMode::Select(&other, UIStateStyle::standard);
    EXPECT_EQ(carpet().variation(), 2) << "taken back before the row goes down";
    EXPECT_FALSE(mode->temporaryDeco);
    EXPECT_EQ(DecoMode::currentContainer.Get(), &carpet());
    EXPECT_EQ(DecoMode::nextContainer.Get(), &other);
    mode->OnAnimEvent(UIAnimEventType::switched, false);
    EXPECT_EQ(DecoMode::currentContainer.Get(), &other);
    EXPECT_FALSE(DecoMode::nextContainer);
}

TEST_F(DecoModeTest, NothingInTheMiddleSelectsNoSlotAndLightsThemAll) {
    // The kinds are added in an order that differs from the expected tabs, so the sorting must
    // come from the mode.
    for (const auto& [type, where] : {std::pair{DecoType::bench, DecoInfo::DecoClass::decoOutdoor},
                                      std::pair{DecoType::painting, DecoInfo::DecoClass::decoIndoor},
                                      std::pair{DecoType::plantsindoor, DecoInfo::DecoClass::decoIndoor}}) {
        catalogue.decos.emplace_back();
        catalogue.decos.back().type = type;
        catalogue.decos.back().decoClass = where;
    }
    mode->Show(true, UIStateID::decoMode, UIStateID::ingame, true);
    EXPECT_FALSE(DecoMode::currentContainer);
    EXPECT_TRUE(Row().empty());
    // The Highlight template starts inactive, so each active one was lit by the mode, that of the
    // unbought DogBox included.
    for (const char* slot : {"Reception", "Xray", "CatBox", "DogBox", "Carpet"})
        EXPECT_TRUE(clinic->Find("Main/" + std::string(slot) + "/Highlight")->IsActiveSelf()) << slot;
    // Indoor kinds come first, each in the order of the kinds; rooms have no tab.
    std::vector<std::string> tabs;
    for (const Ref<DecoModeTab>& tab : mode->currentTabs)
        tabs.push_back(tab->GetObject().Name());
    EXPECT_THAT(tabs, ElementsAre("carpet", "plantsindoor", "painting", "bench"));
    // All five slots are lit, but this list holds only the carpet slot, the one of the first tab's
    // kind.
    EXPECT_THAT(mode->container, ElementsAre(&carpet()));
}

TEST_F(DecoModeTest, TheLevelLineNamesTheLevelAndTheStepThatIsLeft) {
    struct Case {
        const char* name;
        int level;
        int levelMax;
        bool locked;
        bool upgradable;
        const char* text;
        // Index of the one upgrade button that shows, or -1 for none. Where one shows, the index
        // equals the level.
        int upgrade;
        // Null for the locked case, whose progress is hidden and not compared.
        const char* progress;
    };
    // The level is put into words only where the maximum is above 1. An unknown text name drops
    // the first line together with its line break, and a locked slot shows nothing but its own
    // text.
    const Case cases[] = {
        {"ROOM_DECO", 0, 3, false, true, "Choose a style\nNot built yet", 0, "0/3"},
        {"ROOM_DECO", 2, 3, false, true, "Choose a style\nLevel 2 of 3", 2, "2/3"},
        {"ROOM_DECO", 1, 1, false, true, "Choose a style\n", -1, "1/1"},
        {"ROOM_DECO", 1, 0, false, false, "Choose a style\n", -1, "1/0"},
        {"NO_SUCH_TEXT", 0, 3, false, true, "Not built yet", 0, "0/3"},
        {"ROOM_DECO", 1, 3, true, true, "Still locked", -1, nullptr},
    };
    for (const Case& test : cases) {
        const std::string label = std::to_string(test.level) + " of " + std::to_string(test.levelMax);
        mode->SetLevel(test.name, "STORE_UPGRADE_ROOM_01", "STORE_UPGRADE_ROOM_02", test.level, test.levelMax,
                       test.locked, test.upgradable);
        EXPECT_EQ(TextOf("Choice/Level/Name"), test.text) << label;
        EXPECT_EQ(Part("Choice/Level/Progress").IsActiveSelf(), !test.locked) << label;
        if (test.locked)
            continue;
        EXPECT_EQ(Part("Choice/Level/Progress/Bar").IsActiveSelf(), test.upgradable) << label;
        EXPECT_EQ(TextOf("Choice/Level/Progress/Count"), test.progress) << label;
        // A maximum of 0 counts as complete, which also keeps the division away from zero; 2 of 3
        // gives about 0.667.
        const float fraction = test.levelMax <= 0 ? 1.F : static_cast<float>(test.level) / test.levelMax;
        EXPECT_FLOAT_EQ(Part("Choice/Level/Progress/Bar").Require<Slider>().Value(), fraction) << label;
        // An expected -1 matches no index, so then all three buttons must be hidden.
        for (int button = 0; button < 3; ++button)
            EXPECT_EQ(Part("Choice/Level/Upgrade" + std::to_string(button)).IsActiveSelf(), button == test.upgrade)
                << label << ", button " << button;
        EXPECT_EQ(mode->upgradeButtonActive, test.upgrade >= 0) << label;
        // The wording depends on the level alone: it is read from Upgrade0 even in the cases where
        // that button is hidden.
        EXPECT_EQ(TextOf("Choice/Level/Upgrade0/Label"), test.level > 0 ? "Make it nicer!" : "Build this room!")
            << label;
    }
}

} // namespace
} // namespace vetora
