#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/Tab.h"

#include <functional>
#include <string>
#include <vector>

namespace vetora {

/// A row of tabs made at run time from one template.
class Tabs final : public Component {
public:
    /// Switched off on the first frame.
    Ref<Tab> prefab;
    std::vector<Ref<Tab>> tabs;
    std::function<void(int)> onTab = [](int) {};
    /// A picture for each tab by its id; a tab without one keeps the template's.
    std::vector<Asset<Sprite>> pictures;

    VETORA_FIELDS(Component, prefab, pictures)

public:
    void Add(int id, const std::string& locaID, int countNew, bool selected);
    void Clear();
    void OnClick(Tab& tab);

private:
    void OnStarted() override;
};

} // namespace vetora
