#pragma once

#include "ui/screens/UIGroup.h"

namespace vetora {

/// A background that several screens share.
class CommonBG final : public UIGroup {
public:
    static inline Ref<CommonBG> instance;

    void Init() override {
        instance = this;
        UIGroup::Init();
    }
    bool isVisible() const { return uiShow(); }
};

} // namespace vetora
