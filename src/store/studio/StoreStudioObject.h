#pragma once

#include "engine/scene/Component.h"

namespace vetora::Store {

/// Marks an object that is made to be shown in the store's studio.
class StoreStudioObject final : public Component {};

} // namespace vetora::Store
