#pragma once

#include <string>
#include <utility>

namespace vetora {

/// Until minigames exist, none runs to close, and the examination's hint is only kept.
class MinigameUI {
public:
    static inline float hintProgress = 0;
    static inline std::string hintLabel;

    static bool OnBack() { return false; }
    static void ShowHintProgress(float progress, std::string label) {
        hintProgress = progress;
        hintLabel = std::move(label);
    }
};

} // namespace vetora
