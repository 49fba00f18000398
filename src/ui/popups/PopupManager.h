#pragma once

namespace vetora {

class Object;

/// Queues popups behind its blockers.
class PopupManager {
public:
    static void SetBlocker(const Object* /*blocker*/, bool /*set*/) {}
};

} // namespace vetora
