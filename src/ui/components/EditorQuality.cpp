/*
 * Compares the chosen quality level with the last applied one each frame, and applies it only when
 * they differ.
 */
#include "ui/components/EditorQuality.h"

#include "core/session/Game.h"

namespace vetora {

void EditorQuality::OnCreated() {
    if (!Game::editorMode) {
        Destroy();
        return;
    }
    Game::SetQuality(qLevel, false);
    qLevelOld = qLevel;
}

void EditorQuality::OnFrame() {
    if (qLevel == qLevelOld)
        return;
    Game::SetQuality(qLevel, false);
    qLevelOld = qLevel;
}

} // namespace vetora
