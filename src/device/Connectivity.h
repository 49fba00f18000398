#pragma once

#include "engine/base/Service.h"

namespace vetora::device {

/// Whether the internet can be reached, as last reported by whatever runs the game.
class Connectivity : public Service<Connectivity> {
public:
    bool IsOnline() const { return online; }
    void SetOnline(bool reachable) { online = reachable; }

private:
    bool online = true;
};

} // namespace vetora::device
