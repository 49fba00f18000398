#pragma once

#include "engine/base/Fields.h"
#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <utility>

namespace vetora {

/// One entry of the lexicon: what it describes, how it looks, and whether the player has met it.
struct LexiconEntryInfo {
    /// What the rest of the game unlocks it by.
    std::string id;
    std::string locaID;
    Asset<Sprite> icon;
    bool unlocked = false;
    /// Unlocked, but not yet shown on the lexicon screen.
    bool unseen = false;

    LexiconEntryInfo() = default;
    LexiconEntryInfo(std::string id, std::string locaID, Asset<Sprite> icon, bool unlocked, bool unseen)
        : id(std::move(id)), locaID(std::move(locaID)), icon(std::move(icon)), unlocked(unlocked), unseen(unseen) {}

    LexiconEntryInfo Clone() const { return {id, locaID, icon, unlocked, unseen}; }

    VETORA_RECORD(LexiconEntryInfo, id, locaID, icon, unlocked, unseen)
};

} // namespace vetora
