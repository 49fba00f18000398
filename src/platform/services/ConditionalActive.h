#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vetora {

VETORA_ENUM(ConditionalActiveType, online, offline);

/// Shows its objects only while the device is online, or only while it is offline.
class ConditionalActive final : public Component {
public:
    ConditionalActiveType type = ConditionalActiveType::online;
    std::vector<Ref<Object>> objects;
    /// Whether the objects are shown.
    bool state = false;

    VETORA_FIELDS(Component, type, objects)

public:
    void SetVisibility(bool visible);

private:
    void OnStarted() override { SetVisibility(false); }
    void OnFrame() override;
};

} // namespace vetora
