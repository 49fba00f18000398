#pragma once

#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/ui/UiComponents.h"
#include "support/Finger.h"
#include "support/SceneTest.h"

namespace vetora {

/// A world with a 1280 by 720 screen, the interface's components and a finger.
class UiTest : public SceneTest {
protected:
    explicit UiTest(bool baked = false) : SceneTest(baked) { RegisterUiComponents(registry); }

    /// The object of that name or path, which must exist.
    Object& At(std::string_view path) const { return *Ref<Object>(world.Find(path)); }

    Input input;
    PointerSystem pointerSystem;
    Finger finger;
};

} // namespace vetora
