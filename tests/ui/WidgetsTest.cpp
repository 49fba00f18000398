/*
 * Checks small interface widgets one by one: the paged carousel, the animated counter, progress
 * bars, prices, tabs and toggles. The carousel tests share a fixture that records which data index
 * the page asks for, in order and with its visibility, so wrapping can be read off a list. The
 * other tests build a panel, call a widget's methods and compare its texts, scales and active
 * objects, some of them only after frames have run.
 */
#include "app/Components.h"
#include "device/VirtualClock.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "store/IngameStore.h"
#include "support/SceneTest.h"
#include "ui/widgets/AnimatedValue.h"
#include "ui/widgets/DisplayCosts.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollNavigationBar.h"
#include "ui/widgets/ScrollablePage.h"
#include "ui/widgets/Tabs.h"
#include "ui/widgets/ToggleButton.h"

namespace vetora {
namespace {

using Store::IngameStore;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The list of filled entries belongs to the fixture, so it outlasts the scene whose callback
// writes to it. Tests clear it before the call they want to look at.
class Widgets : public SceneTest {
protected:
    Widgets() : SceneTest(true) { RegisterAllComponents(registry); }

    /// A carousel of 3 columns in 2 rows.
    ScrollablePage& Carousel() {
        Build(R"(
            import ui/widgets/widgets
            object album
              Canvas
              carousel Album
        )");
        // The carousel gets one frame to set itself up before its page is looked for and the
        // callback is attached.
        Step();
        auto& page = *world.Find("Album/View")->Get<ScrollablePage>();
        // Stands in for the code that would draw an entry: it notes the request and leaves the
        // object as it is.
        page.RequireData = [this](Object& entry, int index, bool visibleToUser, DateTime) {
            filled.push_back({entry.Name(), index, visibleToUser});
        };
        return page;
    }

    struct Filled {
        std::string entry;
        int index;
        bool visibleToUser;
    };
    /// The data indices of the filled entries, the current page's in the middle.
    std::vector<int> Indices() const {
        std::vector<int> indices;
        for (const Filled& each : filled)
            indices.push_back(each.index);
        return indices;
    }
    // Counts up from the first value: from 6 with a count of 6 it gives 6 to 11.
    std::vector<int> Range(int from, int count) const {
        std::vector<int> all;
        for (int i = from; i < from + count; ++i)
            all.push_back(i);
        return all;
    }
    // The navigation bar keeps one indicator for each page.
    int Dots() const {
        return static_cast<int>(world.Find("Album/Dots")->Get<ScrollNavigationBar>()->currentIndicators.size());
    }

