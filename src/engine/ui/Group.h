#pragma once

#include "engine/base/Color.h"
#include "engine/ui/UiComponent.h"

namespace vetora {

/// Fades, tints and locks an object with all that is below it. At alpha 0 none of that is laid out, drawn or hit.
class Group final : public UiComponent {
public:
    Group() : UiComponent(Role::group) {}

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = newAlpha; }
    Color Tint() const { return tint; }
    void SetTint(Color newTint) { tint = newTint; }

    /// If not, the controls below still stop fingers but do nothing. Their look does not change.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    /// If not, fingers go through to what lies behind.
    bool BlocksInput() const { return blocksInput; }
    void SetBlocksInput(bool blocks) { blocksInput = blocks; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksInput = true;
    Color tint;

    VETORA_FIELDS(Component, alpha, interactable, blocksInput, tint)
};

} // namespace vetora
