/*
 * Checks unlocking, new marks, completion and the saved record of the lexicon, first on a small
 * made-up book and then on the game's own data. The small-book tests call Lexicon's static
 * UnlockID or its instance methods, then read the stored entries, the ids caught from OnUnlock and
 * the indicator object News. The last two tests walk the loaded patients, diseases, therapies and
 * decorations and look up their pages with FindID. Both halves build a scene and step it once
 * before they use the instance.
 */
#include "progression/lexicon/Lexicon.h"

#include "app/Components.h"
#include "core/diseases/Diseases.h"
#include "core/patients/AnimalFactory.h"
#include "engine/base/XmlRecord.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "world/deco/DecoManager.h"
#include "world/deco/DecoObject.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two categories that share the id "cat", one of which completes into a store unlock, and the in-game screen's
/// indicator for new entries.
class LexiconTest : public SceneTest {
protected:
    LexiconTest() { RegisterAllComponents(registry); }

    void SetUp() override {
        // Each category holds two entries, so two unlocks complete it. Only animals names
        // something to unlock on completion.
        Build(R"(
            object clinic
              object Hud
                EventButtons
                GlobalIndicators
                  indicators
                    - book type=lexicon obj=News
                object News
              object Book
                Lexicon id=lexicon
                  categories
                    - id=animals locaID=LEXICON_ANIMALS unlockOnComplete=deco_globe
                      entries
                        - id=cat locaID=CAT
                        - id=dog locaID=DOG
                    - id=more locaID=MORE
                      entries
                        - id=cat locaID=CAT2
                        - id=fox locaID=FOX
        )");
        Step();
        Lexicon::OnUnlock.Join(&listener, [this](const std::string& id) { unlocks.push_back(id); });
    }

    static Lexicon& Book() { return *Lexicon::instance; }
    // Refers to the stored entry, not to a copy, so a check sees the lexicon's present state.
    static const LexiconEntryInfo& Entry(int category, int entry) {
        return Book().categories[static_cast<std::size_t>(category)].entries[static_cast<std::size_t>(entry)];
    }
    // The lexicon indicator switches this object, so its active flag tells whether the book has
    // something new to report.
    bool NewsShown() const { return world.Find("clinic/Hud/News")->IsActiveSelf(); }

    const Trackable listener;
    std::vector<std::string> unlocks;
};

TEST_F(LexiconTest, AnIdUnlocksItsFirstLockedEntryOnceAndTheNextCallTheCopyInALaterCategory) {
    EXPECT_FALSE(NewsShown());
    Lexicon::UnlockID("cat", false);
    EXPECT_TRUE(Entry(0, 0).unlocked && Entry(0, 0).unseen);
    EXPECT_FALSE(Entry(1, 0).unlocked);
    EXPECT_TRUE(NewsShown());

    // The first cat is no longer locked, so the search goes on to the one in the second category.
    // The third call finds no locked cat and changes nothing, as do the empty and the unknown id,
    // so the unseen count stays at two.
    Lexicon::UnlockID("cat", false);
    EXPECT_TRUE(Entry(1, 0).unlocked);
    Lexicon::UnlockID("cat", false);
    for (const char* id : {"", "hamster"})
        Lexicon::UnlockID(id, false);
    EXPECT_EQ(Book().CountUnseen(0) + Book().CountUnseen(1), 2);
    // Dog and fox are still locked, so neither category is complete.
    EXPECT_THAT(unlocks, IsEmpty());
}

TEST_F(LexiconTest, ACategoryCompletedInPlayRaisesItsUnlockOnceAndOneWithoutAnIdNever) {
    Lexicon::UnlockID("cat", false);
    // Dog is the last locked animal, so this call completes the category, raises deco_globe and
    // sets the category's own flag.
    Lexicon::UnlockID("dog", false);
    EXPECT_THAT(unlocks, ElementsAre("deco_globe"));
    EXPECT_TRUE(Book().categories[0].unlocked);

    // The first cat is taken, so this opens the second one, and fox then completes that category.
    // With no unlockOnComplete there is nothing to raise, and the category's flag stays false too.
    Lexicon::UnlockID("cat", false);
    Lexicon::UnlockID("fox", false);
    EXPECT_THAT(unlocks, ElementsAre("deco_globe"));
    EXPECT_FALSE(Book().categories[1].unlocked);
}

