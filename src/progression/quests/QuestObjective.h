#pragma once

#include "engine/base/Fields.h"
#include "progression/quests/QuestReport.h"

#include <vector>

namespace vetora {

/// `countStandard` counts while the quest runs, `countOverall` shows what was counted since the game began, and
/// `currentValue` follows the reported value.
VETORA_ENUM(QuestCountMode, countStandard, countOverall, currentValue);

/// What a quest asks for: an action, how often, which reports count, and how the target grows with each completion.
struct QuestObjective {
    ActionType action = ActionType::undef;
    int count = 0;
    /// Each report counts 1 instead of its value.
    bool countEvents = true;
    QuestCountMode mode = QuestCountMode::countStandard;
    /// `undef`, `none` and `all` mean any species; the other filters mean any when they are `undef` or empty.
    AnimalCertificate animalCertificate = AnimalCertificate::undef;
    std::string animalVariation;
    TherapyType therapy = TherapyType::undef;
    HelperType helper = HelperType::undef;
    RoomType room = RoomType::undef;
    LootBoxType lootBoxType = LootBoxType::undef;
    std::vector<DiseaseID> diseases;
    /// -1 without limit; r allows r + 1 completions.
    int repetitions = -1;
    float repetitionFactor = 1;
    int repetitionAddition = 0;

    VETORA_RECORD(QuestObjective, action, count, countEvents, mode, animalCertificate, animalVariation, therapy, helper,
                  room, lootBoxType, diseases, repetitions, repetitionFactor, repetitionAddition)

    bool IsRelevant(const QuestReport& report) const;
    /// The count asked for after `completions` completions.
    int Target(int completions) const;
};

} // namespace vetora
