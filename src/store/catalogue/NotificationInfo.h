#pragma once

#include "engine/base/Fields.h"

#include <string>

namespace vetora::Store {

/// A reminder authored with a catalogue entry. Timed offers take theirs from the presentation table instead.
struct NotificationInfo {
    bool atStart = false;
    int minutesAfterEvent = 0;
    std::string locaTitle;
    std::string locaText;
    VETORA_RECORD(NotificationInfo, atStart, minutesAfterEvent, locaTitle, locaText)
};

} // namespace vetora::Store
