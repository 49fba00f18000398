#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// The coin and diamond display of the in-game screen: each opens the store on its currency.
class IngameUIDisplay final : public Component {
public:
    void OnCoins();
    void OnDiamonds();
};

} // namespace vetora
