#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "store/studio/StoreStudioSet.h"

#include <memory>
#include <string>
#include <vector>

namespace vetora::Store {

/// A hidden stage of presentation sets, each with a camera that renders into a texture, where a screen shows a store
/// item live. One session runs at a time; the studio owns the object it is given until the session ends.
class StoreStudio final : public Component {
public:
    static inline Ref<StoreStudio> instance;

    /// Places `obj` in the set named `set` (the first set if none has that name), sets its animator's bool
    /// `animation`, and answers the texture that the set renders. Ends a running session first. Without a studio
    /// the object is destroyed and there is no picture.
    static std::shared_ptr<Texture> StartSession(Object* obj, const std::string& set, const std::string& animation);
    static void StopSession();

    /// The sets among the studio's children, hidden ones too, in scene order.
    std::vector<Ref<StoreStudioSet>> sets;
    /// The set of the running session, or none.
    Ref<StoreStudioSet> activeSet;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    std::shared_ptr<Texture> Start(Object* obj, const std::string& set, const std::string& animation);
    void Stop();
};

} // namespace vetora::Store
