#pragma once

#include "engine/base/Enum.h"
#include "engine/ui/Image.h"

#include <vector>

namespace vetora {

/// A picture for a level, such as a patient's care or comfort: the lowest level first.
class AnimalStatusIcon final : public Component {
public:
    VETORA_NESTED_ENUM(Type, undef, overall, food, care, comfort);

    Type type = Type::undef;
    Ref<Image> image;
    std::vector<Asset<Sprite>> icons;

    VETORA_FIELDS(Component, type, image, icons)

public:
    Type statusType() const { return type; }
    int value() const { return shown; }
    /// Levels beyond either end show the icon at that end.
    void SetValue(int level);

private:
    int shown = 0;
};

} // namespace vetora
