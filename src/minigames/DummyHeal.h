#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// Marks a template that heals without a game of its own.
class DummyHeal final : public Component {};

} // namespace vetora
