/*
 * Checks that a save can go wrong at any system call without costing the player the last good
 * state. FilePreferences does its file work through a Disk; FaultyDisk lets a given number of
 * calls succeed and then fails or kills the process. The tests raise that number from 0 until a
 * save gets through, and after each fault load the file afresh. SavedGame prepares the folder,
 * with its current file either whole or damaged.
 */
#include "device/desktop/FilePreferences.h"
#include "engine/base/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

namespace vetora::device {
namespace {

// A failure returns to the caller, which can clean up and report it; a kill ends the process on
// the spot, with no destructor run.
enum class Fault { failure, kill };

/// Goes wrong at one of its system calls, and writes in small pieces so that this can be in mid-file.
class FaultyDisk final : public Disk {
public:
    FaultyDisk(Fault fault, int goodCalls) : fault(fault), goodCalls(goodCalls) {}

    bool HasStruck() const { return goodCalls < 0; }

private:
    // Strikes exactly once. With goodCalls at 2, two calls pass, the third finds 0 and strikes,
    // and the count goes to -1. Later calls find a negative number and pass, so a second save on
    // the same disk can succeed.
    bool Strikes() {
        if (goodCalls-- != 0)
            return false;
        if (fault == Fault::kill)
            raise(SIGKILL);
        errno = ENOSPC;
        return true;
    }

    int Open(const std::string& path, int flags) override { return Strikes() ? -1 : Disk::Open(path, flags); }
    ssize_t Write(int file, std::string_view bytes) override {
        // Like the system call, this may write less than it was given, so the caller has to go on
        // with the rest.
        return Strikes() ? -1 : Disk::Write(file, bytes.substr(0, 16));
    }
    int Sync(int file) override { return Strikes() ? -1 : Disk::Sync(file); }
    int Rename(const std::string& from, const std::string& to) override {
        return Strikes() ? -1 : Disk::Rename(from, to);
    }

    Fault fault;
    int goodCalls;
};

/// A folder whose last good state is "old".
struct SavedGame {
    explicit SavedGame(bool currentIsDamaged) {
        for (const char* state : {"older", "old"})
            Save(state, disk);
        // The third save makes "old" the previous file and "lost" the current one. Overwriting the
        // latter leaves "old" as the last good state, just as in the undamaged case.
        if (currentIsDamaged) {
            Save("lost", disk);
            WriteFile(path, "rubbish");
        }
    }

    void Save(const char* state, Disk& through) const {
        FilePreferences preferences(path, through);
        preferences.SetString("state", state);
        preferences.Save();
    }
    // Reads through a new object, so the answer comes from the disk and not from memory.
    std::string Load() { return FilePreferences(path, disk).GetString("state"); }

    TempFolder folder;
    std::string path = folder / "preferences";
    Disk disk;
};

TEST(Preferences, KeepAnyBytesAndTheirTypesAcrossRuns) {
    SavedGame game(false);
    // Holds what could upset a text format: separators, line breaks, sequences that look like
    // escapes already, and a byte that is not UTF-8. The zero byte is added by itself because the
    // literal would end there.
    const std::string awkward = std::string("a\tb\n%0A%25\r\xff") + '\0';
    {
        FilePreferences preferences(game.path, game.disk);
        preferences.SetString(awkward, awkward);
        preferences.SetString("empty", "");
        preferences.SetInt("zero", 0);
        preferences.SetInt("number", -7);
        preferences.Save();
        // Deleted after a first save, so the key must also vanish from the file.
        preferences.DeleteKey("state");
        preferences.Save();
    }
    const FilePreferences loaded(game.path, game.disk);
    EXPECT_EQ(loaded.GetString(awkward), awkward);
    EXPECT_EQ(loaded.GetString("empty", "fallback"), "");
    EXPECT_EQ(loaded.GetInt("zero", 1), 0);
    EXPECT_EQ(loaded.GetInt("number"), -7);
    EXPECT_EQ(loaded.GetString("number", "fallback"), "fallback");
    EXPECT_FALSE(loaded.HasKey("state"));
}

TEST(Preferences, FallBackToThePreviousFileWhereverTheCurrentOneIsDamaged) {
    LogCapture log;
    SavedGame game(false);
    const std::string good = ReadFile(game.path);
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        flipped[at] ^= 1;
        // Each position is tried with one bit flipped and with the file cut off there, from an
        // empty file up to one that lacks its last byte. That makes two loads and two warnings for
        // each byte.
        for (const std::string& damaged : {flipped, good.substr(0, at)}) {
            WriteFile(game.path, damaged);
            ASSERT_EQ(game.Load(), "older") << damaged;
        }
    }
    EXPECT_EQ(log.warnings.size(), 2 * good.size());
}

TEST(Preferences, SurviveAFailedWriteAtEveryPoint) {
    for (const bool damaged : {false, true}) {
        for (int goodCalls = 0;; ++goodCalls) {
            SCOPED_TRACE(testing::Message() << "damaged " << damaged << ", call " << goodCalls);
            LogCapture log;
            SavedGame game(damaged);
            FaultyDisk disk(Fault::failure, goodCalls);
            FilePreferences preferences(game.path, disk);
            preferences.SetString("state", "new");
            preferences.Save();
            if (!disk.HasStruck()) {
                // The save got through, so all its calls have been struck in turn. The lower bound
                // guards against a loop that ends early because the calls bypass the disk.
                EXPECT_GE(goodCalls, 8);
                break;
            }
            EXPECT_EQ(log.errors.size(), 1U);
            EXPECT_THAT(game.Load(), testing::AnyOf("old", "new"));
            // The change must still count as unsaved after the failure, or this second save would
            // have nothing to write.
            preferences.Save();
            EXPECT_EQ(game.Load(), "new");
        }
    }
}

TEST(Preferences, SurviveAKillAtEveryPoint) {
    LogCapture log;
    for (const bool damaged : {false, true}) {
        for (int goodCalls = 0;; ++goodCalls) {
            SCOPED_TRACE(testing::Message() << "damaged " << damaged << ", call " << goodCalls);
            SavedGame game(damaged);
            // The kill must hit a child process, while the parent lives on to inspect the folder.
            const pid_t writer = fork();
            ASSERT_GE(writer, 0);
            if (writer == 0) {
                FaultyDisk disk(Fault::kill, goodCalls);
                game.Save("new", disk);
                // Leaves at once, so the child neither runs on through the test nor destroys the
                // game whose folder the parent reads next.
                _exit(0);
            }
            int status = 0;
            waitpid(writer, &status, 0);
            if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
                EXPECT_GE(goodCalls, 8);
                EXPECT_EQ(game.Load(), "new");
                break;
            }
            EXPECT_THAT(game.Load(), testing::AnyOf("old", "new"));
            // What the interrupted save left behind must not get in the way of the next one.
            game.Save("later", game.disk);
            EXPECT_EQ(game.Load(), "later");
        }
    }
}

} // namespace
} // namespace vetora::device
