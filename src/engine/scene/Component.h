#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"

#include <cstdint>

namespace vetora {

class Object;
class Routine;
struct ComponentType;

/// A piece of behaviour that lives on an `Object`, which owns it. Constructors do nothing: the listed fields are
/// set afterwards, and `OnCreated` is the first moment at which they hold.
///
/// An exception that leaves a hook is logged, and the frame goes on.
class Component : public Trackable {
public:
    Object& GetObject() const { return *object; }
    /// As content spells it.
    std::string TypeName() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Between `OnEnabled` and `OnDisabled`: enabled, and on an object that is active.
    bool IsRunning() const { return running; }

    /// Takes effect when the frame ends; until then the component gets no more frames.
    void Destroy();
    bool IsDoomed() const;

    /// Runs `routine` up to its first wait. It dies when the object is switched off or this is destroyed, and does not
    /// start on an object that is off. Destroying or resetting the handle does not stop it.
    AnyRef StartRoutine(Routine routine);
    static void StopRoutine(const AnyRef& handle);
    void StopAllRoutines();

    template <class List>
    void ListFields(List& fieldList) {
        fieldList.Add("enabled", enabled);
    }

private:
    friend class Cloner;
    friend class Object;
    friend class ObjectBuilder;
    friend class Scheduler;
    friend class World;

    // The hooks are private because no override needs to call these defaults, and the per-frame defaults use that to
    // take the component off their list.

    /// After each line of content that set fields, before links are known and before any other hook; not for clones.
    /// Here a component may add child objects that later lines refer to, as a model does with its bones.
    virtual void OnAssembled() {}
    /// Asked only by the bake, with all fields and links set and no other hook run. Throw to refuse the content.
    virtual void CheckContent() const {}

    /// Once, when the object first becomes active, even if this is disabled.
    virtual void OnCreated() {}
    /// After everything that became active together has been created.
    virtual void OnEnabled() {}
    /// Once, before this component's first frame.
    virtual void OnStarted() {}
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnAnimate();
    virtual void OnLateFrame();
    virtual void OnEndOfFrame();
    virtual void OnDisabled() {}
    /// Only if it was created. References to what dies with it still hold.
    virtual void OnDestroyed() {}
    /// These two reach every created component on an active object.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    Object* object = nullptr;
    /// None for a class that is not in the registry, which then cannot be cloned.
    const ComponentType* type = nullptr;
    std::uint8_t unusedFrameHooks = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
};

} // namespace vetora
