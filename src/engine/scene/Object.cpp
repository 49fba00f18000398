/*
 * Keeps the scene tree and the state that flows down it. A parent holds its children in two lists,
 * which Adopt and Detach change together: `ownedChildren` keeps them alive and `children` gives
 * their order. The active and doomed flags are spread downwards at once, stopping where nothing
 * changes, while a world matrix is only marked as stale and worked out when asked for. Only the
 * hidden root and stages stay without a `parent`.
 */
#include "engine/scene/Object.h"

#include "engine/base/ClassName.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace vetora {
namespace {

constexpr int layerCount = 32;

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int i = 0; i < 3; ++i)
        value[i] = divisor[i] == 0 ? 0 : value[i] / divisor[i];
    return value;
}

} // namespace

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    auto* object = new Object(std::move(name));
    (parent ? *parent : *World::Get().root).Adopt(std::unique_ptr<Object>(object));
    // There are no components yet whose hooks could be due, so the flag is copied without
    // RefreshActive. Below a stage it stays false.
    object->active = object->parent->active;
    return *object;
}

std::unique_ptr<Object> Object::CreateStage() {
    return std::unique_ptr<Object>(new Object(""));
}

Object& Object::Clone(Object* newParent) const {
    // The copy is put together under an inactive stage, so that no hook sees it half done;
    // SetParent then refreshes it as a whole.
    const auto stage = CreateStage();
    Object& copy = Cloner().Clone(*this, *stage);
    copy.SetParent(newParent, Keep::localPose);
    return copy;
}

void Object::Destroy() {
    if (std::exchange(doomedSelf, true))
        return;
    RefreshDoomed();
    World::Get().doomedObjects.emplace_back(this);
}

void Object::RefreshDoomed() {
    const bool now = doomedSelf || parent->doomed;
    if (std::exchange(doomed, now) != now)
        for (Object* child : children)
            child->RefreshDoomed();
}

std::string Object::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void Object::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= layerCount)
        throw std::out_of_range("layers run from 0 to 31");
    layer = newLayer;
}

void Object::SetActive(bool on) {
    if (std::exchange(activeSelf, on) != on)
        RefreshActive();
}

// Walks the whole subtree before the scheduler hears of any change, so that what it runs finds the
// flags settled.
void Object::RefreshActive() {
    std::vector<Component*> changed;
    SpreadActive(changed);
    if (changed.empty())
        return;
    World& world = World::Get();
    if (!active)
        world.routines->StopOrphans();
    world.scheduler->Refresh(std::move(changed));
}

// If the flag stays the same, nothing below can change either. Switching on a parent thus leaves a
// child with `activeSelf` off, and its subtree, untouched.
void Object::SpreadActive(std::vector<Component*>& changed) {
    const bool now = activeSelf && parent->active;
    if (std::exchange(active, now) == now)
        return;
    for (const auto& component : components)
        changed.push_back(component.get());
    for (Object* child : children)
        child->SpreadActive(changed);
}

void Object::SetParent(Object* newParent, Keep keep) {
    Object& holder = newParent ? *newParent : *World::Get().root;
    if (&holder == parent)
        return;
    if (holder.IsInside(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");

    // The old parent must still be set here, since the world pose is read through it. The fields
    // are written directly because Adopt marks the object as moved. A world scale of 6 under a
    // holder of scale 2 becomes a local 3.
    if (keep == Keep::worldPose) {
        localPosition = holder.ToLocal(Position());
        localRotation = Inverse(holder.Rotation()) * Rotation();
        localScale = DivideOrZero(Scale(), holder.Scale());
    }
    holder.Adopt(Detach());
    RefreshActive();
}

// The parent is set first because RefreshDoomed reads it. The active flag is left to the caller.
void Object::Adopt(std::unique_ptr<Object> child) {
    child->parent = this;
    child->MarkMoved();
    child->RefreshDoomed();
    children.push_back(child.get());
    ownedChildren.push_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent->ownedChildren;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Taken out before the slot is erased, or erasing would destroy this very object.
    std::unique_ptr<Object> self = std::move(*slot);
    siblings.erase(slot);
    std::erase(parent->children, this);
    parent = nullptr;
    return self;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    // With the object itself out of the list, the count is also the last valid place: of a, b, c,
    // moving a to 2 or to 9 gives b, c, a.
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin() + Clamp(index, 0, parent->ChildCount()), this);
}

// Searches breadth first in a queue that grows while it is read, hence the index. A first name
// without the rest below it does not end the search: for "a/b", a later a that has a b is still
// found.
Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<Object*> queue = children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* candidate = queue[i];
        if (candidate->name == first)
            if (Object* found = slash == std::string_view::npos ? candidate : candidate->Find(path.substr(slash + 1)))
                return found;
        queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return nullptr;
}

Object* Object::FindNear(std::string_view path) const {
    Object* found = Find(path);
    return found || !parent ? found : parent->FindNear(path);
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position)
        MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation)
        MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale)
        MarkMoved();
}

void Object::ResetLocalPose() {
    SetLocalPosition({});
    SetLocalRotation(noRotation);
    SetLocalScale(Vec3(1));
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Object::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent->ToLocal(position));
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(Inverse(parent->Rotation()) * rotation);
}

// Climbs only to the nearest ancestor whose matrix is still good. Ancestors are brought up to date
// before the flag here is cleared, which keeps the rule that MarkMoved relies on.
const Mat4& Object::WorldMatrix() const {
    if (moved) {
        worldMatrix = ComposeMatrix(localPosition, localRotation, localScale);
        if (parent)
            worldMatrix = parent->WorldMatrix() * worldMatrix;
        moved = false;
    }
    return worldMatrix;
}

// Undoes position, turn and scale level by level from the top down. With a position of 4 and a
// scale of 2 on an axis, and no turn, 10 becomes (10 - 4) / 2 = 3.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(Inverse(localRotation) * (inParent - localPosition), localScale);
}

void Object::MarkMoved() {
    // Below an object that is already marked, everything is.
    if (!std::exchange(moved, true))
        for (Object* child : children)
            child->MarkMoved();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    if (const auto* registry = ComponentRegistry::Find())
        added.type = registry->FindType(typeid(added));
    if (active)
        World::Get().scheduler->Refresh({&added});
    return added;
}

void Object::Remove(const Component& component) {
    std::erase_if(components, [&](const auto& owned) { return owned.get() == &component; });
}

std::vector<Component*> Object::ComponentsBelow(Search search) const {
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

// Tests `activeSelf`, not `active`, so that `activeOnly` also works below a switched-off object or
// on a stage. The object it starts from is included either way.
void Object::CollectComponents(Search search, std::vector<Component*>& found) const {
    for (const auto& component : components)
        found.push_back(component.get());
    for (const Object* child : children)
        if (search == Search::all || child->activeSelf)
            child->CollectComponents(search, found);
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(Path() + " has no " + ClassName(type));
}

} // namespace vetora
