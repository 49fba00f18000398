/*
 * Connects the tabs and the pager to the lexicon. SelectCategory sets the number of entries and
 * rebuilds the tabs, and the pager gets its cells filled through GetData, which reads from the
 * selected category. Reading an unseen entry for the player raises OnSeenChanged, which leads back
 * to UpdateTabs and renews the counts. That event and the tab and scroll callbacks are connected
 * only while the screen is enabled.
 */
#include "progression/lexicon/LexiconUI.h"

#include "core/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "progression/lexicon/Lexicon.h"
#include "progression/lexicon/LexiconEntry.h"

namespace vetora {

void LexiconUI::OnStarted() {
    instance = this;
    if (scrollablePage)
        scrollablePage->RequireData = [this](Object& cell, int index, bool visibleToUser, DateTime time) {
            GetData(cell, index, visibleToUser, time);
        };
}

void LexiconUI::OnEnabled() {
    if (tabs)
        tabs->onTab = [this](int id) { SelectCategory(id); };
    if (scrollablePage)
        scrollablePage->OnScroll = [this] { OnScroll(); };
    Lexicon::OnSeenChanged.Join(this, &LexiconUI::UpdateTabs);
}

void LexiconUI::OnDisabled() {
    // An empty function rather than none, so that a late call still has something to run.
    if (tabs)
        tabs->onTab = [](int) {};
    if (scrollablePage)
        scrollablePage->OnScroll = [] {};
    Lexicon::OnSeenChanged.Leave(this, &LexiconUI::UpdateTabs);
}

void LexiconUI::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    // Refreshes the cells and counts on opening, before the screen is switched; a repeated Show
    // while it is open leaves the page where it was.
    if (show && !uiActive())
        SelectCategory(selectedCategory);
    Switchable::Show(show, newState, lastState, instant);
}

void LexiconUI::SelectCategory(int index) {
    const Lexicon* lexicon = Lexicon::instance.Get();
    const int count = lexicon ? lexicon->GetNumCategories() : 0;
    // A selection past the last category falls back to the first; without a lexicon the pager gets
    // 0 entries.
    if (index >= count)
        index = 0;
    // Set before the pager is filled, because GetData looks entries up by selectedCategory.
    selectedCategory = index;
    if (scrollablePage) {
        scrollablePage->SetNumEntries(lexicon ? lexicon->GetNumEntries(index) : 0);
        scrollablePage->SetPage(0, false);
    }
    UpdateTabs();
}

void LexiconUI::UpdateTabs() {
    if (!tabs)
        return;
    tabs->Clear();
    const Lexicon* lexicon = Lexicon::instance.Get();
    if (!lexicon)
        return;
    for (int i = 0; i < lexicon->GetNumCategories(); ++i)
        tabs->Add(i, lexicon->GetCategoryLocaID(i), lexicon->CountUnseen(i), i == selectedCategory);
}

void LexiconUI::GetData(Object& cell, int index, bool visibleToUser, DateTime /*time*/) {
    auto* entry = cell.Get<LexiconEntry>();
    if (!entry) {
        Log::Error("Lexicon.GetData(): {} missing LexiconEntry component!", cell.Name());
        return;
    }
    Lexicon* lexicon = Lexicon::instance.Get();
    const std::optional<LexiconEntryInfo> info =
        lexicon ? lexicon->GetData(selectedCategory, index, visibleToUser) : std::nullopt;
    // The pager asks for the empty places after the last entry too; those show nothing rather than what they held.
    if (!info) {
        cell.SetActive(false);
        return;
    }
    entry->SetData(&*info);
}

void LexiconUI::OnScroll() {
    SoundPlayer::Play(SoundType::page);
}

} // namespace vetora
