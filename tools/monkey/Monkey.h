#pragma once

#include "engine/content/Expander.h"
#include "monkey/Run.h"
#include "playtest/Player.h"

namespace vetora::monkey {

/// Something on the screen that a finger could reach, and where.
struct Touchable {
    const Object* object = nullptr;
    Vec2 point;
};

/// Plays one run of the game at random, as a child would who taps whatever catches the eye, and checks after every
/// step that the game holds up: nothing logged as an error, no balance below zero, and no screen it cannot leave.
class Monkey {
public:
    /// After this many steps away from the clinic and the start menu, the back key has to lead there.
    static constexpr std::int64_t stepsAway = 300;
    static constexpr int backKeysHome = 20;

    Monkey(Run& run, Program::Settings settings);

    /// Until the run ends, as `run.end` says.
    void Play();
    /// One step; false once the run has ended.
    bool Step();
    /// Pressing the back key until the game is back home; false if it never gets there.
    bool GoHome();
    bool IsHome() const;
    /// In the start menu, or in a treatment.
    static bool IsDeep();
    /// In a patient's room, chart or treatment game.
    static bool IsInTreatment();
    /// From the start menu into the clinic, which loads the stored game.
    void EnterClinic();
    /// A step in the notation of the playthroughs, noted in the trail.
    void Perform(const std::string& line);
    /// What the interface shows, for a failure.
    static std::string Describe();
    Player& GetPlayer() { return player; }

private:
    void Touch();
    void Drag();
    /// One at random of those that no other control in front takes the touch from.
    std::optional<Touchable> PickUncovered(std::vector<Touchable> controls);
    void JumpClock();
    void Resize();
    void Check();
    static bool IsReachable(const std::string& path);
    Vec2 RandomPoint();
    float Chance() { return run.dice.Range(0.F, 1.F); }
    template <class T>
    const T& Pick(const std::vector<T>& among) {
        return among[static_cast<std::size_t>(run.dice.Range(0, static_cast<int>(among.size())))];
    }

    Run& run;
    Expander expander;
    Player player;
};

} // namespace vetora::monkey
