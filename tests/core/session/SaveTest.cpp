/*
 * Checks how the game turns its singletons into one stored document and back, over sessions of
 * start, change, save and stop. The document is a list of 19 texts in which the position is the
 * slot, here 1 for Player, 5 for Quests and 18 for Report, and a filled text is a record in XML of
 * its own. Tests put a document into the preferences after the game is built and before
 * StartPlaying, which is when it is read. Damage to the whole document and to a single record is
 * checked for what survives it.
 */
#include "core/session/SaveDocument.h"
#include "core/session/SessionTest.h"
#include "device/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class SaveTest : public SessionTest {
protected:
    SaveTest() { BuildGame(); }

    // Version 2 is what the game writes and loads; a test passes 1 to get a document that the game
    // does not load.
    void StoreDocument(const std::string& text, int version = 2) {
        preferences.SetString("save_data", text);
        preferences.SetInt("save_version", version);
    }
    std::string Stored() const { return preferences.GetString("save_data"); }
    // The position in the list is the slot, so a record for Player comes second, after an empty
    // text for slot 0.
    static std::string Document(const std::vector<std::string>& records) { return ToXml(records); }
    /// A whole session: start, take part, stop.
    void Play(int playerCount, int questCount) {
        // The counts are set after the start because starting fills the records with loaded or
        // default values.
        Game::StartPlaying(false);
        Get("Player").record.count = playerCount;
        Get("Quests").record.count = questCount;
        Game::StopPlaying(true);
    }
};

// Init follows the order of the scene and includes Loose, which has no id. Three filled slots for
// four singletons prove that Loose got none.
TEST_F(SaveTest, SingletonsAreInitialisedOnceAndOnlyThoseWithAnIdGetASlot) {
    EXPECT_THAT(Calls(), ElementsAre("Player Init", "Quests Init", "Loose Init", "Report Init"));
    EXPECT_EQ(Game::globals[1], &Get("Player"));
    EXPECT_EQ(Game::globals[5], &Get("Quests"));
    EXPECT_EQ(Game::globals[18], &Get("Report"));
    EXPECT_EQ(std::ranges::count_if(Game::globals, [](const auto& slot) { return bool(slot); }), 3);
}

TEST_F(SaveTest, ASecondSingletonForASlotIsRefusedAndNotInitialised) {
    Object& extra = Object::Create("Extra");
    Keeper& second = extra.Add<Keeper>();
    second.id = GlobalID::quests;
    Calls();
    const LogCapture log;
    // Handed over directly, since the scene's own singletons were taken in during the build. The
    // newcomer is turned away before its Init, and the slot keeps its first owner.
    Game::InitGlobals(std::vector<IGlobal*>{&second});
    EXPECT_THAT(log.errors, ElementsAre("Game.InitGlobals(): quests already set!"));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Game::globals[5], &Get("Quests"));
}

TEST_F(SaveTest, AFirstStartIsANewGameThatStoresNothingUntilASave) {
    Calls();
    Game::StartPlaying(false);
    // Without a stored version the singletons get -1 and an empty text. No Finished follows, in
    // contrast to the load of a document with the current version.
    EXPECT_THAT(Calls(), ElementsAre("Player SetSaveData -1 empty", "Quests SetSaveData -1 empty",
                                     "Report SetSaveData -1 empty"));
    EXPECT_TRUE(Game::isPlaying);
    EXPECT_FALSE(preferences.HasKey("save_data"));
    EXPECT_FALSE(preferences.HasKey("save_version"));
    EXPECT_EQ(preferences.flushes, 0);
}

