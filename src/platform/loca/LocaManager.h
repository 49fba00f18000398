#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace vetora {

/// The game's texts, in the language that the device had when this was created. An id without a dot belongs to the
/// group "Default". See docs/formats/texts.md.
class LocaManager final : public Component {
public:
    static constexpr std::string_view baseFileName = "xml/loca_";
    static constexpr std::string_view fileKind = "xml";
    static inline Ref<LocaManager> instance;

    static bool Initialized() { return static_cast<bool>(instance); }
    /// The device's locale in the form "de-at".
    static const std::string& SystemLocale() { return systemLocale; }
    /// The locale whose file was loaded; empty if none was found.
    static const std::string& ActiveLocale() { return activeLocale; }

    /// With its markup turned into rich text; placeholders such as "%COINS%" are the caller's to fill.
    /// A missing text reads "UNKNOWN_LOCA_" and the qualified id.
    static std::string GetString(std::string_view id);
    /// For texts shown outside the game: only "%BREAK%" is replaced.
    static bool TryGetString(std::string_view id, std::string& localizedString);
    static bool Exists(std::string_view id);
    /// The key of `id` in the table.
    static std::string Qualify(std::string_view id);

    /// Falls back from "de-at" to "de" to "en". Labels that are already shown do not change.
    static void SetLocale(const std::string& locale);
    /// For tools: chooses and loads the language again.
    static void InitForEditor();

    /// The language of tools, which have no device.
    std::string editorLocale = "en";

    VETORA_FIELDS(Component, editorLocale)

    void OnCreated() override;
    void OnDestroyed() override;
    static void Start(const std::string& locale);
    static std::string GetFallbackLanguage(const std::string& language);

    static inline std::string systemLocale;
    static inline std::string activeLocale;
};

} // namespace vetora
