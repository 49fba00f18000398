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
    if (!instance || !UIManager::instance)
        return false;
    // A screen opened over the report on top of it has become the state, and a change of state hides only the groups
    // of the state it leaves: the report goes by itself then, or it could never be left.
    if (UIManager::currentState != UIStateID::report && instance->uiShow())
        instance->Show(false, UIManager::currentGamestate, UIManager::currentState, false);
    UIManager::instance->SetState(UIManager::currentGamestate, UIStateStyle::standard);
    return false;
}

} // namespace vetora
