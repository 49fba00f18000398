/*
 * Carries out script steps on a running game by feeding it input and stepping its frames on a
 * virtual clock. `Perform` looks up the handler by keyword; most handlers act and then go through
 * `StepFrames`, so that the game has reacted before the next step. The log sink collects warnings
 * and errors all the while, and after each step `Perform` fails if there is an error that wasn't
 * allowed or a visible text that is missing. Targets named in a step are turned into screen points
 * by `Sight`. Once the game has quit, only claims that don't need it can still be made.
 */
#include "playtest/Player.h"

#include "device/DeepLinks.h"
#include "device/Files.h"
#include "device/Preferences.h"
#include "device/VirtualClock.h"
#include "engine/base/Files.h"
#include "playtest/Claim.h"
#include "playtest/Sight.h"

#include <algorithm>

namespace vetora {
namespace {

constexpr float frameTime = 1.F / Application::highestFrameRate;
constexpr std::string_view missingText = "UNKNOWN_LOCA_";

// Rounds to whole frames but gives at least one: at 60 frames a second, 0.05 seconds are 3 frames
// and 0 seconds are 1.
int FramesIn(float seconds, float frame = frameTime) {
    return std::max(1, RoundToInt(seconds / frame));
}

// A comma marks a target as coordinates, so an object with a comma in its name can't be aimed at
// by that name.
bool IsPoint(const std::string& target) {
    return target.find(',') != std::string::npos;
}

Vec2 TouchPoint(const std::string& target) {
    if (!IsPoint(target))
        return Sight::Reach(target);
    const Vec2 point = TextForm<Vec2>::Parse(target);
    if (!Screen::Area().Contains(point))
        throw std::runtime_error(target + " is off screen");
    return point;
}

/// Unlike the place where a finger comes down, the place where it ends up need not take input.
Vec2 EndPoint(const std::string& target) {
    if (IsPoint(target))
        return TouchPoint(target);
    const Object* object = Sight::FindVisible(target);
    if (!object)
        throw std::runtime_error(target + " is not visible");
    return Sight::PointOf(*object);
}

} // namespace

// The sink captures `this`, so a `Player` must stay where it was made. Information is printed but
// not kept for claims. Errors aren't printed here, as they come back in the exception of
// `RequireNoErrors`; an allowed one therefore stays out of the output.
Player::Player(const Program::Settings& settings, std::string shotFolder)
    : shotFolder(std::move(shotFolder)), dataFolder(settings.device.dataFolder),
      sink([this](LogLevel level, std::string_view text) {
          if (level != LogLevel::information)
              logged.emplace_back(text);
          if (level == LogLevel::error)
              errors.emplace_back(text);
          else
              Log::Print(level, text);
      }) {
    // Made after the sink, so that what is logged while the game starts is collected. These errors
    // are first judged after the first step, which lets an `allow` at the top of the script cover
    // them.
    program.emplace(settings);
    StepFrames(1);
}

void Player::Perform(const Node& step) try {
    static const std::map<std::string_view, void (Player::*)(const Node&)> steps{
        {"tap", &Player::Tap},        {"drag", &Player::Drag},     {"circle", &Player::Circle},
        {"pinch", &Player::Pinch},    {"wheel", &Player::Wheel},   {"back", &Player::Back},
        {"wait", &Player::Wait},      {"expect", &Player::Expect}, {"allow", &Player::Allow},
        {"clock", &Player::SetClock}, {"pause", &Player::Pause},   {"screenshot", &Player::Screenshot},
        {"link", &Player::Link},      {"store", &Player::Store},   {"setting", &Player::Setting},
        {"quit", &Player::QuitGame},
    };
    const auto found = steps.find(step.keyword);
    if (found == steps.end())
        step.Fail("there is no step \"" + step.keyword + "\"");
    if (!program && !(step.keyword == "expect" && HoldsWithoutGame(step, 0)))
        step.Fail("the game has quit");
    (this->*found->second)(step);

    // Checked even if the handler itself succeeded, since an error may have been logged in one of
    // the frames it stepped.
    RequireNoErrors();
    if (!program)
        return;
    for (const std::string& text : Sight::VisibleTexts())
        if (text.find(missingText) != std::string::npos)
            step.Fail("a text is missing: " + text);
} catch (const ContentError&) {
    throw;
} catch (const std::exception& failure) {
    step.Fail(failure.what());
}

// The errors are checked after the reset, so that those logged while the game shuts down count as
// well. A second call, as at the end of a run whose script has quit, has nothing left to reset.
void Player::Quit() {
    program.reset();
    RequireNoErrors();
}

DateTime Player::Now() const {
    return program ? device::Clock::Get().Now() : quitTime;
}

void Player::QuitGame(const Node& step) {
    step.AllowOnly({});
    // Read while there is still a program, because `Now` returns this very field afterwards.
    quitTime = Now();
    Quit();
}

void Player::Tap(const Node& step) {
    step.AllowOnly({"seconds"});
    const Vec2 point = TouchPoint(step.Value(0));
    Stroke(step, [&](float) { return std::vector{point}; });
}

void Player::Drag(const Node& step) {
    step.AllowOnly({"to", "by", "seconds"});
    const Vec2 from = TouchPoint(step.Value(0));
    // `by` wins if both are given. Its end isn't checked against the screen, so a drag may run off
    // the edge.
    const Vec2 to = step.Find("by") ? from + step.Get<Vec2>("by") : EndPoint(step.Get("to"));
    Stroke(step, [&](float t) { return std::vector{Lerp(from, to, t)}; });
}

void Player::Circle(const Node& step) {
    step.AllowOnly({"radius", "turns", "seconds"});
    const Vec2 center = TouchPoint(step.Value(0));
    const float radius = step.Get("radius", 60.F);
    // The circle begins at `center + (0, radius)`. With a radius of 60 and one turn, a quarter of
    // the way along the finger is at `center + (60, 0)`. Negative turns go the other way round.
    const float angle = step.Get("turns", 1.F) * 2 * pi;
    Stroke(step,
           [&](float t) { return std::vector{center + radius * Vec2(std::sin(angle * t), std::cos(angle * t))}; });
}

void Player::Pinch(const Node& step) {
    step.AllowOnly({"from", "to", "seconds"});
    const Vec2 center = TouchPoint(step.Value(0));
    Stroke(step, [&](float t) {
        // `from` and `to` are the distances between the two fingers: from 100 to 300, they are 50
        // on each side of the center at first and 150 at the end.
        const Vec2 half(Lerp(step.Get<float>("from"), step.Get<float>("to"), t) / 2, 0);
        return std::vector{center - half, center + half};
    });
}

// A finger's number is its place in the vector, so `path` must give the same number of points, in
// the same order, for each time. The press and the lift take a frame each, besides the frames of
// the movement.
void Player::Stroke(const Node& step, const std::function<std::vector<Vec2>(float)>& path) {
    const auto report = [&](void (Input::*action)(int, Vec2), float t) {
        int finger = 0;
        for (const Vec2 point : path(t))
            (Input::Get().*action)(finger++, point);
        StepFrames(1);
    };
    const float usualTime = step.keyword == "tap" ? 0.05F : 0.5F * std::abs(step.Get("turns", 1.F));
    const int frames = FramesIn(step.Get("seconds", usualTime), FrameTime());
    report(&Input::PressFinger, 0);
    // With 3 frames the fingers are moved to 1/3, 2/3 and 1, so they have arrived before they are
    // lifted at the same place.
    for (int frame = 1; frame <= frames; ++frame)
        report(&Input::MoveFinger, static_cast<float>(frame) / static_cast<float>(frames));
    report(&Input::LiftFinger, 1);
}

void Player::Wheel(const Node& step) {
    Input::Get().TurnWheel(TouchPoint(step.Value(0)), step.Value<float>(1));
    StepFrames(1);
}

void Player::Back(const Node&) {
    // A frame lies between press and release, so that the game sees the key held down once.
    for (const bool down : {true, false}) {
        Input::Get().SetKey(Key::back, down);
        StepFrames(1);
    }
}

void Player::Wait(const Node& step) {
    step.AllowOnly({"within"});
    if (step.Value(0) != "for") {
        StepFor(step.Value<float>(0));
        return;
    }
    // The claim is tried before any frame is stepped, so one that holds already costs no time.
    // With n frames left there are up to n + 1 tries, and the last failure is passed on, as it
    // says what is the case instead.
    for (int framesLeft = FramesIn(step.Get("within", 10.F));; --framesLeft) {
        try {
            RequireClaim(step, 1, logged, dataFolder);
            return;
        } catch (const std::runtime_error&) {
            if (framesLeft == 0)
                throw;
        }
        StepFrames(1);
        // Ends the wait at the first error that isn't allowed, rather than after the claim has
        // timed out.
        RequireNoErrors();
    }
}

void Player::Expect(const Node& step) {
    step.AllowOnly({});
    RequireClaim(step, 0, logged, dataFolder);
}

// The value is matched as a part of the error's text, and it holds for the rest of the run.
void Player::Allow(const Node& step) {
    allowedErrors.push_back(step.Value(0));
}

void Player::Screenshot(const Node& step) {
    const std::string file = step.Value(0) + ".png";
    if (!shotFolder.empty())
        WriteFile(shotFolder + "/" + file, program->GetEngine().Screenshot().EncodePng());
}

void Player::SetClock(const Node& step) {
    step.AllowOnly({"hours"});
    const DateTime time = step.Find("hours") ? Now().AddHours(step.Get<double>("hours")) : step.Value<DateTime>(0);
    program->GetDevice().GetVirtualClock().Set(time);
    StepFrames(1);
}

void Player::Pause(const Node& step) {
    step.AllowOnly({"hours"});
    program->SetPaused(true);
    // The clock moves on while the game is paused, so that the game meets the gap when it resumes.
    // Advanced after the resume, the time would pass for a running game.
    program->GetDevice().GetVirtualClock().Advance(TimeSpan::FromHours(step.Get("hours", 0.0)));
    program->SetPaused(false);
    StepFrames(1);
}

void Player::Store(const Node& step) {
    step.AllowOnly({});
    auto& preferences = device::Preferences::Get();
    preferences.SetString(step.Value(0), step.Value(1));
    preferences.Save();
    StepFrames(1);
}

void Player::Setting(const Node& step) {
    step.AllowOnly({});
    const auto& files = device::Files::Get();
    // The later of two lines of a name is the one that holds.
    files.Write("settings.txt", files.Read("settings.txt").value_or("") + step.Value(0) + " = " + step.Value(1) + "\n");
    StepFrames(1);
}

void Player::Link(const Node& step) {
    device::DeepLinks::Get().onLink.Raise(step.Value(0));
    StepFrames(1);
}

void Player::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Asked before each frame, so a game that wants to quit in the last frame of one step
        // fails the next step that needs a frame.
        if (Application::IsQuitRequested())
            throw std::runtime_error("the game has quit");
        program->Step(FrameTime());
    }
}

void Player::StepFor(float seconds) {
    if (!followsFrameRate) {
        StepFrames(FramesIn(seconds));
        return;
    }
    // The rate may change on the way, as the game slows down when it is left alone.
    float left = seconds;
    do {
        left -= FrameTime();
        StepFrames(1);
    } while (left > FrameTime() / 2);
}

float Player::FrameTime() const {
    return followsFrameRate ? 1.F / static_cast<float>(Application::TargetFrameRate()) : frameTime;
}

void Player::RequireNoErrors() const {
    for (const std::string& error : errors)
        if (std::ranges::none_of(allowedErrors,
                                 [&](const auto& part) { return error.find(part) != std::string::npos; }))
            throw std::runtime_error("logged error: " + error);
}

} // namespace vetora
