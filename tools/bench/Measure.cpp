/*
 * Takes each measurement in a forked child process that sends one plain record of figures back
 * through a pipe. `InChild` owns that exchange; the measuring functions set up an engine or a
 * session, bring it to the state wanted and time frames with `TimeFrames`, or, in `MeasureLoad`,
 * let the real main loop run against a timer thread. The clinic functions expect a data folder
 * that `MakeFullClinic` has filled. Variables changed in a child never reach the parent, so
 * results travel in the record or in the data folder.
 */
#include "bench/Measure.h"

#include "bench/FullClinic.h"
#include "bench/Session.h"
#include "core/patients/AnimalData.h"
#include "core/patients/AnimalFactory.h"
#include "core/session/Game.h"
#include "engine/animation/Animator.h"
#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/runtime/MainLoop.h"
#include "engine/scene/Template.h"
#include "support/ErrorWatch.h"
#include "ui/ingame/IngameUI.h"
#include "ui/screens/UIManager.h"
#include "world/facility/Facility.h"

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace vetora {

namespace {

constexpr int warmUpFrames = 10;
/// Frames between two of the busy clinic's events.
constexpr int eventSpacing = 60;
/// A lowered rate takes hold this long after the last switch of screens.
constexpr double settlingSeconds = 3;

// Read in the children, which copy it at the fork, so a change has to be made in the parent
// beforehand.
bool drawsWhileWaiting = true;

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

FrameTimes Summary(std::vector<double> times) {
    std::ranges::sort(times);
    // For 200 sorted times these are indices 100, 197 and 199; for a single time all three are 0.
    // An empty list makes `at` throw.
    return {times.at(times.size() / 2), times.at((times.size() * 99 - 1) / 100), times.back()};
}

/// `frame` is told the number of the frame, from 0 on, that it is to make.
FrameTimes TimeFrames(int count, const std::function<void(int)>& frame) {
    // Warm-up frames get -1 instead of a number and are not timed, so a callback can tell them
    // apart.
    for (int i = 0; i < warmUpFrames; ++i)
        frame(-1);
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const Stopwatch stopwatch;
        frame(i);
        times.push_back(stopwatch.Milliseconds());
    }
    return Summary(std::move(times));
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes. It covers the process's whole life and never falls, so it
    // must be read before anything heavier runs.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Runs `measure` in a child process, with the settings of a game that touches nothing of the player's.
template <class Figures>
Figures InChild(const std::string& dataFolder, const std::function<Figures(Program::Settings&)>& measure) {
    // The record crosses the pipe as raw bytes, so a type with a string or vector inside cannot be
    // sent.
    static_assert(std::is_trivially_copyable_v<Figures>);
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("cannot make a pipe");

    Figures figures{};
    const pid_t child = fork();
    if (child == 0) {
        const ErrorWatch watch;
        bool measured = false;
        LogExceptions("Measuring", [&] {
            Program::Settings settings;
            settings.device.dataFolder = dataFolder;
            settings.device.isolated = true;
            settings.engine.window.offscreen = true;
            figures = measure(settings);
            measured = true;
        });
        // The figures are written only if measuring finished and no error was seen; otherwise the
        // pipe closes empty. `_exit` leaves without running the exit handlers copied from the
        // parent or flushing its buffers.
        _exit(measured && !watch.SawError() && write(ends[1], &figures, sizeof figures) > 0 ? 0 : 1);
    }
    // With this copy of the write end still open, `read` would wait forever for a child that ended
    // without writing.
    close(ends[1]);
    const bool received = read(ends[0], &figures, sizeof figures) == sizeof figures;
    close(ends[0]);
    // Testing `child` first keeps a failed fork's -1 away from `waitpid`, where it would mean any
    // child. The exit status is not asked for, since a complete record already proves success.
    if (child < 0 || waitpid(child, nullptr, 0) != child || !received)
        throw std::runtime_error("a measurement failed");
    return figures;
}

void SetScene(Program::Settings& settings, const std::string& scene) {
    if (!scene.empty())
        settings.scene = scene;
}

int CountObjects(const Object& top) {
    // Starts at 1 for `top` itself, so an object without children counts as 1.
    int count = 1;
    for (const Object* child : top.Children())
        count += CountObjects(*child);
    return count;
}

void SetQuality(GraphicsQuality quality) {
    Game::SetQuality(Game::ParseQuality(std::string(NameOf(quality))), true);
}

/// The things that happen among the frames of a clinic in play, one after the other.
class ClinicEvents {
public:
    void Next() {
        IngameUI* hud = IngameUI::instance.Get();
        // A round of ten: save, arrival, then store, report, quests and options, each followed by
        // a press of the back key at the next odd number.
        switch (next++ % 10) {
        case 0: Game::Save(true); break;
        case 1: Arrive(); break;
        case 2: hud->OnButton("store"); break;
        case 4: hud->OnButton("report"); break;
        case 6: hud->OnButton("quests"); break;
        case 8: hud->OnButton("options"); break;
        default: PressBack(); break;
        }
    }

    /// Before each frame: a key pressed for the last frame is let go again.
    void BeforeFrame() {
        if (std::exchange(backHeld, false))
            Input::Get().SetKey(Key::back, false);
    }

private:
    /// Held for one frame, as a player's press of the key would be.
    void PressBack() {
        Input::Get().SetKey(Key::back, true);
        backHeld = true;
    }

    /// The patient who came last goes home, which saves, and a new one walks in.
    void Arrive() {
        // Nobody has arrived yet on the first call, so nobody is sent home. The discharge comes
        // before the check whether another patient may come, so that the check already reflects
        // it.
        if (AnimalData* waiting = arrived.Get())
            waiting->OnDischarge();
        AnimalFactory& factory = *AnimalFactory::instance;
        if (factory.IsAnimalSpawnPossible())
            arrived = factory.GenerateAnimal(factory.GetRandomAnimal());
    }

    int next = 0;
    bool backHeld = false;
    Ref<AnimalData> arrived;
};

} // namespace

void WaitWithoutDrawing() {
    drawsWhileWaiting = false;
}

RunFigures MeasureEmptyWindow(const std::string& dataFolder, int frames) {
    return InChild<RunFigures>(dataFolder, [&](const Program::Settings& settings) {
        const Stopwatch sinceLaunch;
        Engine engine(settings.engine);
        RunFigures figures;
        engine.Draw();
        figures.startUp = sinceLaunch.Milliseconds();
        for (std::size_t i = 0; i < measuredQualities.size(); ++i) {
            Graphics::SetQuality(measuredQualities.at(i));
            figures.frames.at(i) = TimeFrames(frames, [&](int) { engine.Draw(); });
        }
        figures.peakMegabytes = PeakMegabytes();
        return figures;
    });
}

void MakeFullClinic(const std::string& dataFolder, const std::string& scene) {
    // The `bool` is only a token for `InChild` to receive; the real result is the game saved in
    // the folder.
    InChild<bool>(dataFolder, [&](Program::Settings& settings) {
        SetScene(settings, scene);
        Session session(settings, drawsWhileWaiting);
        session.ToClinic();
        FurnishEverything();
        session.Frames(1);
        // Set before saving, so that later runs start from a game at medium.
        SetQuality(GraphicsQuality::medium);
        Game::Save(true);
        return true;
    });
}

ClinicFigures MeasureClinic(const std::string& dataFolder, const std::string& scene, int frames,
                            const std::string& shot) {
    return InChild<ClinicFigures>(dataFolder, [&](Program::Settings& settings) {
        SetScene(settings, scene);
        Session session(settings, drawsWhileWaiting);
        session.ToClinic();
        if (!shot.empty())
            WriteFile(shot, session.GetProgram().GetEngine().Screenshot().EncodePng());
        ClinicFigures figures;
        const auto frame = [&](int) { session.Frame(); };
        // Medium first, which the game has run at since its start, so that its peak is that of medium alone.
        constexpr std::size_t medium = 1;
        figures.frames.at(medium) = TimeFrames(frames, frame);
        figures.peakMegabytesAtMedium = PeakMegabytes();
        // Taken while the game is still at medium, before the loop below changes the quality.
        figures.logic = TimeFrames(frames, [&](int) { session.GetProgram().Step(Session::frameTime); });
        figures.menuStart = session.MenuMilliseconds();
        for (std::size_t i = 0; i < measuredQualities.size(); ++i)
            if (i != medium) {
                SetQuality(measuredQualities.at(i));
                figures.frames.at(i) = TimeFrames(frames, frame);
            }
        // The game keeps the quality it had last, and what is measured after this is of medium.
        SetQuality(GraphicsQuality::medium);
        session.Frames(1);
        return figures;
    });
}

FrameTimes MeasureBusyClinic(const std::string& dataFolder, const std::string& scene, int frames) {
    return InChild<FrameTimes>(dataFolder, [&](Program::Settings& settings) {
        SetScene(settings, scene);
        Session session(settings, drawsWhileWaiting);
        session.ToClinic();
        ClinicEvents events;
        return TimeFrames(frames, [&](int number) {
            events.BeforeFrame();
            // Events fall in the middle of each span: frames 30, 90, 150 and so on. The 600 frames
            // of a default run thus hold ten, a full round, and the last at 570 still has 29
            // frames after it. Warm-up frames, numbered -1, trigger none.
            if (number >= 0 && number % eventSpacing == eventSpacing / 2)
                events.Next();
            session.Frame();
        });
    });
}

LoadFigures MeasureLoad(const std::string& dataFolder, const std::string& scene, Pace pace, double seconds) {
    return InChild<LoadFigures>(dataFolder, [&](Program::Settings& settings) {
        SetScene(settings, scene);
        Session session(settings, drawsWhileWaiting);
        session.ToClinic();
        Program& program = session.GetProgram();

        std::atomic<int> frames = 0;
        LoadFigures figures;
        const int standardRate = UIManager::instance->frameRateStd;
        // Signals must be caught before the timer can send SIGTERM, whose default action would end
        // the process without any figures.
        MainLoop::CatchSignals();
        // The loop ends at a signal, which comes once the pace has settled and been measured for long enough.
        std::thread timer([&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(settlingSeconds));
            const int firstFrame = frames;
            const double firstProcessor = ProcessorSeconds();
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            // Differences from the readings taken after settling: 2 processor seconds over 5 give
            // 0.4, and several busy threads can exceed 1.
            figures = {(ProcessorSeconds() - firstProcessor) / seconds, (frames - firstFrame) / seconds,
                       session.MenuMilliseconds()};
            kill(getpid(), SIGTERM);
        });
        if (pace == Pace::minimised) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = SDL_WINDOWEVENT_MINIMIZED;
            SDL_PushEvent(&event);
        }
        MainLoop(program.GetEngine(), {[&](float step) {
                                           program.Step(step);
                                           // A screen that does not lower the rate is one where something moves.
                                           if (pace == Pace::standard)
                                               Application::SetTargetFrameRate(standardRate);
                                           ++frames;
                                       },
                                       [&](bool paused) { program.SetPaused(paused); }})
            .Run();
        // The thread writes `figures` and reads the counter, so it must have finished before the
        // one is returned and the other goes away.
        timer.join();
        return figures;
    });
}

FrameTimes MeasureLogic(const std::string& dataFolder, const std::string& animatedTemplate, int animators, int objects,
                        int frames) {
    return InChild<FrameTimes>(dataFolder, [&](Program::Settings& settings) {
        settings.engine.draws = false;
        const device::Device device(settings.device);
        Engine engine(settings.engine);

        Object& crowd = Object::Create("Crowd");
        const Asset<Template> animated(animatedTemplate);
        for (int i = 0; i < animators; ++i)
            if (!animated->Instantiate(&crowd).GetBelow<Animator>())
                throw std::runtime_error(animatedTemplate + " has no Animator");
        // The count takes in the parent and all objects inside the copies: 50 copies of 20 objects
        // give 1001, leaving 999 to add for 2000. If the copies alone reach `objects`, none are
        // added.
        for (int count = CountObjects(crowd); count < objects; ++count)
            Object::Create("Plain", &crowd);
        return TimeFrames(frames, [&](int) { engine.Step(Session::frameTime); });
    });
}

} // namespace vetora
