/*
 * Carries a game event from its reporter to the quests' filters as plain values with defaults, so
 * a reporter fills in just what it knows.
 */
#pragma once

#include "core/diseases/DiseaseID.h"
#include "core/diseases/TherapyType.h"
#include "core/helpers/HelperType.h"
#include "core/items/ItemVariation.h"
#include "core/patients/AnimalCertificate.h"
#include "progression/quests/ActionType.h"
#include "world/loot/LootBoxType.h"
#include "world/rooms/RoomType.h"

#include <string>

namespace vetora {

/// One reported action with everything that a quest may filter it by.
struct QuestReport {
    // QuestSystem fills these fields by position in one place and by designators in another, so
    // their order must stay as it is.
    ActionType action = ActionType::undef;
    AnimalCertificate animal = AnimalCertificate::undef;
    std::string animalVariation;
    DiseaseID disease = DiseaseID::undef;
    TherapyType therapy = TherapyType::undef;
    RoomType room = RoomType::undef;
    HelperType helper = HelperType::undef;
    LootBoxType lootType = LootBoxType::undef;
    ItemVariation item = ItemVariation::undef;
    int value = 1;
};

} // namespace vetora
