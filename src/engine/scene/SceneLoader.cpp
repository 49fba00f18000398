#include "engine/scene/SceneLoader.h"

#include "engine/content/Resources.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace vetora {
namespace {

/// However many objects a scene has, it is built within this many frames: enough to show progress, too few to wait for.
constexpr std::size_t framesPerScene = 6;

} // namespace

struct SceneLoader::Load {
    std::string name;
    Node scene;
    ObjectBuilder builder;
    std::size_t built = 0;

    bool IsBuilt() const { return built == scene.children.size(); }
};

SceneLoader::SceneLoader() = default;

SceneLoader::~SceneLoader() = default;

void SceneLoader::Begin(const std::string& name, bool hold) {
    Node scene = Resources::Get().ReadNode(name, "scene");
    load = std::make_unique<Load>();
    load->name = name;
    load->scene = std::move(scene);
    held = hold;
}

void SceneLoader::LoadNow(const std::string& name) {
    Begin(name);
    for (const Load* begun = load.get(); load.get() == begun;)
        Step();
}

float SceneLoader::Progress() const {
    if (!load || load->IsBuilt())
        return 1;
    return static_cast<float>(load->built) / static_cast<float>(load->scene.children.size());
}

void SceneLoader::Step() {
    if (!load || (load->IsBuilt() && held))
        return;
    // Held here, so that a faulty scene ends the load, and so that the new scene's hooks can begin another.
    std::unique_ptr<Load> step = std::move(load);
    if (!step->IsBuilt()) {
        for (std::size_t left = step->scene.children.size() / framesPerScene + 1; left > 0 && !step->IsBuilt(); --left)
            step->builder.Add(step->scene.children[step->built++]);
        load = std::move(step);
        return;
    }
    step->builder.ResolveLinks();
    World::Get().ClearScene();
    current = step->name;
    step->builder.MoveIntoWorld();
    Resources::Get().ReleaseUnused();
    onLoaded.Raise(current);
}

} // namespace vetora
