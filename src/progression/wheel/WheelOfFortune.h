#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "progression/wheel/WheelOfFortuneSoundID.h"

#include <string>

namespace vetora {

/// The wheel of fortune. Until it exists, showing it only tells its listeners.
class WheelOfFortune : public Component {
public:
    /// Shown or hidden.
    static inline Event<bool> OnShow;
    static inline Event<const std::string&, int, Vec2> OnReward;
    static inline Event<WheelOfFortuneSoundID> OnSound;

    bool Init(bool /*sounds*/) { return true; }
    static void SetSound(bool /*sound*/) {}
    static void Show() { OnShow.Raise(true); }
    static bool OnBack() { return false; }
};

} // namespace vetora
