#include "bake/BakeTask.h"
#include "bake/audio/AudioBakers.h"

namespace vetora {
namespace {

void StoreLines(BakeTask& task) {
    task.Write(task.Name(), task.Source());
}

} // namespace

std::vector<Baker> AllBakers() {
    return {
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
