#pragma once

#include "core/session/IGlobal.h"
#include "engine/base/Event.h"
#include "progression/lexicon/LexiconCategory.h"
#include "progression/lexicon/LexiconEntryInfo.h"
#include "progression/lexicon/LexiconSaveData.h"

#include <optional>
#include <string>
#include <vector>

namespace vetora {

/// The encyclopedia of animals, diseases, treatments and decorations. An entry unlocks the first time the player
/// meets what it describes, and stays new until the lexicon screen has shown it. The marks live in the categories
/// themselves, so that they outlast a return to the start menu; the save record only adds to them.
class Lexicon final : public IGlobal {
public:
    static inline Ref<Lexicon> instance;
    /// Raised with the unlock id of a category that has just been completed during play.
    static inline Event<const std::string&> OnUnlock;
    /// An entry has been seen.
    static inline Event<> OnSeenChanged;

    /// In the order of the screen's tabs.
    std::vector<LexiconCategory> categories;
    LexiconSaveData savedata;
    bool unlockInEditor = false;

    VETORA_FIELDS(IGlobal, categories, unlockInEditor)

public:
    /// Unlocks the first locked entry of that id. Completing its category raises the category's unlock id, unless
    /// the clinic is being rebuilt from the save document.
    static void UnlockID(const std::string& id, bool fromSavegame);
    /// The first entry of that id, and its category; with `onlyLocked`, the first one still locked.
    static bool FindID(const std::string& id, LexiconCategory*& category, LexiconEntryInfo*& entry, bool onlyLocked);

    /// A copy of the entry, none for an index out of range. With `visibleToUser` the entry counts as seen from now
    /// on, while the copy still carries its mark.
    std::optional<LexiconEntryInfo> GetData(int indexCategory, int indexEntry, bool visibleToUser);
    void SetSeen(int indexCategory, int indexEntry);
    int GetNumCategories() const { return static_cast<int>(categories.size()); }
    int GetNumEntries(int indexCategory) const;
    int CountUnseen(int indexCategory) const;
    std::string GetCategoryLocaID(int indexCategory) const;
    /// Shows the number of new entries on the clinic's lexicon indicator.
    void UpdateUnseen() const;

    void Init() override {}
    void SetSaveData(const std::string& data, int version) override;
    std::string GetSaveData() override;
    void InitSaveGame() override { savedata = LexiconSaveData(); }

private:
    void OnStarted() override;

    const LexiconCategory* Category(int index) const;
    void Unlock(LexiconCategory& category, LexiconEntryInfo& entry, bool fromSavegame);
    void ApplySaveData();
};

} // namespace vetora