TEST_F(LexiconTest, ACategoryCompletedWhileTheClinicIsRebuiltRaisesNothing) {
    // With the second argument true, entries open and are marked new as usual, but completing the
    // category neither raises its unlock nor sets its flag.
    Lexicon::UnlockID("cat", true);
    Lexicon::UnlockID("dog", true);
    EXPECT_TRUE(Entry(0, 1).unlocked && Entry(0, 1).unseen);
    EXPECT_THAT(unlocks, IsEmpty());
    EXPECT_FALSE(Book().categories[0].unlocked);
}

TEST_F(LexiconTest, AShownEntryIsCopiedWithItsMarkAndThenCountsAsSeen) {
    int seenChanges = 0;
    Lexicon::OnSeenChanged.Join(&listener, [&] { ++seenChanges; });
    Lexicon::UnlockID("dog", false);

    // The copy still carries the mark that this same call clears in the book, so a caller can draw
    // the entry as new although it already counts as seen.
    const std::optional<LexiconEntryInfo> shown = Book().GetData(0, 1, true);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->unseen && shown->unlocked);
    EXPECT_EQ(shown->locaID, "DOG");
    EXPECT_FALSE(Entry(0, 1).unseen);
    EXPECT_EQ(seenChanges, 1);
    EXPECT_FALSE(NewsShown());

    // Dog is already seen and cat is locked without a mark, so neither call has anything to clear
    // and the event count stays at one.
    Book().SetSeen(0, 1);
    EXPECT_FALSE(Book().GetData(0, 0, true)->unseen);
    EXPECT_EQ(seenChanges, 1);
}

TEST_F(LexiconTest, IndexesOutOfRangeGiveNothingAndChangeNothing) {
    Lexicon::UnlockID("cat", false);
    // Two categories of two entries make 0 and 1 the valid indexes; the pairs lie just below and
    // just above that range. If -1 were bent to 0, cat would lose its mark, which the check after
    // the loop would notice.
    for (const auto& [category, entry] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}}) {
        EXPECT_FALSE(Book().GetData(category, entry, true)) << category << "," << entry;
        Book().SetSeen(category, entry);
    }
    EXPECT_TRUE(Entry(0, 0).unseen);
    EXPECT_EQ(Book().GetNumEntries(2), 0);
    EXPECT_EQ(Book().CountUnseen(-1), 0);
    EXPECT_EQ(Book().GetCategoryLocaID(5), "");
    EXPECT_EQ(Book().GetCategoryLocaID(1), "MORE");
}

TEST_F(LexiconTest, TheRecordKeepsUnlockedUnseenAndGivenCategoriesInOrder) {
    Lexicon::UnlockID("cat", false);
    Lexicon::UnlockID("dog", false);
    Lexicon::UnlockID("fox", false);
    Book().SetSeen(0, 0);

    const auto record = FromXml<LexiconSaveData>(Book().GetSaveData());
    // Entries are recorded by id alone, without their category. Cat was marked seen and drops out
    // of the unseen list. The cat in the category more is still locked, so only animals is
    // recorded as given.
    EXPECT_THAT(record.unlockedEntries, ElementsAre("cat", "dog", "fox"));
    EXPECT_THAT(record.unseenEntries, ElementsAre("dog", "fox"));
    EXPECT_THAT(record.unlockedCategories, ElementsAre("animals"));
    // Pins the XML layout itself, since writing and reading with the same element names would not
    // notice a changed one.
    EXPECT_NE(Book().GetSaveData().find("<unlockedEntries><string>cat</string>"), std::string::npos);
}

TEST_F(LexiconTest, ALoadAddsTheMarksItListsAndClearsANewMarkItDoesNotList) {
    Lexicon::UnlockID("dog", false);
    LexiconSaveData record;
    // Cat stands twice, once for each category that holds one. Hamster has no entry and is passed
    // over.
    record.unlockedEntries = {"dog", "cat", "cat", "hamster"};
    record.unseenEntries = {"cat"};
    record.unlockedCategories = {"more"};
    Book().SetSaveData(ToXml(record), 2);

    EXPECT_TRUE(Entry(0, 1).unlocked);
    // Dog was new before the load, but the record does not list it as unseen, so its mark goes. A
    // single cat in the unseen list marks both entries of that id.
    EXPECT_FALSE(Entry(0, 1).unseen);
    EXPECT_TRUE(Entry(0, 0).unseen && Entry(1, 0).unseen);
    EXPECT_FALSE(Entry(1, 1).unlocked);
    // The category flags follow the record, not the entries: more is given although fox is locked,
    // and animals is not, although both its entries are open.
    EXPECT_TRUE(Book().categories[1].unlocked);
    EXPECT_FALSE(Book().categories[0].unlocked);
    EXPECT_TRUE(NewsShown());
}

