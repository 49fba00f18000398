#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What the game reports to the quest log. A member's name is also the name of its analytics event, and the numbers
/// are those of stored quests, so the unused ones keep their places.
VETORA_ENUM(ActionType, undef, feed, water, clean, examine, room_upgrade, stroke, collect_loot, deprecated_1,
            deprecated_2, deprecated_3, collect_daily_bonus, treats, heal, therapy, collect_coins, have_coins,
            hire_helper, buy_room, status_full_care, status_full_food, status_full_comfort, status_full_condition,
            decorate_room, place_decoration, buy_animal, level_up, finished_quest_state, open_door, treatment,
            level_reached, daily_video_quest, preventive_treatment, turnWheel, turnWheelFree, COUNT);

} // namespace vetora
