#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "world/deco/DecoType.h"

#include <vector>

namespace vetora {

/// A tab of decoration mode: it finds the nearest slot of its kind.
class DecoModeTab final : public Component {
public:
    /// Every tab ever set up.
    static inline std::vector<Ref<DecoModeTab>> allTabs;

    std::vector<Ref<Image>> icons;
    Ref<Object> buttonStd;
    Ref<Object> buttonSelected;
    DecoType decoType = DecoType::undef;

    VETORA_FIELDS(Component, icons, buttonStd, buttonSelected, decoType)

public:
    void Init(const Asset<Sprite>& icon, DecoType type, bool selected);
    void SetSelected(bool selected);
    /// Bound to the tab's button.
    void OnClick();
    void OnSelect(DecoType type);
    static void SelectTab(DecoType type);

private:
    void OnDestroyed() override;
};

/// On a choice button of decoration mode: hands the button to the screen, which knows what it stands for.
class DecoModeChoice final : public Component {
public:
    void OnSet();
    void OnBuy();
};

} // namespace vetora
