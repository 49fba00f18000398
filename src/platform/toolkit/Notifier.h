#pragma once

#include "engine/scene/Component.h"

namespace vetora {

class Text;

/// A badge with a count, which plays the default clip of its object's `ClipPlayer` when the count changes.
class Notifier final : public Component {
public:
    Ref<Text> text;
    bool hideIfNotPositiv = true;
    /// The count that was shown last.
    int current = -1;

    void SetValue(int count);

    VETORA_FIELDS(Component, text, hideIfNotPositiv, current)
};

} // namespace vetora
