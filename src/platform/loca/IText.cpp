/*
 * Finds the text component, gives it the font of its role and disables itself.
 */
#include "platform/loca/IText.h"

#include "engine/base/Log.h"

namespace vetora {

bool IText::FindText() {
    if (!text)
        text = GetObject().Get<Text>();
    return static_cast<bool>(text);
}

void IText::Init() {
    if (!FindText()) {
        Log::Error("LocaText: no text component found in {}", GetObject().Name());
        return;
    }
    if (fontType != FontType::undef)
        text->SetFont(FontManager::GetFont(fontType));
    // Reached only when there is a text; otherwise the component stays enabled.
    SetEnabled(false);
}

} // namespace vetora
