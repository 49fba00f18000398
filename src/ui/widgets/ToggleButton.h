#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace vetora {

/// Two buttons of which one shows at a time; either turns it over.
class ToggleButton final : public Component {
public:
    Ref<Object> btnChecked;
    Ref<Object> btnUnchecked;
    std::function<void(bool)> onClick = [](bool) {};
    bool check = false;

    VETORA_FIELDS(Component, btnChecked, btnUnchecked, check)

public:
    void SetChecked(bool checked);
    void Toggle();

private:
    void OnCreated() override { SetChecked(check); }
};

} // namespace vetora
