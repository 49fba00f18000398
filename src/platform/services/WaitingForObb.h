#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace vetora {

class Routine;

/// Waits until the content of the game's expansion file can be loaded, then makes the objects that need it.
class WaitingForObb final : public Component {
public:
    std::vector<Asset<Template>> objectsToInstantiate;

    VETORA_FIELDS(Component, objectsToInstantiate)

public:
    /// The marker that the expansion file provides.
    static constexpr const char* markerResource = "test";

private:
    void OnCreated() override;

    Routine Wait();
    static bool MarkerLoads();
};

} // namespace vetora
