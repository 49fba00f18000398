#pragma once

#include "ui/screens/UIGroup.h"

namespace vetora {

/// The group of name labels. Nothing adds labels yet; it only keeps its template out of sight.
class UINames final : public UIGroup {
public:
    static inline Ref<UINames> instance;

    Ref<Object> prefab;

    VETORA_FIELDS(UIGroup, prefab)

public:
    void Init() override;
    void Reset() override {}

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace vetora
