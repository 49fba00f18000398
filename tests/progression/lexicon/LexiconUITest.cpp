/*
 * Runs the lexicon screen on a small made-up book and checks what its cells, tabs and pages show.
 * SetUp builds book and screen, steps once, and unlocks nine of ten animals. The tests then change
 * category or page by call, tap or swipe, let frames pass, and compare the cells with the unseen
 * counts kept in Lexicon. Showing a page lowers those counts, so the order of steps within a test
 * matters.
 */
#include "progression/lexicon/LexiconUI.h"

#include "app/Components.h"
#include "device/VirtualClock.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/loca/LocaManager.h"
#include "progression/lexicon/Lexicon.h"
#include "progression/lexicon/LexiconEntry.h"
#include "support/Finger.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/widgets/Tab.h"

#include <fmt/format.h>

namespace vetora {
namespace {

using testing::ElementsAre;

/// The real lexicon screen over a small lexicon: ten animals, so that the second page is not full, one of them
/// without a picture, and an empty second category.
class LexiconScreen : public SceneTest {
protected:
    LexiconScreen() : SceneTest(true) { RegisterAllComponents(registry); }

    void SetUp() override {
        // The leading spaces put each line at the depth of an item below entries, where the text
        // is spliced into the scene.
        std::string animals;
        for (int i = 0; i < 10; ++i)
            animals += fmt::format("                        - id=a{} locaID=ANIMAL_LOOK_cat {}\n", i,
                                   i == 2 ? "" : "icon=animals/species/cat_icon");
        Build(R"(
            object game
              Canvas
              instance loca/services Loca
              object Book
                Lexicon id=lexicon
                  categories
                    - id=animals locaID=LEXICON_ANIMALS
                      entries
)" + animals + R"(
                    - id=decorations locaID=LEXICON_DECORATIONS
              instance lexicon/screen Lexicon
        )");
        Step();
        // Animal a5 stays locked, so that the first page has one hidden face among the open ones.
        for (int i = 0; i < 10; ++i)
            if (i != 5)
                Lexicon::UnlockID(fmt::format("a{}", i), false);
    }

    static LexiconUI& Screen() { return *LexiconUI::instance; }
    // The index counts places on the current page, not entries: on the second page place 0 holds
    // a8.
    static Object& Cell(int index) { return *Screen().scrollablePage->GetEntry(index); }
    static bool Shows(int index, std::string_view part) { return Cell(index).Find(part)->IsActiveSelf(); }
    /// The badge counts of the tabs, in their order.
    static std::vector<int> TabCounts() {
        std::vector<int> counts;
        for (const Ref<Tab>& tab : Screen().tabs->tabs)
            counts.push_back(tab->notifierObj->IsActiveSelf() ? std::stoi(tab->txtNotifier->GetText()) : 0);
        return counts;
    }

