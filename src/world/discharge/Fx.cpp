#include "world/discharge/Fx.h"

#include "engine/scene/Object.h"

namespace vetora {

void Fx::Init(Callback newCallback) {
    callback = std::move(newCallback);
}

void Fx::DestroyInstance() {
    if (destroyed)
        return;
    destroyed = true;
    callback(*this);
    GetObject().Destroy();
}

void Fx::OnFrame() {}

void Fx::PlaySound() {}

bool Fx::SoundPossible() const {
    return false;
}

} // namespace vetora
