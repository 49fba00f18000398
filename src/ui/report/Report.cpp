#include "ui/report/Report.h"

#include "core/audio/SoundPlayer.h"
#include "ui/report/ReportContent.h"
#include "ui/report/ReportTab.h"
#include "ui/screens/UIManager.h"

namespace vetora {

void Report::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
}

void Report::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

void Report::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    if (show)
        ReportTab::SelectTab(nextTabToShow.empty() ? "overview" : nextTabToShow);
    UIGroup::Show(show, newState, lastState, instant);
}

void Report::OnAnimEvent(UIAnimEventType type, bool instant) {
    // A hidden report does no work: its contents refresh only while they are shown.
    if (!uiShow() && (type == UIAnimEventType::leftHide || type == UIAnimEventType::hidden))
        for (const Ref<ReportTab>& tab : ReportTab::allTabs)
            if (tab && tab->content && tab->GetObject().IsInside(GetObject()))
                tab->content->Show(false);
    UIGroup::OnAnimEvent(type, instant);
}

bool Report::OnBack() {
    if (!instance || !instance->uiActive())
        return false;
    SoundPlayer::Click();
    Close();
    return true;
}

void Report::OnClose() {
    SoundPlayer::Click();
    Close();
}

bool Report::Close() {
    if (instance && UIManager::instance)
        UIManager::instance->SetState(UIManager::currentGamestate, UIStateStyle::standard);
    return false;
}

} // namespace vetora
