#pragma once

#include "app/Program.h"
#include "engine/base/Log.h"
#include "engine/content/Node.h"

namespace vetora {

/// Starts the game on a virtual clock and carries out the steps of a script. See docs/playtest.md.
class Player {
public:
    /// Takes no screenshots if `shotFolder` is empty.
    Player(const Program::Settings& settings, std::string shotFolder);

    /// Throws `ContentError` if the step fails, or if meanwhile an error was logged or a text was missing.
    void Perform(const Node& step);
    /// Quits the game, which may fail in the same way.
    void Quit();
    DateTime Now() const;
    /// Lets each frame last as long as the game asks, as on a device, rather than always the shortest time a device
    /// gives: the game then slows down where it is left alone, and takes fewer frames to wait.
    void FollowFrameRate() { followsFrameRate = true; }

private:
    void Tap(const Node& step);
    void Drag(const Node& step);
    void Circle(const Node& step);
    void Pinch(const Node& step);
    void Wheel(const Node& step);
    void Back(const Node& step);
    void Wait(const Node& step);
    void Expect(const Node& step);
    void Allow(const Node& step);
    void Screenshot(const Node& step);
    void SetClock(const Node& step);
    void Pause(const Node& step);
    void Link(const Node& step);
    /// Quits the game before the run ends, so that what it leaves behind can be claimed.
    void QuitGame(const Node& step);
    /// Writes a stored preference, as a damaged or an old save would have it.
    void Store(const Node& step);
    void Setting(const Node& step);

    /// Presses, follows `path` from 0 to 1 over the step's time, and lifts: one finger for each point of the path.
    void Stroke(const Node& step, const std::function<std::vector<Vec2>(float)>& path);
    void StepFrames(int count);
    /// At least one frame.
    void StepFor(float seconds);
    float FrameTime() const;
    void RequireNoErrors() const;

    std::string shotFolder;
    std::string dataFolder;
    /// The clock when the game quit before the run ended.
    DateTime quitTime;
    std::vector<std::string> logged;
    std::vector<std::string> errors;
    std::vector<std::string> allowedErrors;
    Log::Sink sink;
    std::optional<Program> program;
    bool followsFrameRate = false;
};

} // namespace vetora
