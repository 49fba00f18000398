#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// Puts the game's logo into the image of its object.
class LocaImage final : public Component {
    void OnCreated() override;
};

} // namespace vetora
