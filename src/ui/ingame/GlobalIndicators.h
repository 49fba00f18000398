#pragma once

#include "engine/scene/Component.h"
#include "progression/events/EventButtonType.h"

#include <string>
#include <vector>

namespace vetora {

/// A scene object that lights up together with an event button.
struct GlobalIndicator {
    /// Only for those who write the scene.
    std::string editorID;
    EventButtonType type = EventButtonType::undef;
    Ref<Object> obj;

    VETORA_RECORD(GlobalIndicator, editorID, type, obj)
};

/// The in-game screen's indicators, which show while an event button of their type has something to tell.
class GlobalIndicators final : public Component {
public:
    static inline Ref<GlobalIndicators> instance;

    std::vector<GlobalIndicator> indicators;

    VETORA_FIELDS(Component, indicators)

public:
    static void Show(EventButtonType type, bool show);

private:
    void OnCreated() override;
};

} // namespace vetora
