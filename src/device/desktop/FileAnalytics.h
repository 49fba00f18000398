#pragma once

#include "device/Analytics.h"
#include "device/Clock.h"
#include "device/desktop/Journal.h"

namespace vetora::device {

/// Lists the events in a file. None leaves the computer.
class FileAnalytics final : public Analytics {
public:
    explicit FileAnalytics(std::string path) : journal(std::move(path)) {}

    void Send(std::string_view name, const Parameters& parameters) override {
        journal.Append({{"time", Clock::Get().Now().Format("yyyy-MM-dd HH:mm:ss")}, {"event", std::string(name)}},
                       parameters);
    }

private:
    Journal journal;
};

} // namespace vetora::device
