#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vetora::Tools {

/// Setters for the parts of a screen that its content may leave out. Each does nothing when given none.
class Helper {
public:
    static void TrySetText(const Ref<Text>& label, std::string text) {
        if (label)
            label->SetText(std::move(text));
    }
    static void TrySetActive(const Ref<Object>& object, bool active) {
        if (object)
            object->SetActive(active);
    }
    static void TrySetSprite(const Ref<Image>& image, Asset<Sprite> sprite) {
        if (image)
            image->SetSprite(std::move(sprite));
    }
};

} // namespace vetora::Tools
