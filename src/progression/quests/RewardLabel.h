#pragma once

#include "core/rewards/RewardType.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vetora {

/// One reward on a quest's slot: its picture and amount.
class RewardLabel final : public Component {
public:
    RewardType type = RewardType::undef;
    Ref<Image> icon;
    Ref<Text> txt;

    VETORA_FIELDS(Component, type, icon, txt)

public:
    bool IsType(RewardType other) const { return type == other; }
    /// Without a sprite the label keeps its own picture.
    void SetData(const Asset<Sprite>& sprite, std::string text);
};

} // namespace vetora
