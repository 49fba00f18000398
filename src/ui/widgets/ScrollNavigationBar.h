#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace vetora {

/// The dots below a paged view, one for each page, between its previous and next buttons.
class ScrollNavigationBar final : public Component {
public:
    Ref<Object> btnNext;
    Ref<Object> btnPrev;
    /// One dot; switched off at creation.
    Ref<Object> indicator;
    Asset<Sprite> spriteActive;
    Asset<Sprite> spriteInactive;
    std::vector<Ref<Object>> currentIndicators;

    VETORA_FIELDS(Component, btnNext, btnPrev, indicator, spriteActive, spriteInactive)

public:
    /// `looping` changes nothing.
    void SetData(int numPages, int activeIndex, bool looping);

private:
    void OnCreated() override;
};

} // namespace vetora
