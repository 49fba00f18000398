/*
 * Gives the session tests a small game whose singletons, analytics, preferences and clock write
 * down or control what the tests need to see. A test builds a scene with BuildGame, drives the
 * static Game functions and then reads the logs through helpers that empty them. The call log is
 * shared by all keepers, which makes the order across singletons visible.
 */
#pragma once

#include "core/session/Game.h"
#include "device/Analytics.h"
#include "device/Preferences.h"
#include "device/VirtualClock.h"
#include "engine/base/XmlRecord.h"
#include "support/SceneTest.h"

#include <string>
#include <utility>
#include <vector>

namespace vetora {

// The defaults are what a test sees after an empty record or a reset: count 0 and note "new".
struct KeeperSaveData {
    int count = 0;
    std::string note = "new";
    VETORA_RECORD(KeeperSaveData, count, note)
};

/// A saved singleton that writes down what it is asked.
class Keeper final : public IGlobal {
public:
    static inline std::vector<std::string> calls;

    KeeperSaveData record;

    void Init() override { calls.push_back(Name() + " Init"); }
    void SetSaveData(const std::string& data, int version) override {
        // Logged before the text is parsed, so a record that cannot be read still leaves its line.
        calls.push_back(Name() + " SetSaveData " + std::to_string(version) + (data.empty() ? " empty" : ""));
        // Parsing runs inside the callback, where ReadSaveData can turn an exception into a logged
        // warning; Fragile in the save tests shows what happens without that.
        ReadSaveData(data, [this](const std::string& text) { record = FromXml<KeeperSaveData>(text); });
    }
    void SetSaveDataFinished() override { calls.push_back(Name() + " Finished"); }
    std::string GetSaveData() override {
        return WriteSaveData([this] { return ToXml(record); });
    }
    void InitSaveGame() override { record = {}; }

private:
    std::string Name() const { return GetObject().Name(); }
};

/// Remembers the events and counts the flushes of the preferences.
struct SessionDevice {
    struct Events final : device::Analytics {
        void Send(std::string_view name, const Parameters& parameters) override {
            std::string line(name);
            // Gives one line for an event, such as "buy_item_food currency=ingame phase=spring".
            for (const auto& [key, value] : parameters)
                line.append(" ").append(key).append("=").append(value);
            sent.push_back(line);
        }
        std::vector<std::string> sent;
    };
    struct Stored final : device::Preferences {
        // Counts flushes alone; setting a value does not come through here.
        void Store() override { ++flushes; }
        int flushes = 0;
    };

    Events analytics;
    Stored preferences;
    device::VirtualClock clock{DateTime(2026, 5, 4, 10, 0, 0)};
};

class SessionTest : public SceneTest, protected SessionDevice {
protected:
    static constexpr const char* scene = R"(
        object game
          Game globalObject=Globals
          object Globals
            object Player
              Keeper id=playerData
            object Quests
              Keeper id=quests
            object Loose
              Keeper
            object Report
              Keeper id=report
    )";

    SessionTest() {
        registry.Add<Game>("Game");
        registry.Add<Keeper>("Keeper");
        // The log is static and would otherwise carry the calls of an earlier test into this one.
        Keeper::calls.clear();
    }

    void BuildGame(std::string_view text = scene) {
        game = &Build(text);
        Step();
    }

    // Needs a built scene with a Globals object below its root, and a Keeper on the named child.
    Keeper& Get(std::string_view name) const { return game->Find("Globals/" + std::string(name))->Require<Keeper>(); }
    /// The calls since the last time.
    static std::vector<std::string> Calls() { return std::exchange(Keeper::calls, {}); }
    std::vector<std::string> Sent() { return std::exchange(analytics.sent, {}); }
    /// Whether the game has saved since the last time.
    bool Saved() {
        // The clock stands still between calls, so equal times mean a save since the last move.
        // Moving it on keeps that save from counting twice: a save at 10:00:00 gives true, the
        // clock goes to 10:00:02, and the next call gives false.
        const bool saved = Game::lastSaveTime == clock.Now();
        clock.Advance(TimeSpan::FromSeconds(2));
        return saved;
    }

    Object* game = nullptr;
};

} // namespace vetora
