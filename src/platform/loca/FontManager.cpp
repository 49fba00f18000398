/*
 * Chooses a font set by its id and renders the language's characters in advance. Component and
 * language may come in either order: `SetLocaChars` keeps its values in statics, which `OnCreated`
 * picks up later, or it runs `Init` at once if the instance is already there.
 */
#include "platform/loca/FontManager.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace vetora {

namespace {

// Adds the ten digits to the letters, and passes over a font that is not set.
void Prerender(const Asset<Font>& font, const std::string& letters) {
    if (font)
        font->Prerender(letters + "0123456789");
}

} // namespace

void FontManager::OnCreated() {
    instance = this;
    if (!locaChars.empty())
        Init();
}

void FontManager::SetLocaChars(std::string chars, std::string newFontID) {
    locaChars = std::move(chars);
    fontID = std::move(newFontID);
    if (instance)
        instance->Init();
}

Asset<Font> FontManager::GetFont(FontType type) {
    if (!instance)
        return {};
    const FontSet& current = instance->current;
    switch (type) {
    case FontType::bold: return current.fontBold;
    case FontType::button: return current.fontButton;
    case FontType::counter: return current.fontCounter;
    // `normal` ends up here, and so would `undef`, which `IText` filters out before it asks.
    default: return current.fontStd;
    }
}

void FontManager::Init() {
    // Only logged, because the search below still settles on one of the sets.
    if (fontID.empty())
        Log::Error("FontManager Init(): fontID empty!");
    if (fontsets.empty()) {
        Log::Error("FontManager Init(): no fontsets!");
        return;
    }
    // Any font is better than none.
    const auto named = std::ranges::find(fontsets, fontID, &FontSet::id);
    const FontSet& set = named == fontsets.end() ? fontsets.front() : *named;
    current = {set.id, set.fontStd, set.fontBold, set.fontCounter,
               current.fontButton ? current.fontButton : set.fontBold};

    Prerender(current.fontStd, locaChars);
    Prerender(current.fontBold, locaChars);
    Prerender(current.fontButton, locaChars);
    Prerender(current.fontCounter, "");
}

} // namespace vetora
