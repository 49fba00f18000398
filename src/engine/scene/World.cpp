/*
 * Drives the frame through the scheduler, the routine runner and the events, and moves objects in
 * and out of the tree below the root. What is doomed collects in two lists, which DestroyDoomed
 * empties at the end of a step, on a scene change and at shutdown. It runs the last hooks first,
 * then stops the routines, and frees last.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scheduler.h"

namespace vetora {

World::World()
    : scheduler(std::make_unique<Scheduler>()), routines(std::make_unique<RoutineRunner>()),
      root(Object::CreateStage()) {
    root->active = true;
}

// Done while the scheduler, the routines and the root still exist, since the last hooks need them.
World::~World() {
    DestroyEverything();
}

void World::Step(float seconds) {
    time.Advance(seconds);
    // The remainder carries over: a delta of 0.05 gives two steps of 0.02 and leaves 0.01 for the
    // next frame.
    for (unsteppedTime += Time::Delta(); unsteppedTime >= Time::fixedStep; unsteppedTime -= Time::fixedStep)
        scheduler->Run(FrameHook::fixedStep);

    // A short frame may have had no fixed step to do this, and new components should start before
    // input arrives.
    scheduler->StartWaiting();
    LogExceptions("Input", [this] { onInput.Raise(); });
    scheduler->Run(FrameHook::frame);
    routines->Continue(Routine::Moment::frame);

    scheduler->Run(FrameHook::animate);
    LogExceptions("Animation", [this] { onAnimate.Raise(); });
    scheduler->Run(FrameHook::lateFrame);
    LogExceptions("Layout", [this] { onLayout.Raise(); });

    scheduler->Run(FrameHook::endOfFrame);
    routines->Continue(Routine::Moment::endOfFrame);
    DestroyDoomed();
}

void World::Pause(bool paused) {
    Scheduler::Pause(root->ComponentsBelow(Search::activeOnly), paused);
}

void World::Quit() {
    Scheduler::Quit(root->ComponentsBelow(Search::activeOnly));
    DestroyEverything();
}

void World::ClearScene() {
    for (Object* object : TopLevel())
        if (!object->survivesSceneLoads)
            object->Destroy();
    DestroyDoomed();
}

void World::Receive(Object& stage) {
    std::vector<Component*> activated;
    while (stage.ChildCount() > 0) {
        Object& object = stage.Child(0);
        root->Adopt(object.Detach());
        object.SpreadActive(activated);
    }
    // Waits until the stage is empty, so that the hooks find the whole group in the world.
    scheduler->Refresh(std::move(activated));
}

void World::DestroyEverything() {
    // A dying component may leave a new object behind.
    while (!TopLevel().empty()) {
        for (Object* object : TopLevel())
            object->Destroy();
        DestroyDoomed();
    }
}

void World::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Taken out first, so that what the hooks doom goes into new lists for the next round.
        const auto objects = std::exchange(doomedObjects, {});
        const auto components = std::exchange(doomedComponents, {});

        // All hooks run before anything is freed, so that what dies together can still say goodbye to each other.
        // They may move more into the dying trees, which then has to be retired as well.
        for (auto dying = Unretired(objects, components); !dying.empty(); dying = Unretired(objects, components))
            scheduler->Retire(dying);
        // Routine entries and listener lists refer to components directly, so both are cleared
        // before anything is freed below.
        routines->StopOrphans();
        routines->Sweep();
        scheduler->ForgetRetired();

        for (const Ref<Component>& component : components)
            if (component)
                component->object->Remove(*component);
        for (const Ref<Object>& object : objects)
            if (object)
                object->Detach();
    }
}

std::vector<Component*> World::Unretired(const std::vector<Ref<Object>>& objects,
                                         const std::vector<Ref<Component>>& components) {
    std::vector<Component*> found;
    for (const Ref<Object>& object : objects)
        if (object)
            object->CollectComponents(Search::all, found);
    // A component found twice does no harm, as Retire has cleared its flags by the second visit.
    for (const Ref<Component>& component : components)
        if (component)
            found.push_back(component.Get());
    std::erase_if(found, [](const Component* component) { return !component->created; });
    return found;
}

} // namespace vetora
