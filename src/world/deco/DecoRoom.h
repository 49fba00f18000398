#pragma once

#include "ui/screens/UIGroup.h"
#include "world/deco/DecoRoomDetails.h"

namespace vetora {

/// The screen that shows the selected room in detail, to buy, upgrade and restyle it.
class DecoRoom final : public UIGroup {
public:
    static inline Ref<DecoRoom> instance;

    Ref<DecoRoomDetails> details;

    VETORA_FIELDS(UIGroup, details)

public:
    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;
    /// The close button.
    void OnClose();
    /// Back to the room view when the room holds a patient, else out of the room.
    bool Close();
    /// Closes the screen when it is open.
    static bool OnBack();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace vetora
