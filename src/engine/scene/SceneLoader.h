#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"

#include <memory>
#include <string>

namespace vetora {

/// Replaces the world's objects by those of a `scene` of the content.
class SceneLoader : public Service<SceneLoader> {
public:
    SceneLoader();
    ~SceneLoader();

    /// Raised with the scene's name once its objects are in the world, before their first frame.
    Event<const std::string&> onLoaded;

    /// Starts building the scene, a piece each frame, while the present one goes on. With `hold`, the finished scene
    /// waits until `Release`. Throws if there is no such scene.
    void Begin(const std::string& name, bool hold = false);
    void Release() { held = false; }
    /// Builds and switches at once. Not for use inside a hook.
    void LoadNow(const std::string& name);

    bool IsLoading() const { return load != nullptr; }
    /// From 0 to 1, which it is while a finished scene is held, and when nothing is loading.
    float Progress() const;
    const std::string& CurrentScene() const { return current; }

    /// Called between frames.
    void Step();

private:
    struct Load;

    std::unique_ptr<Load> load;
    std::string current;
    bool held = false;
};

} // namespace vetora
