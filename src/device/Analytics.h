#pragma once

#include "engine/base/Service.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vetora::device {

/// Takes note of what happens in play. Sending never fails.
class Analytics : public Service<Analytics> {
public:
    /// Names and values, in the order given.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Analytics() = default;

    virtual void Send(std::string_view name, const Parameters& parameters) = 0;
    void SendGameStart() { Send("game_start", {}); }
    void SendGameOver() { Send("game_over", {}); }
};

} // namespace vetora::device
