#include "bench/Measure.h"

#include "app/Program.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "support/ErrorWatch.h"
#include "support/TempFolder.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace vetora {

namespace {

constexpr float frameTime = 1.F / 60;
constexpr int warmUpFrames = 10;

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

FrameTimes TimeFrames(int count, const std::function<void()>& frame) {
    for (int i = 0; i < warmUpFrames; ++i)
        frame();
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const Stopwatch stopwatch;
        frame();
        times.push_back(stopwatch.Milliseconds());
    }
    std::ranges::sort(times);
    return {times.at(times.size() / 2), times.at((times.size() * 99 - 1) / 100)};
}

RunFigures TimeRun(const Stopwatch& sinceLaunch, int count, const std::function<void()>& frame) {
    RunFigures figures;
    frame();
    figures.startUp = sinceLaunch.Milliseconds();
    for (std::size_t i = 0; i < measuredQualities.size(); ++i) {
        Graphics::SetQuality(measuredQualities.at(i));
        figures.frames.at(i) = TimeFrames(count, frame);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    figures.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    return figures;
}

/// Runs `measure` in a child process, with the settings of a game that touches nothing of the player's.
template <class Figures>
Figures InChild(const std::function<Figures(Program::Settings&)>& measure) {
    static_assert(std::is_trivially_copyable_v<Figures>);
    const TempFolder dataFolder;
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("cannot make a pipe");

    Figures figures;
    const pid_t child = fork();
    if (child == 0) {
        const ErrorWatch watch;
        LogExceptions("Measuring", [&] {
            Program::Settings settings;
            settings.device.dataFolder = dataFolder.Path();
            settings.device.isolated = true;
            settings.engine.window.offscreen = true;
            figures = measure(settings);
        });
        _exit(!watch.SawError() && write(ends[1], &figures, sizeof figures) > 0 ? 0 : 1);
    }
    close(ends[1]);
    const bool received = read(ends[0], &figures, sizeof figures) == sizeof figures;
    close(ends[0]);
    if (child < 0 || waitpid(child, nullptr, 0) != child || !received)
        throw std::runtime_error("a measurement failed");
    return figures;
}

int CountObjects(const Object& top) {
    int count = 1;
    for (const Object* child : top.Children())
        count += CountObjects(*child);
    return count;
}

} // namespace

RunFigures MeasureEmptyWindow(int frames) {
    return InChild<RunFigures>([&](const Program::Settings& settings) {
        const Stopwatch sinceLaunch;
        Engine engine(settings.engine);
        return TimeRun(sinceLaunch, frames, [&] { engine.Draw(); });
    });
}

RunFigures MeasureGame(const std::string& scene, int frames) {
    return InChild<RunFigures>([&](Program::Settings& settings) {
        if (!scene.empty())
            settings.scene = scene;
        const Stopwatch sinceLaunch;
        Program program(settings);
        return TimeRun(sinceLaunch, frames, [&] {
            program.Step(frameTime);
            program.GetEngine().Draw();
        });
    });
}

FrameTimes MeasureLogic(const std::string& animatedTemplate, int animators, int objects, int frames) {
    return InChild<FrameTimes>([&](Program::Settings& settings) {
        settings.engine.draws = false;
        const device::Device device(settings.device);
        Engine engine(settings.engine);

        Object& crowd = Object::Create("Crowd");
        const Asset<Template> animated(animatedTemplate);
        for (int i = 0; i < animators; ++i)
            if (!animated->Instantiate(&crowd).GetBelow<Animator>())
                throw std::runtime_error(animatedTemplate + " has no Animator");
        for (int count = CountObjects(crowd); count < objects; ++count)
            Object::Create("Plain", &crowd);
        return TimeFrames(frames, [&] { engine.Step(frameTime); });
    });
}

} // namespace vetora
