/*
 * Publishes the group as the shared instance while it lives; an older one's destruction leaves a
 * newer instance in place.
 */
#include "ui/widgets/UINames.h"

#include "engine/scene/Object.h"

namespace vetora {

void UINames::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
}

void UINames::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

void UINames::Init() {
    if (prefab)
        prefab->SetActive(false);
    UIGroup::Init();
}

} // namespace vetora
