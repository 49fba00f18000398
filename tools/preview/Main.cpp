// vetora-preview: draws content into a picture, with no display.

#include "app/CommandLine.h"
#include "app/Program.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/render/Graphics.h"
#include "engine/render/ModelData.h"
#include "engine/render/Renderer.h"
#include "preview/Studio.h"
#include "support/ErrorWatch.h"
#include "support/TempFolder.h"

using namespace vetora;

namespace {

constexpr std::string_view usage = R"(Usage: vetora-preview NAME... --out FILE.png [options]
NAME is an object, a model, a scene, or a folder, which stands for all the models in it.
  --view V,V,...   front, side, back, top, quarter (the default), all, or degrees from the front
  --pitch DEGREES  how far the camera looks down
  --zoom FACTOR    and --aim SHARE: the height to look at, from 0 (feet) to 1 (top)
  --time SECONDS   lets that much time pass first
  --clip NAME      plays a clip instead of the subject's own animation
  --state NAME     starts the subject's animator in a state
  --strip N        (or --frames N) N pictures, --step SECONDS apart (0.1, or evenly through the clip)
  --size WxH       of each picture, in pixels
  --quality Q      low, medium or high
)";

// `T` follows from the fallback, so the type of the default decides how the option is parsed:
// `1.F` reads a float.
template <class T>
T Option(const CommandLine& line, const std::string& name, T fallback) {
    return line.Has(name) ? TextForm<T>::Parse(line.Get(name)) : fallback;
}

// The pairs are yaw and pitch in degrees. A view that isn't named is read as a yaw with a pitch of
// 12, so `front,45` gives (0, 8) and (45, 12). `--pitch`, `--zoom` and `--aim` apply to every view
// alike.
std::vector<Studio::Shot> ShotsOf(const CommandLine& line) {
    const std::map<std::string_view, Vec2> named{{"front", {0, 8}}, {"quarter", {32, 12}}, {"three-quarter", {32, 12}},
                                                 {"side", {90, 8}}, {"back", {160, 15}},   {"top", {0, 85}}};
    const std::string views = ReplaceAll(line.Get("--view", "three-quarter"), "all", "front,three-quarter,side,back");
    std::vector<Studio::Shot> shots;
    for (const std::string_view view : Split(views, ',')) {
        const Vec2 angles = named.contains(view) ? named.at(view) : Vec2(TextForm<float>::Parse(view), 12);
        shots.push_back(
            {angles.x, Option(line, "--pitch", angles.y), Option(line, "--zoom", 1.F), Option(line, "--aim", 0.5F)});
    }
    return shots;
}

std::vector<std::string> NamesOf(const CommandLine& line) {
    const Resources& resources = Resources::Get();
    std::vector<std::string> names;
    for (const std::string& name : line.Others()) {
        const std::vector<std::string> inside = resources.List(name, ModelData::assetKind);
        // A name that is both a folder and an object or model stands for itself. One with nothing
        // inside is kept even if it is unknown, so that `Studio::Show` can report it.
        if (inside.empty() || resources.Exists(name, "object") || resources.Exists<ModelData>(name))
            names.push_back(name);
        else
            names.insert(names.end(), inside.begin(), inside.end());
    }
    return names;
}

// Needs at least one picture, and all of the same size, as the first one sets the size of the
// cells. They are laid out row by row.
Picture Tile(const std::vector<Picture>& pictures) {
    const int count = static_cast<int>(pictures.size());
    // Up to 3 pictures share one row; beyond that the sheet is about as many cells wide as high. 7
    // pictures get 3 columns, as the root of 7 is rounded up.
    const int columns = count <= 3 ? count : CeilToInt(std::sqrt(static_cast<float>(count)));
    const int width = pictures.front().Width();
    const int height = pictures.front().Height();
    // The division rounds up to whole rows: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows.
    // Cells left over stay white.
    Picture sheet(columns * width, (count + columns - 1) / columns * height, {255, 255, 255, 255});
    for (int index = 0; const Picture& picture : pictures) {
        sheet.Paste(picture, index % columns * width, index / columns * height);
        ++index;
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) try {
    const CommandLine line(argc, argv,
                           {"--out", "--view", "--pitch", "--zoom", "--aim", "--time", "--clip", "--state", "--strip",
                            "--frames", "--step", "--size", "--quality"});
    // `--strip` wins over `--frames` if both are given.
    const int frames = line.GetInt("--strip", line.GetInt("--frames", 1));
    if (line.Others().empty() || !line.Has("--out") || frames < 1)
        throw UsageError("A name, --out and at least one frame are needed.");
    Graphics::SetQuality(Option(line, "--quality", GraphicsQuality::high));

    // Watches from before the engine starts until the end, so that an error which is logged but
    // not thrown still turns the exit code to 1.
    const ErrorWatch watch;
    // Declared before the device and the engine, so that it is destroyed after them and they have
    // their folder as long as they live.
    const TempFolder dataFolder;
    Program::Settings settings;
    settings.device.dataFolder = dataFolder.Path();
    settings.device.isolated = true;
    settings.engine.window.offscreen = true;
    const device::Device device(settings.device);
    Engine engine(settings.engine);
    const std::vector<std::string> names = NamesOf(line);
    const std::vector<Studio::Shot> shots = ShotsOf(line);
    // A lone picture is made larger than those that share a sheet, unless `--size` says otherwise.
    const bool single = names.size() * shots.size() == 1 && frames == 1;
    const Vec2 size = TextForm<Vec2>::Parse(ReplaceAll(line.Get("--size", single ? "1280x720" : "600x450"), "x", ","));
    if (!(size.x >= 1 && size.y >= 1 && std::max(size.x, size.y) <= Picture::longestSide))
        throw UsageError(fmt::format("Each side must be from 1 to {} pixels.", Picture::longestSide));
    // Comes before any picture is taken, because `Studio::Frame` works out the camera's distance
    // from the shape of the screen.
    Screen::Get().Resize(RoundToInt(size.x), RoundToInt(size.y));

    Studio studio(engine);
    std::vector<Picture> pictures;
    for (const std::string& name : names) {
        studio.Show(name);
        float step = 0.1F;
        // If a state and a clip are both given, the clip wins, as `PlayClip` switches off the
        // animator that it finds.
        if (line.Has("--state"))
            studio.PlayState(line.Get("--state"));
        if (line.Has("--clip"))
            step = studio.PlayClip(line.Get("--clip")) / static_cast<float>(frames);
        studio.Run(Option(line, "--time", 0.F));
        for (int frame = 0; frame < frames; ++frame) {
            // Takes all views of one moment before time moves on, so the sheet runs through the
            // views first, then the frames, then the names.
            for (const Studio::Shot& shot : shots)
                pictures.push_back(studio.Take(shot));
            studio.Run(Option(line, "--step", step));
        }
        const Renderer::Statistics drawn = Renderer::Get().LastStatistics();
        fmt::print("{}: {} triangles in {} draws, shadows included\n", name, drawn.triangles, drawn.draws);
    }
    WriteFile(line.Get("--out"), Tile(pictures).EncodePng());
    // The picture has been written by now even if an error was logged, so the result can still be
    // looked at.
    return watch.SawError() ? 1 : 0;
} catch (const UsageError& error) {
    fmt::print(stderr, "{}\n{}", error.what(), usage);
    return 2;
} catch (const std::exception& exception) {
    Log::Error("{}", exception.what());
    return 1;
}
