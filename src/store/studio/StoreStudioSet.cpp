/*
 * Shows an object before the set's camera and hands out the texture that the camera renders into;
 * hiding the set destroys that object, so a caller gives it up on showing it.
 */
#include "store/studio/StoreStudioSet.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

#include <stdexcept>

namespace vetora::Store {

std::shared_ptr<Texture> StoreStudioSet::Activate(Object& object, const std::string& animation) {
    GetObject().SetActive(true);
    obj = &object;
    // Without an anchor the object hangs under the set itself, so hiding the set still hides it.
    object.SetParent(position ? position.Get() : &GetObject(), Keep::localPose);
    object.SetLocalScale(Vec3(1));
    object.SetActive(true);
    if (auto* animator = object.Get<Animator>())
        animator->SetBool(animation, true);
    return cam ? cam->Target() : nullptr;
}

void StoreStudioSet::Deactivate() {
    if (obj)
        obj->Destroy();
    obj = nullptr;
    GetObject().SetActive(false);
}

void StoreStudioSet::CheckContent() const {
    if (!cam)
        throw std::runtime_error("a presentation set needs the camera that renders it");
    if (!cam->Target())
        throw std::runtime_error("the camera of a presentation set must render into a texture");
}

} // namespace vetora::Store
