#pragma once

#include "core/session/QualityLevel.h"
#include "engine/scene/Component.h"

namespace vetora {

/// Lets a developer switch the graphics quality while a development run plays. Anywhere else it removes itself.
class EditorQuality final : public Component {
public:
    QualityLevel qLevel = QualityLevel::high;

    VETORA_FIELDS(Component, qLevel)

public:
    /// The level applied last.
    QualityLevel qLevelOld = QualityLevel::undef;

private:
    void OnCreated() override;
    void OnFrame() override;
};

} // namespace vetora
