#include "bake/BakeTask.h"
#include "bake/audio/AudioBakers.h"
#include "bake/pictures/PictureBakers.h"

namespace vetora {
namespace {

void StoreLines(BakeTask& task) {
    task.Write(task.Name(), task.Source());
}

} // namespace

std::vector<Baker> AllBakers() {
    return {
        {".svg", BakeSvg, {"tools/bake/pictures", "src/engine/ui/Sprite.h"}},
        {"picture", BakePicture, {"tools/bake/pictures", "src/engine/ui/Sprite.h"}},
        {"font", BakeFont, {"tools/bake/pictures"}},
        {"object", StoreLines},
        {"scene", StoreLines},
        {"clip", StoreLines},
        {"machine", StoreLines},
        {"particles", StoreLines},
        {"table", StoreLines},
        {"material", StoreLines},
        {"sound", BakeSound, {"tools/bake/audio"}},
        {".abc", BakeScore, {"tools/bake/audio"}},
        {"licence", BakeLicence},
    };
}

} // namespace vetora