TEST_F(SaveTest, TheDocumentIsAnArrayOfEverySlotWithItsVersion) {
    Play(7, 3);
    const std::string text = Stored();
    EXPECT_THAT(text, StartsWith(R"(<?xml version="1.0" encoding="utf-8"?>)"));
    EXPECT_THAT(text, HasSubstr(R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"));
    const auto records = FromXml<std::vector<std::string>>(text);
    // Slots without a singleton are written as empty texts, which keeps position and slot number
    // equal. The highest slot in use is 18, hence 19 texts.
    ASSERT_EQ(records.size(), 19U);
    EXPECT_EQ(FromXml<KeeperSaveData>(records[1]).count, 7);
    EXPECT_EQ(FromXml<KeeperSaveData>(records[5]).count, 3);
    EXPECT_EQ(records[0], "");
    EXPECT_EQ(records[2], "");
    EXPECT_EQ(preferences.GetInt("save_version"), 2);
}

TEST_F(SaveTest, AStoppedSessionIsResetAndTheNextOneResumesIt) {
    Play(7, 3);
    // The stop saves before it clears the records, so the 7 that returns below comes from the
    // document and not from memory.
    EXPECT_EQ(Get("Player").record.count, 0);
    EXPECT_FALSE(Game::isPlaying);
    Calls();

    Game::StartPlaying(false);
    // All records are handed out before the first Finished, so a singleton can count on the others
    // having their data by then.
    EXPECT_THAT(Calls(), ElementsAre("Player SetSaveData 2", "Quests SetSaveData 2", "Report SetSaveData 2",
                                     "Player Finished", "Quests Finished", "Report Finished"));
    EXPECT_EQ(Get("Player").record.count, 7);
    EXPECT_EQ(Get("Quests").record.count, 3);

    Game::StopPlaying(true);
    // The reset at a stop hands out version 0, which tells it apart from a first start with its
    // -1.
    EXPECT_THAT(Calls(),
                ElementsAre("Player SetSaveData 0 empty", "Quests SetSaveData 0 empty", "Report SetSaveData 0 empty"));
}

// Save does nothing before the first session or after a stopped one. Otherwise the 99, or the
// records cleared by the stop, would replace the saved session.
TEST_F(SaveTest, NothingIsSavedOutsideASession) {
    Game::Save(true);
    EXPECT_FALSE(preferences.HasKey("save_data"));
    Play(1, 1);
    const std::string text = Stored();
    const int flushes = preferences.flushes;
    Get("Player").record.count = 99;
    Game::Save(true);
    EXPECT_EQ(Stored(), text);
    EXPECT_EQ(preferences.flushes, flushes);
}

// An old document is not converted: the singletons learn its version, 1, but get an empty text.
// The document stays in the preferences until the stop saves over it, and the version becomes 2
// along with it.
TEST_F(SaveTest, AnOlderVersionIsANewGameAndItsDocumentStaysUntilTheNextSave) {
    const std::string old = Document({"", ToXml(KeeperSaveData{5, "old"})});
    StoreDocument(old, 1);
    Calls();
    Game::StartPlaying(false);
    EXPECT_THAT(Calls(),
                ElementsAre("Player SetSaveData 1 empty", "Quests SetSaveData 1 empty", "Report SetSaveData 1 empty"));
    EXPECT_EQ(Get("Player").record.count, 0);
    EXPECT_EQ(Stored(), old);
    Game::StopPlaying(true);
    EXPECT_NE(Stored(), old);
    EXPECT_EQ(preferences.GetInt("save_version"), 2);
}

TEST_F(SaveTest, ShortDocumentsAndNilElementsGiveTheEmptyRecord) {
    // Six elements for 19 slots: Quests in slot 5 meets a nil element and Report in slot 18 lies
    // past the end, so both get the empty text. Player's record has no note and keeps the default.
    // None of this counts as damage, so no copy is set aside.
    StoreDocument(R"(<?xml version="1.0"?>
        <ArrayOfString xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
          <string />
          <string>&lt;KeeperSaveData&gt;&lt;count&gt;4&lt;/count&gt;&lt;/KeeperSaveData&gt;</string>
          <string xsi:nil="true" /><string /><string /><string xsi:nil="true" />
        </ArrayOfString>)");
    Calls();
    Game::StartPlaying(false);
    EXPECT_THAT(Calls(), ElementsAre("Player SetSaveData 2", "Quests SetSaveData 2 empty", "Report SetSaveData 2 empty",
                                     "Player Finished", "Quests Finished", "Report Finished"));
    EXPECT_EQ(Get("Player").record.count, 4);
    EXPECT_EQ(Get("Player").record.note, "new");
    EXPECT_FALSE(preferences.HasKey("save_data_damaged"));
}

TEST_F(SaveTest, AnUnreadableDocumentIsKeptAsideAndEverySlotStartsNew) {
    // Leaves an 8 in the Quests record with no session running and without a regular stop. The 0
    // expected later must then come from the failed load itself.
    Game::StartPlaying(false);
    Get("Quests").record.count = 8;
    Game::ResetScene();
    Get("Quests").record.count = 8;
    Game::isPlaying = false;
    const std::string damaged = "<ArrayOfString><string>half a save";
    StoreDocument(damaged);
    Calls();
    const LogCapture log;

    Game::StartPlaying(false);
    ASSERT_EQ(log.warnings.size(), 1U);
    EXPECT_THAT(log.warnings[0], StartsWith("Game.Load(): exception: "));
    // The version is the current one, so Finished is called here although no singleton got any
    // data.
    EXPECT_THAT(Calls(),
                ElementsAre("Player SetSaveData 2 empty", "Quests SetSaveData 2 empty", "Report SetSaveData 2 empty",
                            "Player Finished", "Quests Finished", "Report Finished"));
    EXPECT_EQ(Get("Quests").record.count, 0);
    // The damaged text is copied before it is replaced, because the failed load stores a readable
    // document at once: save_data has 19 texts again without a call of Save in this test.
    EXPECT_EQ(preferences.GetString("save_data_damaged"), damaged);
    EXPECT_EQ(FromXml<std::vector<std::string>>(Stored()).size(), 19U);
}

TEST_F(SaveTest, AnUnreadableRecordStartsOnlyItsSingletonAfreshAndTheDocumentIsKept) {
    // The document as a whole can be read; only the text in slot 5 is broken. The warning
    // therefore comes from the singleton and not from Game.Load, and Player keeps its 6. The copy
    // set aside is still the whole document.
    const std::string text = Document({"", ToXml(KeeperSaveData{6, "kept"}), "", "", "", "<Quest"});
    StoreDocument(text);
    const LogCapture log;
    Game::StartPlaying(false);
    ASSERT_EQ(log.warnings.size(), 1U);
    EXPECT_THAT(log.warnings[0], StartsWith("Keeper.SetSaveData(): exception: "));
    EXPECT_EQ(Get("Player").record.count, 6);
    EXPECT_EQ(Get("Quests").record.note, "new");
    EXPECT_EQ(preferences.GetString("save_data_damaged"), text);
}

TEST_F(SaveTest, ARecordThatCannotBeWrittenKeepsTheStoredOne) {
    Play(7, 3);
    Game::StartPlaying(false);
    Get("Player").record.count = 8;
    // XML 1.0 does not allow this control character, so writing the record fails. The space after
    // \x01 also ends the escape; a letter c right behind it would be read as another hex digit.
    Get("Quests").record.note = "control \x01 character";
    const LogCapture log;
    Game::Save(true);
    ASSERT_EQ(log.errors.size(), 1U);
    EXPECT_THAT(log.errors[0], StartsWith("Keeper.GetSaveData(): exception: "));

    // Slots are saved one by one: Player's new 8 is stored, while Quests falls back to the text
    // from the earlier session, with count 3 and note "new".
    const auto records = FromXml<std::vector<std::string>>(Stored());
    EXPECT_EQ(FromXml<KeeperSaveData>(records[1]).count, 8);
    EXPECT_EQ(FromXml<KeeperSaveData>(records[5]).count, 3);
    EXPECT_EQ(FromXml<KeeperSaveData>(records[5]).note, "new");
}

TEST_F(SaveTest, CurrencyChangesFlushAtMostOnceASecond) {
    Game::StartPlaying(false);
    Game::Save(true);
    const int flushes = preferences.flushes;
    Game::OnCurrenciesUpdated(10, 0, false);
    EXPECT_EQ(preferences.flushes, flushes);
    Get("Player").record.count = 1;
    // Writing and flushing are separate: the new count is in the preferences at once, but the last
    // flush is less than a second old, so none follows.
    Game::OnCurrenciesUpdated(10, 0, true);
    EXPECT_EQ(preferences.flushes, flushes);
    EXPECT_EQ(FromXml<KeeperSaveData>(FromXml<std::vector<std::string>>(Stored())[1]).count, 1);

    // The clock stands still unless moved. After 1.5 seconds the next change flushes, and the one
    // right after it is held back again.
    clock.Advance(TimeSpan::FromSeconds(1.5));
    Game::OnCurrenciesUpdated(20, 0, true);
    EXPECT_EQ(preferences.flushes, flushes + 1);
    Game::OnCurrenciesUpdated(30, 0, true);
    EXPECT_EQ(preferences.flushes, flushes + 1);
}

/// A singleton that lets a broken record escape, as one that skips the record pattern would.
class Fragile final : public IGlobal {
public:
    void Init() override {}
    void SetSaveData(const std::string& data, int /*version*/) override {
        // An empty text passes, so a new game and a reset work; only a filled record throws.
        if (!data.empty())
            throw XmlError("unexpected end of record");
    }
};

// Uses SessionTest itself because SaveTest would already have built its own scene.
TEST_F(SessionTest, ASingletonThatFailsToLoadLeavesTheLaterSlotsTheEmptyRecord) {
    registry.Add<Fragile>("Fragile");
    BuildGame(R"(
        object game
          Game globalObject=Globals
          object Globals
            object Player
              Keeper id=playerData
            Fragile id=quests
            object Report
              Keeper id=report
    )");
    // All 19 slots hold a count of 3. Loading goes by slot, so Player in 1 gets its record, the
    // exception comes at 5, and Report in 18 is given the empty text although its record is
    // intact. Finished is still called for both keepers.
    const std::string text = ToXml(std::vector<std::string>(19, ToXml(KeeperSaveData{3, "saved"})));
    preferences.SetString("save_data", text);
    preferences.SetInt("save_version", 2);
    Calls();
    const LogCapture log;
    Game::StartPlaying(false);
    EXPECT_THAT(log.warnings, ElementsAre("Game.Load(): exception: unexpected end of record"));
    EXPECT_THAT(Calls(), ElementsAre("Player SetSaveData 2", "Report SetSaveData 2 empty", "Player Finished",
                                     "Report Finished"));
    EXPECT_EQ(Get("Player").record.count, 3);
    EXPECT_EQ(preferences.GetString("save_data_damaged"), text);
}

class SaveInFilesTest : public SessionTest {
protected:
    SaveInFilesTest() {
        // Members are constructed before this body runs, so the game is built while development
        // mode is already on.
        BuildGame(R"(
            object game
              Game globalObject=Globals saveToFile=true
              object Globals
                object Player
                  Keeper id=playerData
        )");
    }

    Application development{true};
    const TempFolder temp;
    // Declared after temp because it is built from that folder's path.
    const device::Files files{temp.Path()};
};

TEST_F(SaveInFilesTest, ADevelopmentRunKeepsTheDocumentInFilesThatItReadsBack) {
    Game::StartPlaying(false);
    Get("Player").record.count = 12;
    Game::StopPlaying(true);
    EXPECT_EQ(files.Read("Savegames/version.txt"), "2");
    EXPECT_THAT(files.Read("Savegames/data.txt").value_or(""), HasSubstr("&lt;count&gt;12&lt;/count&gt;"));
    EXPECT_FALSE(preferences.HasKey("save_data"));

    Game::StartPlaying(false);
    EXPECT_EQ(Get("Player").record.count, 12);
    Game::StopPlaying(true);

    // This is not a number, so it cannot count as version 2. The document beside it still holds 12
    // but is not loaded, and the count starts at 0.
    files.Write("Savegames/version.txt", "two");
    Game::StartPlaying(false);
    EXPECT_EQ(Get("Player").record.count, 0);
}

TEST_F(SaveInFilesTest, ADocumentThatCannotBeWrittenIsLoggedAndItsVersionAndTimeAreStillStored) {
    // A folder in the place of the document makes writing it fail, while version.txt next to it
    // can still be written.
    std::filesystem::create_directories(temp / "Savegames/data.txt");
    Game::StartPlaying(false);
    const LogCapture log;
    Game::Save(false);
    ASSERT_EQ(log.errors.size(), 1U);
    EXPECT_THAT(log.errors[0], StartsWith("Game.Save(): exception: "));
    EXPECT_EQ(files.Read("Savegames/version.txt"), "2");
    // The time is recorded despite the failure, so lastSaveTime tells of an attempt and not of a
    // stored document.
    EXPECT_EQ(Game::lastSaveTime, clock.Now());
}

} // namespace
} // namespace vetora
