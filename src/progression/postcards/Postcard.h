#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vetora {

class Sprite;

/// One cell of the postcard album: the picture, and a badge with the coins that wait on it.
class Postcard final : public Component {
public:
    /// Its image shows the picture.
    Ref<Button> button;
    Ref<Object> objReward;
    Ref<Text> txtReward;

    VETORA_FIELDS(Component, button, objReward, txtReward)

public:
    /// -1 for an empty cell.
    int id() const { return postcardId; }
    /// Shown only with a picture; the badge only for a reward above 0.
    void SetData(int newId, Asset<Sprite> picture, int reward);
    void OnCollected() const;
    void OnClick();

private:
    int postcardId = -1;
};

} // namespace vetora
