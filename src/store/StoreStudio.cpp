/*
 * Stages one object at a time in a set and returns the texture to show for it. Creation gathers
 * the sets below this object and switches them off. Each start ends the session before it, and an
 * object that cannot be staged for want of a studio or sets is destroyed.
 */
#include "store/StoreStudio.h"

#include "engine/scene/Object.h"

#include <ranges>

namespace vetora::Store {

void StoreStudio::OnCreated() {
    instance = this;
    sets.clear();
    for (StoreStudioSet* set : GetObject().GetAllBelow<StoreStudioSet>(Search::all))
        sets.emplace_back(set);
    for (const Ref<StoreStudioSet>& set : sets)
        set->Deactivate();
}

void StoreStudio::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

std::shared_ptr<Texture> StoreStudio::StartSession(Object* obj, const std::string& set, const std::string& animation) {
    if (instance)
        return instance->Start(obj, set, animation);
    // Nobody would ever take the object out of the world again.
    if (obj)
        obj->Destroy();
    return nullptr;
}

void StoreStudio::StopSession() {
    if (instance)
        instance->Stop();
}

std::shared_ptr<Texture> StoreStudio::Start(Object* obj, const std::string& set, const std::string& animation) {
    // This must come before `activeSet` is replaced, or the former set would stay active with
    // nothing left to deactivate it.
    Stop();
    if (sets.empty()) {
        if (obj)
            obj->Destroy();
        return nullptr;
    }
    const auto named = std::ranges::find_if(
        sets, [&set](const Ref<StoreStudioSet>& candidate) { return candidate && candidate->id == set; });
    // An unknown name falls back to the first set.
    activeSet = named != sets.end() ? *named : sets.front();
    if (!obj) {
        activeSet->GetObject().SetActive(true);
        return activeSet->cam ? activeSet->cam->Target() : nullptr;
    }
    return activeSet->Activate(*obj, animation);
}

void StoreStudio::Stop() {
    if (!activeSet)
        return;
    activeSet->Deactivate();
    activeSet = nullptr;
}

} // namespace vetora::Store
