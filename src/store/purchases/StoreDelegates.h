#pragma once

#include "engine/base/DateTime.h"
#include "store/catalogue/Availability.h"

#include <functional>
#include <string>

namespace vetora::Store {

/// Whether an owner knows the id, and how many of it the player has and may have (a maximum below 0 is no limit).
using ItemDataDelegate = std::function<bool(const std::string& id, int& current, int& max)>;
/// The name of the offer phase in which the id is sold now.
using GetOfferPhaseDelegate = std::function<std::string(const std::string& id)>;
using CheckAvailabilityDelegate = std::function<Availability(const std::string& id)>;
using SetNotificationDelegate =
    std::function<void(const std::string& id, const std::string& title, const std::string& text, DateTime date)>;
using LocaDelegate = std::function<std::string(const std::string& locaId)>;

} // namespace vetora::Store
