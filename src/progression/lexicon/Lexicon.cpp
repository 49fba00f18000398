/*
 * Marks lexicon entries as unlocked and unseen, and carries those marks to and from the save
 * record. UnlockID finds a locked entry through FindID and hands it to Unlock, which also checks
 * whether the category is now complete. Reading an entry through GetData for the player clears its
 * unseen mark. Changes to the marks end in UpdateUnseen, which passes on a fresh total. The static
 * lookups go through `instance`, so they find nothing before OnStarted has run.
 */
#include "progression/lexicon/Lexicon.h"

#include "engine/base/Log.h"
#include "engine/base/XmlRecord.h"
#include "progression/events/EventButtonType.h"
#include "ui/ingame/IngameUI.h"

#include <algorithm>
#include <exception>

namespace vetora {
namespace {

/// Removes the first occurrence of `id`; true if there was one.
bool TakeFirst(std::vector<std::string>& ids, const std::string& id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end())
        return false;
    ids.erase(found);
    return true;
}

} // namespace

void Lexicon::OnStarted() {
    instance = this;
}

void Lexicon::UnlockID(const std::string& id, bool fromSavegame) {
    LexiconCategory* category = nullptr;
    LexiconEntryInfo* entry = nullptr;
    // Unlocked entries are passed over, so a repeated call does nothing unless another locked
    // entry shares the id.
    if (instance && FindID(id, category, entry, true))
        instance->Unlock(*category, *entry, fromSavegame);
}

void Lexicon::Unlock(LexiconCategory& category, LexiconEntryInfo& entry, bool fromSavegame) {
    // Marked before the completeness check below, which would otherwise still count this entry as
    // locked.
    entry.unlocked = true;
    entry.unseen = true;
    UpdateUnseen();
    if (std::ranges::any_of(category.entries, [](const LexiconEntryInfo& each) { return !each.unlocked; }))
        return;
    // A category completed while the clinic is rebuilt stays as its saved state says.
    if (fromSavegame || category.unlocked || category.unlockOnComplete.empty())
        return;
    // Set before the event, so that a handler which unlocks further entries cannot raise the same
    // category again.
    category.unlocked = true;
    OnUnlock.Raise(category.unlockOnComplete);
}

bool Lexicon::FindID(const std::string& id, LexiconCategory*& category, LexiconEntryInfo*& entry, bool onlyLocked) {
    category = nullptr;
    entry = nullptr;
    if (id.empty() || !instance)
        return false;
    for (LexiconCategory& each : instance->categories)
        for (LexiconEntryInfo& info : each.entries) {
            if (onlyLocked && info.unlocked)
                continue;
            if (info.id == id) {
                // Both pointers lead into the category lists, so they hold only until those
                // vectors change.
                category = &each;
                entry = &info;
                return true;
            }
        }
    return false;
}

const LexiconCategory* Lexicon::Category(int index) const {
    if (index < 0 || index >= GetNumCategories())
        return nullptr;
    return &categories[static_cast<std::size_t>(index)];
}

std::optional<LexiconEntryInfo> Lexicon::GetData(int indexCategory, int indexEntry, bool visibleToUser) {
    const LexiconCategory* category = Category(indexCategory);
    if (!category || indexEntry < 0 || indexEntry >= std::ssize(category->entries))
        return std::nullopt;
    // Copied before SetSeen clears the mark, so that the cell can still show the entry as new on
    // its first viewing.
    LexiconEntryInfo copy = category->entries[static_cast<std::size_t>(indexEntry)].Clone();
    if (visibleToUser)
        SetSeen(indexCategory, indexEntry);
    return copy;
}

void Lexicon::SetSeen(int indexCategory, int indexEntry) {
    const LexiconCategory* category = Category(indexCategory);
    if (!category || indexEntry < 0 || indexEntry >= std::ssize(category->entries))
        return;
    LexiconEntryInfo& entry =
        categories[static_cast<std::size_t>(indexCategory)].entries[static_cast<std::size_t>(indexEntry)];
    // An entry already seen raises nothing, so asking for the same cell again does not rebuild the
    // tabs.
    if (!entry.unseen)
        return;
    entry.unseen = false;
    OnSeenChanged.Raise();
    UpdateUnseen();
}

int Lexicon::GetNumEntries(int indexCategory) const {
    const LexiconCategory* category = Category(indexCategory);
    return category ? static_cast<int>(category->entries.size()) : 0;
}

int Lexicon::CountUnseen(int indexCategory) const {
    const LexiconCategory* category = Category(indexCategory);
    if (!category)
        return 0;
    return static_cast<int>(
        std::ranges::count_if(category->entries, [](const LexiconEntryInfo& entry) { return entry.unseen; }));
}

std::string Lexicon::GetCategoryLocaID(int indexCategory) const {
    const LexiconCategory* category = Category(indexCategory);
    return category ? category->locaID : std::string();
}

void Lexicon::UpdateUnseen() const {
    // Counted afresh from the categories: 2, 0 and 3 unseen entries in three of them give 5.
    int total = 0;
    for (int i = 0; i < GetNumCategories(); ++i)
        total += CountUnseen(i);
    IngameUI::ShowEventButton(EventButtonType::lexicon, total, true, false);
}

void Lexicon::SetSaveData(const std::string& data, int /*version*/) {
    // The marks are kept in the categories, so an empty record, as at a new game or when play stops, leaves them.
    if (data.empty())
        return;
    try {
        // If parsing throws, nothing has been added, and ApplySaveData still runs on what savedata
        // held before.
        savedata.Add(FromXml<LexiconSaveData>(data));
    } catch (const std::exception& exception) {
        Log::Warning("(Lexicon.SetSaveData(): exception: {}", exception.what());
    }
    ApplySaveData();
}

void Lexicon::ApplySaveData() {
    for (LexiconCategory& category : categories) {
        if (TakeFirst(savedata.unlockedCategories, category.id))
            category.unlocked = true;
        // A match uses up one saved id: with two entries of the same id and one saved, just the
        // first is unlocked. Ids that match nothing stay in the list.
        for (LexiconEntryInfo& entry : category.entries)
            if (TakeFirst(savedata.unlockedEntries, entry.id)) {
                entry.unlocked = true;
                entry.unseen = std::ranges::find(savedata.unseenEntries, entry.id) != savedata.unseenEntries.end();
            }
    }
    UpdateUnseen();
}

std::string Lexicon::GetSaveData() {
    // Built anew, since the categories hold the marks and ids left over from loading would be
    // written along with them.
    savedata = LexiconSaveData();
    for (const LexiconCategory& category : categories) {
        if (category.unlocked)
            savedata.unlockedCategories.push_back(category.id);
        for (const LexiconEntryInfo& entry : category.entries) {
            if (entry.unlocked)
                savedata.unlockedEntries.push_back(entry.id);
            if (entry.unseen)
                savedata.unseenEntries.push_back(entry.id);
        }
    }
    return WriteSaveData([this] { return ToXml(savedata); });
}

} // namespace vetora
