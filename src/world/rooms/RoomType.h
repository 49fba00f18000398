/*
 * Names the kinds of room; none also stands for no selected room.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(RoomType, undef, none, box, reception, examination, surgery, ultrasonic, xray, cardio, nursestation,
            storage, laboratory, COUNT);

} // namespace vetora
