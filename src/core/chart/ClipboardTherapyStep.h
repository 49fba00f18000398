#pragma once

#include "core/chart/ClipboardCollectObject.h"
#include "core/diseases/TherapyID.h"
#include "engine/content/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace vetora {

/// One step of the treatment on the chart: its icon, the coins it pays and, for a running wait, how far it has come.
class ClipboardTherapyStep final : public ClipboardCollectObject {
public:
    TherapyID therapy = TherapyID::undef;
    Ref<Image> image;
    /// A round fill over the icon; optional.
    Ref<Image> fillImage;

    VETORA_FIELDS(ClipboardCollectObject, therapy, image, fillImage)

public:
    void SetTherapy(TherapyID id, const Asset<Sprite>& icon, int coins);
    /// From 0 to 1.
    void SetProgress(float progress) const;
    /// The step's button: the chart takes the patient to the step's room.
    void OnPressed();
};

} // namespace vetora
