#pragma once

#include "device/Analytics.h"

#include <string>
#include <vector>

namespace vetora {

/// Keeps the analytics events that are sent while it lives.
class AnalyticsCapture final : public device::Analytics {
public:
    struct Sent {
        std::string name;
        Parameters parameters;

        bool operator==(const Sent&) const = default;
    };

    void Send(std::string_view name, const Parameters& parameters) override {
        sent.push_back({std::string(name), parameters});
    }

    std::vector<Sent> sent;
};

} // namespace vetora
