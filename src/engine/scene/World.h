#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace vetora {

class RoutineRunner;
class Scheduler;

/// Owns every object and runs the frame: fixed steps, input, frame hooks and routines, animation, late hooks, layout,
/// end-of-frame hooks and routines, destruction. It neither draws nor reads a clock.
class World : public Service<World> {
public:
    World();
    ~World();

    /// The places in the frame where the engine's systems do their work.
    Event<> onInput;
    /// After the components' `OnAnimate`.
    Event<> onAnimate;
    /// After the late hooks, when everything has moved.
    Event<> onLayout;

    void Step(float seconds);
    void Pause(bool paused);
    /// Tells the components, then destroys everything.
    void Quit();
    /// Destroys, at once, the top-level objects that were not told to survive. Not for use inside a hook.
    void ClearScene();
    /// Takes over all that stands on `stage` as top-level objects, whose hooks then run together.
    void Receive(Object& stage);

    const std::vector<Object*>& TopLevel() const { return root->Children(); }
    /// As `Object::Find`, over the whole scene.
    Object* Find(std::string_view path) const { return root->Find(path); }
    template <class T>
    T* FindFirst(Search search = Search::activeOnly) const {
        return root->GetBelow<T>(search);
    }
    template <class T>
    std::vector<T*> FindAll(Search search = Search::activeOnly) const {
        return root->GetAllBelow<T>(search);
    }

private:
    friend class Component;
    friend class Object;

    void DestroyEverything();
    void DestroyDoomed();
    static std::vector<Component*> Unretired(const std::vector<Ref<Object>>& objects,
                                             const std::vector<Ref<Component>>& components);

    Time time;
    float unsteppedTime = 0;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<RoutineRunner> routines;
    std::unique_ptr<Object> root;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

} // namespace vetora
