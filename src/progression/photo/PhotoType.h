#pragma once

#include "engine/base/Enum.h"

namespace vetora::Photography {

/// What a picture is for.
VETORA_ENUM(PhotoType, none, portrait, postcard, postcardTest);

/// Which of a model's photo cameras a set looks through; `none` takes the first.
VETORA_ENUM(PhotoPerspectiveType, none, portrait, postcard_01, postcard_02, postcard_03);

} // namespace vetora::Photography
