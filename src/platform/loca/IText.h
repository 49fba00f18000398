#pragma once

#include "engine/scene/Link.h"
#include "engine/ui/Text.h"
#include "platform/loca/FontManager.h"

namespace vetora {

/// Gives a text the font of its role, once, and then switches itself off.
class IText : public Component {
public:
    virtual void Init();

protected:
    /// Takes the text of its own object unless one is linked. False if there is none.
    bool FindText();

    FontType fontType = FontType::normal;
    Ref<Text> text;

    VETORA_FIELDS(Component, fontType, text)

    void OnCreated() override { Init(); }
};

} // namespace vetora
