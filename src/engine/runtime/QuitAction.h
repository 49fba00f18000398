#pragma once

#include "engine/runtime/Application.h"
#include "engine/scene/Component.h"

namespace vetora {

/// Lets a button end the program: `onClick=Quit`.
class QuitAction final : public Component {
public:
    void Quit() { Application::Quit(); }
};

} // namespace vetora
