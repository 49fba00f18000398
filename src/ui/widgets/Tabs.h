#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/Tab.h"

#include <functional>
#include <string>

namespace vetora {

/// A row of tabs made at run time from one template.
class Tabs final : public Component {
public:
    /// Switched off on the first frame.
    Ref<Tab> prefab;
    std::vector<Ref<Tab>> tabs;
    std::function<void(int)> onTab = [](int) {};

    VETORA_FIELDS(Component, prefab)

public:
    void Add(int id, const std::string& locaID, int countNew, bool selected);
    void Clear();
    void OnClick(Tab& tab);

private:
    void OnStarted() override;
};

} // namespace vetora
