/*
 * Names the looping tracks; MusicPlayer looks them up by these values.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(MusicType, none, mainTheme, ingame, room);

} // namespace vetora
