#pragma once

#include "engine/scene/Object.h"

namespace vetora {

/// Lets a button switch this object on or off: `onClick=Panel.SetActive(true)`.
class Switch final : public Component {
public:
    void SetActive(bool on) { GetObject().SetActive(on); }
};

} // namespace vetora