TEST_F(LexiconTest, AnEmptyOrUnreadableRecordLeavesTheMarks) {
    Lexicon::UnlockID("cat", false);
    Book().SetSaveData("", 2);
    EXPECT_TRUE(Entry(0, 0).unlocked && Entry(0, 0).unseen);

    LogCapture log;
    // The XML breaks off inside an element, so parsing fails. That must end in one warning, with
    // the marks from before still in place.
    Book().SetSaveData("<LexiconSaveData><unlockedEntries>", 2);
    EXPECT_TRUE(Entry(0, 0).unlocked && Entry(0, 0).unseen);
    ASSERT_EQ(log.warnings.size(), 1U);
    EXPECT_TRUE(log.warnings[0].starts_with("(Lexicon.SetSaveData(): exception: "));
    EXPECT_TRUE(NewsShown());
}

/// The game's own lexicon beside its own diseases.
class GameLexicon : public SceneTest {
protected:
    GameLexicon() : SceneTest(true) { RegisterAllComponents(registry); }
};

// Whatever patient comes and whatever a player can heal or treat in a minigame has a page to unlock.
TEST_F(GameLexicon, EveryLookDiseaseAndTreatmentHasItsEntry) {
    Build("object globals\n  instance diseases/diseases Diseases\n  instance patients/patients Patients\n"
          "  instance lexicon/book Lexicon");
    Step();
    ASSERT_TRUE(Lexicon::instance && Diseases::instance && AnimalFactory::instance);
    LexiconCategory* category = nullptr;
    LexiconEntryInfo* entry = nullptr;
    int looks = 0;
    for (const AnimalTypeInfo& species : AnimalFactory::instance->animalTypeInfos)
        for (const AnimalVariationInfo& look : species.variations) {
            ++looks;
            EXPECT_TRUE(Lexicon::FindID(look.id, category, entry, false)) << look.id;
        }
    // Without a lower bound the loops would also pass on empty data; the counts further down serve
    // the same end.
    EXPECT_GT(looks, 10);
    int diseases = 0;
    for (const std::optional<DiseaseInfo>& disease : Diseases::diseases) {
        // A slot of the table can be empty, and a disabled disease needs no page.
        if (!disease || disease->disabled)
            continue;
        ++diseases;
        EXPECT_TRUE(Lexicon::FindID(disease->lexiconID, category, entry, false)) << disease->editorID;
    }
    int therapies = 0;
    for (const std::optional<Therapy>& therapy : Diseases::therapies) {
        // Waiting is no treatment of its own: no minigame finishes it.
        if (!therapy || therapy->type == TherapyType::wait)
            continue;
        ++therapies;
        // A treatment's page is looked up by the name of its type, so renaming a type means
        // renaming its entry as well. The counter counts therapies, not distinct types.
        EXPECT_TRUE(Lexicon::FindID(std::string(NameOf(therapy->type)), category, entry, false))
            << NameOf(therapy->type);
    }
    EXPECT_GT(diseases, 10);
    EXPECT_GT(therapies, 10);
}

// And every decoration that can stand in the clinic or its garden.
TEST_F(GameLexicon, EveryDecorationHasItsEntry) {
    Build("object globals\n  instance clinic/clinic Clinic\n  instance lexicon/book Lexicon");
    Step();
    ASSERT_TRUE(Lexicon::instance && DecoManager::instance);
    LexiconCategory* category = nullptr;
    LexiconEntryInfo* entry = nullptr;
    int pieces = 0;
    for (const DecoInfo& deco : DecoManager::instance->decos) {
        if (deco.decoClass != DecoInfo::DecoClass::decoIndoor && deco.decoClass != DecoInfo::DecoClass::decoOutdoor)
            continue;
        for (const DecoVariationInfo& variation : deco.variations) {
            // The first level's template, named after the store id.
            const Asset<Template> made =
                Asset<Template>::Find(DecoManager::instance->folder + "/" + variation.storeID + "_01");
            // A missing template ends the test here, because the next line goes through the
            // pointer.
            ASSERT_TRUE(made) << variation.storeID;
            // The entry id sits on a component inside the template, so a piece has to be made to
            // read it. The id is copied before Destroy, since the component goes with its object.
            Object& piece = made->Instantiate();
            const std::string id = piece.Require<DecoObject>().lexiconID;
            piece.Destroy();
            ++pieces;
            EXPECT_TRUE(Lexicon::FindID(id, category, entry, false)) << variation.storeID << " as " << id;
        }
    }
    EXPECT_GT(pieces, 10);
}

} // namespace
} // namespace vetora
