#pragma once

#include "core/items/ItemType.h"
#include "core/items/ItemVariation.h"
#include "core/patients/FeedingClass.h"
#include "engine/base/Fields.h"
#include "engine/content/Asset.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

#include <span>
#include <string>

namespace vetora {

/// One entry of the item catalogue: what it is, how it looks and how much of it the player has.
struct Item {
    /// A label for whoever edits the catalogue.
    std::string editorID;
    /// The store product that sells packs of it; empty when it is not sold.
    std::string storeID;
    ItemType type = ItemType::none;
    /// The key; unique in the catalogue.
    ItemVariation variation = ItemVariation::undef;
    /// `none` suits every patient.
    FeedingClass feedingType = FeedingClass::none;
    Asset<Sprite> icon;
    /// Shown while it fills a bowl, a water dish or a litter tray of the furniture.
    Asset<Template> contentPrefab;
    Asset<Template> particlePrefab;
    /// How good a food it is.
    float quality = 0;
    /// Experience that a minigame adds when it uses the item.
    int xpBonus = 0;
    /// Using it costs stock; instruments cost nothing.
    bool consumable = false;
    /// The fallback of its type when no other variation suits.
    bool standard = false;
    int countStart = 1;
    /// The stock, set by the inventory; not authored.
    int count = 0;

    VETORA_RECORD(Item, editorID, storeID, type, variation, feedingType, icon, contentPrefab, particlePrefab, quality,
                  xpBonus, consumable, standard, countStart)

    /// A patient without feeding classes is suited only by items for everyone.
    bool IsForAnimal(std::span<const FeedingClass> feeding) const;
};

} // namespace vetora
