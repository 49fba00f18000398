#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// Deletes the news file of earlier versions with the banner pictures that it lists, and then removes itself.
class NewsRemover final : public Component {
public:
    std::string saveFileName = "news.sv";

    VETORA_FIELDS(Component, saveFileName)

    void OnStarted() override;
};

} // namespace vetora
