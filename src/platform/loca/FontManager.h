#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/text/Font.h"

namespace vetora {

/// The role of a text. With `undef` it keeps the font that it has.
VETORA_ENUM(FontType, normal, bold, button, counter, undef, COUNT);

struct FontSet {
    /// The value of the text "FONT" that selects it.
    std::string id;
    Asset<Font> fontStd;
    Asset<Font> fontBold;
    Asset<Font> fontCounter;
    /// Not used: buttons are set in the bold font.
    Asset<Font> fontButton;

    VETORA_RECORD(FontSet, id, fontStd, fontBold, fontCounter, fontButton)
};

/// Picks the fonts that the language asks for, as soon as both it and the language are there.
class FontManager final : public Component {
public:
    static inline Ref<FontManager> instance;

    static bool Initialized() { return static_cast<bool>(instance); }
    static void SetLocaChars(std::string chars, std::string newFontID);
    /// Empty until the fonts have been picked.
    static Asset<Font> GetFont(FontType type);

private:
    void OnCreated() override;
    void Init();

    static inline std::string locaChars;
    static inline std::string fontID;

    std::vector<FontSet> fontsets;
    /// Not static: the fonts hold textures, which must not outlive the window.
    FontSet current;

    VETORA_FIELDS(Component, fontsets)
};

} // namespace vetora
