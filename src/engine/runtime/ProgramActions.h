#pragma once

#include "engine/runtime/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneLoader.h"

namespace vetora {

/// Lets a button end the program or change the scene: `onClick=Quit`, `onClick=LoadScene(lawn/camera)`.
class ProgramActions final : public Component {
public:
    void Quit() { Application::Quit(); }
    void LoadScene(const std::string& name) { SceneLoader::Get().Begin(name); }
};

} // namespace vetora
