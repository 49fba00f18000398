/*
 * Picks a locale, loads its file into the shared table and serves texts from there by id. At
 * creation the device's locale, or `editorLocale` without a device, goes through `Start`, which
 * must load the table before it can pass the characters and the text "FONT" on to `FontManager`.
 * `SetLocale` called alone changes the table but leaves the fonts as they are.
 */
#include "platform/loca/LocaManager.h"

#include "device/Locale.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/content/Resources.h"
#include "platform/loca/FontManager.h"
#include "platform/loca/SystemLocaleWrapper.h"
#include "platform/loca/VersionText.h"
#include "platform/loca/table/ILocaManager.h"

#include <array>

namespace vetora {

namespace {

// Applied from top to bottom to the whole text. An opening color tag needs two entries: its value
// stands between "[color " and " color]", and the two replacements put it in quotes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> markup{{
    {"%BREAK%", "\n"},
    {"[br]", "\n"},
    {"[b]", "<b>"},
    {"[/b]", "</b>"},
    {"[i]", "<i>"},
    {"[/i]", "</i>"},
    {"[color ", "<color=\""},
    {" color]", "\">"},
    {"[/color]", "</color>"},
}};

QuorvaneTools::ILocaManager& Table() {
    return QuorvaneTools::ILocaManager::Instance();
}

} // namespace

void LocaManager::OnCreated() {
    instance = this;
    systemLocale = SystemLocaleWrapper::GetPreferredLocale();
    // Tools run with no device.
    if (!device::Locale::Find()) {
        Start(editorLocale);
        return;
    }
    // Makes "de_DE" into "de-de", because file names are built from this form and the fallback
    // looks for a dash.
    systemLocale = ToLower(ReplaceAll(systemLocale, "_", "-"));
    Start(systemLocale);
}

void LocaManager::OnDestroyed() {
    // A later program in the same process chooses its language anew.
    if (instance == this) {
        // Skipped when another instance has taken over, since these statics then belong to that
        // one.
        systemLocale.clear();
        activeLocale.clear();
    }
}

void LocaManager::InitForEditor() {
    // Needs an existing instance, and repeats the whole creation step, fonts included.
    instance->OnCreated();
}

void LocaManager::Start(const std::string& locale) {
    SetLocale(locale);
    FontManager::SetLocaChars(Table().GetUsedCharacterSet(), GetString("FONT"));
}

void LocaManager::SetLocale(const std::string& locale) {
    // A copy, because `locale` may be `activeLocale` itself, which the search below changes.
    const std::string requested = locale; // NOLINT(performance-unnecessary-copy-initialization)
    const auto fileName = [] { return std::string(baseFileName) + activeLocale; };
    activeLocale = requested;
    // If only the English file exists, "de-at" is tried as "de-at", "de" and "en". After "en" the
    // fallback is empty, which ends the search.
    while (!Resources::Get().Exists(fileName(), fileKind)) {
        activeLocale = GetFallbackLanguage(activeLocale);
        if (activeLocale.empty()) {
            Log::Info("SetLocale: {} not found!", requested);
            // The table keeps what it held before, while `activeLocale` is left empty.
            return;
        }
    }
    Table().LoadFromText(Resources::Get().ReadBytes(fileName(), fileKind));
    Log::Info("SetLocale: {} (requested locale was: {})", activeLocale, requested);
}

std::string LocaManager::GetFallbackLanguage(const std::string& language) {
    if (language.empty() || language == "en")
        return {};
    const std::size_t dash = language.find('-');
    // Cuts at the first dash, so "zh-hans-cn" goes straight to "zh"; a language without a dash,
    // such as "fr", goes to "en".
    std::string fallback = dash == std::string::npos ? "en" : language.substr(0, dash);
    Log::Info("LocaManager: GetFallbackLanguage({}): {}", language, fallback);
    return fallback;
}

std::string LocaManager::Qualify(std::string_view id) {
    // "coins" becomes "Default.coins", while "Shop.title" stays as it is.
    return (id.find('.') == std::string_view::npos ? "Default." : "") + std::string(id);
}

std::string LocaManager::GetString(std::string_view id) {
    if (id.empty()) {
        Log::Error("empty loca id");
        return "ERROR";
    }
    const std::string key = Qualify(id);
    const std::string* found = Table()[key];
    if (!found)
        return "UNKNOWN_LOCA_" + key;
    // The version goes in before the markup is replaced, so markup inside it would be turned too.
    std::string text = ReplaceAll(*found, "%VERSION%", VersionText::AppVersion());
    for (const auto& [from, to] : markup)
        text = ReplaceAll(text, from, to);
    return text;
}

bool LocaManager::TryGetString(std::string_view id, std::string& localizedString) {
    // Before an instance exists, or with an empty id, the table is not asked and the result is
    // false with an empty string.
    const std::string* found = Initialized() && !id.empty() ? Table()[Qualify(id)] : nullptr;
    localizedString = found ? ReplaceAll(*found, "%BREAK%", "\n") : "";
    return found != nullptr;
}

bool LocaManager::Exists(std::string_view id) {
    return Table()[Qualify(id)] != nullptr;
}

} // namespace vetora