    device::VirtualClock clock{DateTime(2026, 5, 1, 9, 0, 0)};
    std::vector<Filled> filled;
};

TEST_F(Widgets, ACarouselWrapsRoundItsPagesAndFillsThreeAtOnce) {
    ScrollablePage& page = Carousel();
    page.SetNumEntries(14);
    // A page has 3 times 2 places, so 14 entries are padded to 18, which makes three full pages.
    ASSERT_EQ(page.GetNumEntries(), 18);
    EXPECT_EQ(page.currentPage(), 0);
    EXPECT_EQ(Dots(), 3);
    EXPECT_TRUE(std::ranges::none_of(filled, [](const Filled& each) { return each.visibleToUser; }));

    // The first fills are dropped, so that the list below starts with those of the next call.
    filled.clear();
    // Pages 0 to 2 exist, so page 3 is page 0 again and page -1 is page 2.
    page.SetPage(3, false);
    EXPECT_EQ(page.currentPage(), 0);
    filled.clear();
    page.SetPage(-1, false);
    EXPECT_EQ(page.currentPage(), 2);
    // Page 2 stands in the middle. The page before it holds 6 to 11, its own entries are 12 to 17,
    // and the page after it wraps round to 0 to 5.
    std::vector<int> expected = Range(6, 6);
    for (const int index : Range(12, 6))
        expected.push_back(index);
    for (const int index : Range(0, 6))
        expected.push_back(index);
    EXPECT_THAT(Indices(), ElementsAreArray(expected));
    // Positions 6 to 11 of the list belong to the middle page. The entries on either side of that
    // stretch, 5 and 12, are filled in advance but out of sight.
    EXPECT_TRUE(filled[6].visibleToUser && !filled[5].visibleToUser && !filled[12].visibleToUser);
    EXPECT_EQ(page.GetEntry(0)->Name(), filled[6].entry);
    Step();
    EXPECT_FALSE(world.Find("Album/View/A"));
}

TEST_F(Widgets, OnePageDoesNotScrollAndShowsNoDots) {
    ScrollablePage& page = Carousel();
    // Starts with three pages, so that going down to one has something to switch off.
    page.SetNumEntries(14);
    page.SetNumEntries(4);
    EXPECT_FALSE(world.Find("Album/View")->Get<ScrollView>()->IsEnabled());
    // An index of -1 asks for an empty entry.
    EXPECT_THAT(Indices(), testing::Contains(-1));
    filled.clear();
    page.SetPage(0, false);
    // With a single page there are no neighbours, so twelve entries are emptied first. The page
    // itself is then filled with 0 to 5: the 4 entries are padded to 6 places.
    std::vector<int> expected(12, -1);
    for (const int index : Range(0, 6))
        expected.push_back(index);
    EXPECT_THAT(Indices(), ElementsAreArray(expected));
    EXPECT_EQ(Dots(), 0);
    EXPECT_FALSE(world.Find("Album/Dots/Next")->IsActiveSelf());
}

TEST_F(Widgets, ASwipeFlipsTowardsTheEndItWasLetGoNearest) {
    const struct {
        float letGoAt;
        // Positions above the middle lead on to page 1. Those below it lead back from page 0,
        // which wraps to page 2. Values below 0 and above 1 are swipes pulled past the end.
        int page;
    } cases[] = {{.7F, 1}, {1, 1}, {1.2F, 1}, {.3F, 2}, {0, 2}, {-.2F, 2}};
    for (const auto& [letGoAt, expectedPage] : cases) {
        filled.clear();
        // Starts each case from a fresh carousel on page 0, as the last one has already flipped.
        world.ClearScene();
        ScrollablePage& page = Carousel();
        page.SetNumEntries(14);
        int scrolls = 0;
        page.OnScroll = [&] { ++scrolls; };
        // Plays the end of a drag by hand: the finger lifts, the view stands at the given
        // position, and the scroll event then starts the flip.
        page.OnDragEnd({});
        page.dragEnded = true;
        world.Find("Album/View")->Get<ScrollView>()->SetHorizontalPosition(letGoAt);
        page.OnScrollChanged({letGoAt, 0});
        // Long enough for the page to glide into place and for the automatic scroll to end.
        Run(2);
        EXPECT_EQ(page.currentPage(), expectedPage) << letGoAt;
        // The many small movements of one flip count as a single scroll.
        EXPECT_EQ(scrolls, 1) << letGoAt;
        EXPECT_FALSE(page.autoScroll);
    }
}

TEST_F(Widgets, ACounterPulsesWhenItGrowsAndDropsAtOnce) {
    Build(R"(
        object counter
          Canvas
          object Coins
            Rect size=200,80
            Text 0
            AnimatedValue txtValue=Coins
    )");
    auto& counter = *world.Find("Coins")->Get<AnimatedValue>();
    const auto& text = *world.Find("Coins")->Get<Text>();
    // A growing value starts the pulse. Three frames later the object is already enlarged while
    // the text still shows the old number.
    counter.SetValue(50);
    Step(3);
    EXPECT_EQ(text.GetText(), "0");
    EXPECT_GT(counter.GetObject().LocalScale().y, 1.2F);
    // Comes in the middle of the pulse and adds to the value just set and not to the one on
    // display: 50 and 20 give 70, where the shown 0 would give 20.
    counter.AddValue(20);
    Step(6);
    EXPECT_EQ(text.GetText(), "70");
    Run(.5F);
    // The component switches itself off when the pulse has ended, with the scale back at exactly
    // 1.
    EXPECT_FALSE(counter.IsEnabled());
    EXPECT_FLOAT_EQ(counter.GetObject().LocalScale().y, 1);
    // A smaller value is written at once, and the component stays off.
    counter.SetValue(10);
    EXPECT_EQ(text.GetText(), "10");
    EXPECT_EQ(counter.value(), 10);
    EXPECT_FALSE(counter.IsEnabled());
}

TEST_F(Widgets, BarsPricesTabsAndToggles) {
    // Ten fewer than the price of 100 used below.
    IngameStore::coins = 90;
    Build(R"(
        object panel
          Canvas
          object Bar
            Rect size=300,36
            Slider fill=Fill
            ProgressBar gauge=Bar label=Label
            object Fill
              Rect fill
            object Label
              Text
          object Price
            DisplayCosts objAvailable=Cheap objTooExpensive=Dear
            object Cheap
              Rect
              Text
            object Dear
              Rect
              Text
          object Tabs
            Rect size=600,90
            Row
            Tabs prefab=Tab
            object Tab
              Rect size=180,88
              Tab notifierObj=Badge txtNotifier=Badge txtLabelActive=Label objActive=Plain objSelected=Lit \
                  icons=Plain/Icon,Lit/Icon
              object Plain
                object Icon active=false
                  Rect
                  Image
              object Lit
                object Icon active=false
                  Rect
                  Image
              object Label
                Text
              object Badge
                Text
          object Sound
            ToggleButton btnChecked=On btnUnchecked=Off
            object On
            object Off
    )");
    Step();
    // The gauge takes the share, 3 of 4 or .75, and the label both numbers.
    world.Find("Bar")->Get<ProgressBar>()->SetValues(3, 4);
    EXPECT_EQ(world.Find("Bar/Label")->Get<Text>()->GetText(), "3/4");
    EXPECT_FLOAT_EQ(world.Find("Bar")->Get<Slider>()->Value(), .75F);
    // A maximum of 0 gives an empty bar; dividing 0 by 0 would yield no number.
    world.Find("Bar")->Get<ProgressBar>()->SetValues(0, 0);
    EXPECT_FLOAT_EQ(world.Find("Bar")->Get<Slider>()->Value(), 0);

    world.Find("Price")->Get<DisplayCosts>()->SetCosts(100, FlyingObjectType::coin);
    EXPECT_EQ(world.Find("Dear")->Get<Text>()->GetText(), "100");
    EXPECT_TRUE(world.Find("Dear")->IsActiveSelf());
    // Having exactly the price is enough. The field changes without an event, so the widget has to
    // notice by itself in the next frame.
    IngameStore::coins = 100;
    Step();
    EXPECT_TRUE(world.Find("Cheap")->IsActiveSelf());
    EXPECT_FALSE(world.Find("Dear")->IsActiveSelf());

    auto& tabs = *world.Find("Tabs")->Get<Tabs>();
    std::vector<int> heard;
    tabs.onTab = [&](int id) { heard.push_back(id); };
    // Pictures go by the tab's id; one beyond the list keeps the template's hidden one.
    tabs.pictures = {{}, {}, {}, {}, Asset<Sprite>("animals/species/cat_icon")};
    // The first tab has id 4, a count of 2 for its badge, and is selected. Its id picks the last
    // of the five pictures; id 7 lies beyond them.
    tabs.Add(4, "POPUP_YES", 2, true);
    tabs.Add(7, "POPUP_NO", 0, false);
    ASSERT_EQ(tabs.tabs.size(), 2U);
    // The object takes its name from the tab's id, not from its position.
    EXPECT_EQ(tabs.tabs[1]->GetObject().Name(), "7");
    ASSERT_EQ(tabs.tabs[0]->icons.size(), 2U);
    // A tab has an icon for its plain and one for its lit look, and both get the picture,
    // whichever is on show.
    for (const Ref<Image>& icon : tabs.tabs[0]->icons) {
        EXPECT_TRUE(icon->GetObject().IsActiveSelf());
        EXPECT_EQ(icon->GetSprite().Name(), "animals/species/cat_icon");
    }
    for (const Ref<Image>& icon : tabs.tabs[1]->icons)
        EXPECT_FALSE(icon->GetObject().IsActiveSelf());
    // A count of 2 shows the badge and a count of 0 hides it.
    EXPECT_TRUE(tabs.tabs[0]->notifierObj->IsActiveSelf());
    EXPECT_FALSE(tabs.tabs[1]->notifierObj->IsActiveSelf());
    EXPECT_TRUE(tabs.tabs[0]->objSelected->IsActiveSelf() && tabs.tabs[1]->objActive->IsActiveSelf());
    tabs.tabs[1]->OnClick();
    // Adding a selected tab does not call the callback; the click is the first thing heard.
    EXPECT_THAT(heard, ElementsAre(7));
    tabs.Clear();
    EXPECT_TRUE(tabs.tabs.empty());

    auto& toggle = *world.Find("Sound")->Get<ToggleButton>();
    std::vector<bool> toggled;
    toggle.onClick = [&](bool on) { toggled.push_back(on); };
    // The first call switches on and the second off again, which leaves the Off object showing.
    toggle.Toggle();
    toggle.Toggle();
    EXPECT_THAT(toggled, ElementsAre(true, false));
    EXPECT_TRUE(world.Find("Off")->IsActiveSelf());
    EXPECT_FALSE(world.Find("On")->IsActiveSelf());
}

} // namespace
} // namespace vetora
