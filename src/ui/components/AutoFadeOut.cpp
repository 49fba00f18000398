/*
 * Waits for the scene loader to report the main scene, then counts up through a delay and a fade
 * before it destroys the given object. It listens to the loader only while enabled.
 */
#include "ui/components/AutoFadeOut.h"

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "engine/ui/Group.h"

namespace vetora {

void AutoFadeOut::OnEnabled() {
    SceneLoader::Get().onLoaded.Join(this, &AutoFadeOut::OnSceneLoaded);
}

void AutoFadeOut::OnDisabled() {
    SceneLoader::Get().onLoaded.Leave(this, &AutoFadeOut::OnSceneLoaded);
}

void AutoFadeOut::OnSceneLoaded(const std::string& name) {
    // Keeps what follows the last slash, so "scenes/main" gives "main". Without a slash, npos + 1
    // wraps to 0 and the whole name is compared.
    const std::string_view last = std::string_view(name).substr(name.rfind('/') + 1);
    if (last != mainScene)
        return;
    started = true;
    if (eventSystem)
        eventSystem->SetEnabled(false);
    if (inputModule)
        inputModule->SetEnabled(false);
}

void AutoFadeOut::OnFrame() {
    if (!started)
        return;
    counter += Time::Delta();
    if (counter < delay)
        return;
    // A zero duration skips this branch, so the division never meets a zero divisor. With both
    // times at 1, a counter of 1.25 gives an alpha of 0.75.
    if (counter < delay + duration) {
        Group* group = GetObject().Get<Group>();
        if (!group)
            group = &GetObject().Add<Group>();
        group->SetAlpha(Clamp01(1 - (counter - delay) / duration));
        return;
    }
    if (objToDestroy)
        objToDestroy->Destroy();
}

} // namespace vetora
