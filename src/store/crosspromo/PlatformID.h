#pragma once

#include "engine/base/Enum.h"

namespace vetora::CrossPromotion {

/// The store whose page the banners link to; it names the list on the server.
VETORA_ENUM(PlatformID, undef, ios, google, amazon, opera, samsung, windows, windowsPhone);

/// What the banner loaders answer in place of throwing.
VETORA_ENUM(RetVal, undef, notInitialized, success, noBannersAvailable, fileNotFound, loadTextureError,
            createTextureFromFileError, createSpriteError);

} // namespace vetora::CrossPromotion
