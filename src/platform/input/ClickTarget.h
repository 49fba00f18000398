#pragma once

#include "platform/input/ClickTargetType.h"
#include "platform/input/IClickTarget.h"

namespace vetora {

/// A click target that reacts only while the game allows its kind.
class ClickTarget : public IClickTarget {
public:
    ClickTargetType clickTargetType = ClickTargetType::undef;

    bool OnClick(IClickable* clickable) override;

    VETORA_FIELDS(IClickTarget, clickTargetType)
};

} // namespace vetora
