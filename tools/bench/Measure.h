#pragma once

#include "engine/render/Graphics.h"

#include <array>
#include <string>

namespace vetora {

/// In milliseconds.
struct FrameTimes {
    double median = 0;
    /// The 99th percentile.
    double slow = 0;
    double slowest = 0;
};

inline constexpr std::array measuredQualities{GraphicsQuality::low, GraphicsQuality::medium, GraphicsQuality::high};

struct RunFigures {
    /// Milliseconds until the first frame has been shown.
    double startUp = 0;
    std::array<FrameTimes, measuredQualities.size()> frames;
    double peakMegabytes = 0;
};

struct ClinicFigures {
    std::array<FrameTimes, measuredQualities.size()> frames;
    /// Of a game that has run at medium quality only.
    double peakMegabytesAtMedium = 0;
    /// The steps of the game without drawing, at medium quality.
    FrameTimes logic;
    /// From the launch until the start menu can be used.
    double menuStart = 0;
};

/// What the game costs while it runs in real time.
struct LoadFigures {
    /// Processor seconds per second, of all its threads.
    double processorShare = 0;
    double framesPerSecond = 0;
    double menuStart = 0;
};

/// How the game runs in real time: on a screen that does not lower the frame rate, on one that does, and minimised.
enum class Pace { standard, lowered, minimised };

/// From now on the games below step the frames they wait through to their screens without drawing them: a run that
/// only shows that the measurements work is over in a fraction of the time, but its start figures are too low.
void WaitWithoutDrawing();

/// Each of these runs in a process of its own, so that none inherits another's memory or warm driver. The game's data
/// lies in `dataFolder`. They throw if that process fails or logs an error.
RunFigures MeasureEmptyWindow(const std::string& dataFolder, int frames);
/// Leaves in `dataFolder` a game whose clinic is complete and furnished, with a patient in every box, that starts at
/// medium quality. A `scene` other than the empty one is where the game starts.
void MakeFullClinic(const std::string& dataFolder, const std::string& scene);
/// The overview of the clinic, as the start leaves it; a `shot` names a PNG file for a picture of it.
ClinicFigures MeasureClinic(const std::string& dataFolder, const std::string& scene, int frames,
                            const std::string& shot);
/// Frames of the clinic at medium quality among which the game saves, patients arrive and screens open and close.
FrameTimes MeasureBusyClinic(const std::string& dataFolder, const std::string& scene, int frames);
LoadFigures MeasureLoad(const std::string& dataFolder, const std::string& scene, Pace pace, double seconds);
/// Steps, without drawing, `animators` copies of a template among plain objects, `objects` in all.
FrameTimes MeasureLogic(const std::string& dataFolder, const std::string& animatedTemplate, int animators, int objects,
                        int frames);

} // namespace vetora
