// vetora-check: the second half of the bake. It needs the game's components, which the first half must not depend on.

#include "app/Components.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/World.h"

using namespace vetora;

int main() try {
    const Screen screen;
    Resources resources(ProgramFolder() + "/content");
    ComponentRegistry registry;
    RegisterAllComponents(registry);
    World world;

    const std::vector<std::string> faults = CheckAllContent();
    for (const std::string& fault : faults)
        Log::Error("{}", fault);
    return faults.empty() ? 0 : 1;
} catch (const std::exception& exception) {
    Log::Error("{}", exception.what());
    return 1;
}