    device::VirtualClock clock{DateTime(2026, 5, 1, 9, 0, 0)};
    Input input;
    PointerSystem pointerSystem;
    Finger finger;
};

TEST_F(LexiconScreen, ShowingAPageMarksItsEntriesSeenWhileTheCellsKeepTheirNewMark) {
    EXPECT_EQ(Lexicon::instance->CountUnseen(0), 9);
    Screen().SelectCategory(0);
    Step();

    // The cell keeps the state its entry had when the page was filled, so New stays visible
    // although the lexicon already counts the entry as seen.
    EXPECT_TRUE(Shows(0, "Active") && Shows(0, "New"));
    EXPECT_EQ(Cell(0).Find("Active/Title")->Get<Text>()->GetText(), "Cat");
    EXPECT_TRUE(Shows(5, "Hidden") && !Shows(5, "Active") && !Shows(5, "New"));
    // Animal a2 is unlocked and is marked seen with its page although no cell shows it: a0 to a4,
    // a6 and a7 are the seven that leave the count.
    EXPECT_FALSE(Cell(2).IsActiveSelf()) << "an entry without a picture has no cell";
    // Seven of the first page's eight are new; the second page's two stay new.
    EXPECT_EQ(Lexicon::instance->CountUnseen(0), 2);
    EXPECT_EQ(TabCounts(), (std::vector<int>{2, 0}));

    // The next page holds a8 and a9, the last two new entries, so the count and the tab's badge
    // both run out.
    Screen().scrollablePage->OnNextPage();
    Step();
    EXPECT_TRUE(Shows(0, "New") && Shows(1, "New"));
    EXPECT_EQ(Lexicon::instance->CountUnseen(0), 0);
    EXPECT_EQ(TabCounts(), (std::vector<int>{0, 0}));
}

TEST_F(LexiconScreen, ThePlacesAfterTheLastEntryStayEmpty) {
    Screen().SelectCategory(0);
    // Pages count from 0, so this is the second one, where ten entries less the eight before it
    // fill two places.
    Screen().scrollablePage->SetPage(1, false);
    Step();
    EXPECT_TRUE(Cell(0).IsActiveSelf() && Cell(1).IsActiveSelf());
    for (int i = 2; i < 8; ++i)
        EXPECT_FALSE(Cell(i).IsActiveSelf()) << i;
}

TEST_F(LexiconScreen, ATappedTabShowsItsCategoryAndAnOpeningReturnsToTheLastOneAtItsFirstPage) {
    Screen().Show(true, UIStateID::lexicon, UIStateID::ingame, false);
    Run(.5F);
    finger.Tap(Screen().tabs->tabs[1]->GetObject());
    EXPECT_EQ(Screen().selectedCategory, 1);
    // The second category is empty, so the cells filled for the animals must be switched off
    // again.
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(Cell(i).IsActiveSelf()) << i;

    // There is no category 7, and the screen falls back to the first one.
    Screen().SelectCategory(7);
    EXPECT_EQ(Screen().selectedCategory, 0);
    // Leaving on the second page gives the next opening something to reset.
    Screen().scrollablePage->SetPage(1, false);
    Screen().Show(false, UIStateID::ingame, UIStateID::lexicon, false);
    Run(.5F);
    Screen().Show(true, UIStateID::lexicon, UIStateID::ingame, false);
    EXPECT_EQ(Screen().scrollablePage->currentPage(), 0);
}

TEST_F(LexiconScreen, EveryTabsNameStaysNearTheSizeOfTheOthersInBothLanguages) {
    // The game's four categories, whose longest names do not break.
    std::vector<LexiconCategory>& categories = Lexicon::instance->categories;
    // Both go in at position 1, the later one in front, which gives animals, diseases, treatments,
    // decorations.
    for (const char* locaID : {"LEXICON_TREATMENTS", "LEXICON_DISEASES"}) {
        LexiconCategory category;
        category.id = locaID;
        category.locaID = locaID;
        categories.insert(categories.begin() + 1, category);
    }
    Screen().Show(true, UIStateID::lexicon, UIStateID::ingame, false);
    for (const char* locale : {"en", "de"}) {
        LocaManager::SetLocale(locale);
        // The tabs are updated after the change of language, so that the labels measured below
        // carry its names.
        Screen().UpdateTabs();
        Run(.5F);
        EXPECT_EQ(Screen().tabs->tabs.size(), 4U);
        for (const Ref<Tab>& tab : Screen().tabs->tabs)
            for (Text* label : {tab->txtLabelActive.Get(), tab->txtLabelSelected.Get()}) {
                // Lays the text out in the label's own box and reads the font size that results,
                // which must not fall below 24.
                const float size = label->LayoutIn(Rect::BoundsOf(label->GetObject()).Size()).fontSize;
                EXPECT_GE(size, 24) << label->GetText() << " in " << locale;
            }
    }
    // The locale is set through a static call and could outlive this test, so English is put back.
    // The checks above are EXPECTs, which let a failing run reach this line too.
    LocaManager::SetLocale("en");
}

TEST_F(LexiconScreen, AFingerThatSwipesAPageOnShowsThatPageInTheView) {
    Screen().Show(true, UIStateID::lexicon, UIStateID::ingame, false);
    Run(.5F);
    const Box2 view = Screen().scrollablePage->scrollRect->GetObject().Require<Rect>().ScreenBounds();
    // Compares only the left and right edges, since pages move sideways, with a tolerance of 1 for
    // rounding.
    const auto inView = [&](int index) {
        const Box2 cell = Cell(index).Require<Rect>().ScreenBounds();
        return cell.min.x >= view.min.x - 1 && cell.max.x <= view.max.x + 1;
    };
    EXPECT_TRUE(inView(0) && inView(7));

    // Drags 400 to the left through the middle of the view, which brings in the page on the right.
    finger.Drag(view.Center() + Vec2(200, 0), view.Center() - Vec2(200, 0));
    Run(1);
    EXPECT_EQ(Screen().scrollablePage->currentPage(), 1);
    EXPECT_TRUE(inView(0) && inView(1));
    // A page reached by swiping marks its entries seen just like one reached by a call.
    EXPECT_EQ(Lexicon::instance->CountUnseen(0), 0);
}

TEST_F(LexiconScreen, ABrokenCellOrAnEmptyRecordIsReportedAndALockedEntryKeepsWhatTheCellShowed) {
    Screen().SelectCategory(0);
    Step();
    Object& stray = Build("object stray\n  Rect");
    LexiconEntry& cell = Cell(0).Require<LexiconEntry>();
    const LogCapture log;
    // The stray object has only a Rect, so the request to fill it must end in an error that names
    // it.
    Screen().GetData(stray, 0, true, {});
    cell.SetData(nullptr);
    EXPECT_THAT(log.errors, ElementsAre("Lexicon.GetData(): stray missing LexiconEntry component!"));
    EXPECT_THAT(log.warnings, ElementsAre("LexiconEntry.SetData: empty!"));
    EXPECT_TRUE(Shows(0, "Active") && Shows(0, "New")) << "an empty record changes nothing";

    // A cell that turns to a locked entry hides its face but leaves picture and name as they were.
    const LexiconEntryInfo locked("a5", "LEXICON_ANIMALS", Asset<Sprite>("animals/species/cat_icon"), false, false);
    cell.SetData(&locked);
    EXPECT_TRUE(Shows(0, "Hidden") && !Shows(0, "Active") && !Shows(0, "New"));
    // The locked record names LEXICON_ANIMALS, yet the title still reads Cat, which shows that the
    // name was not written.
    EXPECT_EQ(cell.title->GetText(), "Cat");
}

} // namespace
} // namespace vetora
