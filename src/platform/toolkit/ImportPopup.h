#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"

#include <functional>

namespace vetora {

using OnImportPopupHideDelegate = std::function<void(bool accepted)>;

/// Asks whether to accept an import. Its object's `Animator` has the triggers "show" and "hide".
class ImportPopup final : public Component {
public:
    /// Always false: the answer comes through `onHide`.
    bool Show(OnImportPopupHideDelegate onHide);
    /// Accepting answers at once and destroys the popup; declining answers once it has hidden itself.
    void OnButton(bool accepted);
    void OnHideComplete();

private:
    void Answer(bool accepted) const;

    OnImportPopupHideDelegate callback;
};

/// Belongs on the state in which the popup hides.
class ImportPopupHideNotifier final : public StateBehaviour {
public:
    void OnExit(Animator& animator, const StateInfo& state) override;
};

} // namespace vetora
