/*
 * Maps each kind of source to the function that bakes it, and stores plain lines unchanged.
 * `Bakery` takes its work from this table: the stage sets the order, and the code paths decide
 * what a change to a baker bakes anew.
 */
#include "bake/BakeTask.h"
#include "bake/audio/AudioBakers.h"
#include "bake/pictures/PictureBakers.h"
#include "bake/sculpt/SculptBaker.h"
#include "bake/solids/Solids.h"
#include "bake/texts/TextBaker.h"

namespace vetora {
namespace {

// The keyword becomes the kind, so the object "garden/bench" ends up as "garden/bench.object".
void StoreLines(BakeTask& task) {
    task.Write(task.Name(), task.Source());
}

} // namespace

std::vector<Baker> AllBakers() {
    // Fields left out are empty or 0, so only the models wait for stage 1, where they can read
    // what the others have baked.
    return {
        {".svg", BakeSvg, {"tools/bake/pictures", "src/engine/ui/Sprite.h"}},
        {"picture", BakePicture, {"tools/bake/pictures", "src/engine/ui/Sprite.h"}},
        {"texts", nullptr},
        {"languages", BakeLanguages, {"tools/bake/texts"}},
        {"font", BakeFont, {"tools/bake/pictures"}},
        {"object", StoreLines},
        {"scene", StoreLines},
        {"clip", StoreLines},
        {"machine", StoreLines},
        {"particles", StoreLines},
        {"table", StoreLines},
        {"therapy", StoreLines},
        {"disease", StoreLines},
        {"material", StoreLines},
        {"sculpt",
         BakeSculpture,
         {"tools/bake/sculpt", "tools/bake/levels", "src/engine/render/ModelData.h",
          "src/engine/render/ModelData.cpp"}},
        {"sound", BakeSound, {"tools/bake/audio"}},
        {".abc", BakeScore, {"tools/bake/audio"}},
        {"licence", BakeLicence},
        {"model",
         BakeSolids,
         {"tools/bake/solids", "tools/bake/levels", "src/engine/render/ModelData.h", "src/engine/render/ModelData.cpp"},
         1},
    };
}

} // namespace vetora
