#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace vetora {

/// The store's free video of the day. Until the store's videos arrive there is none, and no video is offered.
class DailyVideoTimer final : public Component {
public:
    static inline Ref<DailyVideoTimer> instance;
    /// Whether a video is offered now, and whether the offer is new.
    static inline Event<bool, bool> OnDailyVideoAvailibilityChanged;

    bool dailyVideoActive = false;
    /// Today's id, from year, month and day.
    std::string currentID;
    /// The id of the day on which the store was last shown.
    std::string lastStoreShownID;
};

} // namespace vetora
