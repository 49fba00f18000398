#pragma once

#include "engine/base/Fields.h"

#include <string>

namespace vetora::Store {

/// The ids under which each device's store reports an item, bought with money or in the game.
struct TrackingData {
    std::string idApple;
    std::string idAmazon;
    std::string idGoogle;
    std::string idWindows;
    std::string idAppleIngame;
    std::string idAmazonIngame;
    std::string idGoogleIngame;
    std::string idWindowsIngame;
    VETORA_RECORD(TrackingData, idApple, idAmazon, idGoogle, idWindows, idAppleIngame, idAmazonIngame, idGoogleIngame,
                  idWindowsIngame)

    const std::string& GetID(bool paidIngame) const { return paidIngame ? idGoogleIngame : idGoogle; }
};

} // namespace vetora::Store
