/*
 * Show filters by mode and holiday, then by the version kept in the preferences, and opens the
 * popup. The player's answer arrives later in OnNewsPopup, which leads to the wheel or the store.
 */
#include "core/news/News.h"

#include "core/session/Game.h"
#include "device/Preferences.h"
#include "platform/loca/VersionText.h"
#include "progression/wheel/WheelOfFortune.h"
#include "ui/screens/UIManager.h"

namespace vetora {
namespace {

/// "-" after the first session, then the version whose news was shown last.
constexpr std::string_view newsKey = "news";

} // namespace

bool News::Show() {
    const bool forced = forceInEditor && Game::editorMode;
    if (mode == NewsMode::off || (mode == NewsMode::season && holiday != SeasonManager::currentHoliday))
        return false;
    // A forced popup returns false, so the greetings go on behind it, and it leaves the preference
    // as it was.
    if (forced) {
        OpenPopup();
        return false;
    }
    auto& preferences = device::Preferences::Get();
    if (!preferences.HasKey(newsKey)) {
        // The mark differs from a version number, so the next start gets past both checks and
        // shows the news.
        preferences.SetString(newsKey, "-");
        return false;
    }
    const std::string version = VersionText::AppVersion();
    if (onlyShowOnce && preferences.GetString(newsKey) == version)
        return false;
    OpenPopup();
    preferences.SetString(newsKey, version);
    return true;
}

void News::OpenPopup() {
    if (!UIManager::instance)
        return;
    // The answer may come after this component is gone, so the callback tests its reference before
    // using it.
    const Ref<News> self(this);
    UIManager::instance->ShowPopup(PopupType::news, "", [self](PopupRetval retval) {
        return self ? self->OnNewsPopup(retval) : ClosePopupRetval::std_;
    });
}

ClosePopupRetval News::OnNewsPopup(PopupRetval retval) {
    if (retval == PopupRetval::yes && targetType == NewsTarget::wheel)
        WheelOfFortune::Show();
    else if (retval == PopupRetval::yes && targetType == NewsTarget::store)
        UIManager::instance->ShowStore(storeTargetView, storeTargetItem, "", UIStateStyle::instant);
    return ClosePopupRetval::std_;
}

} // namespace vetora
