#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace vetora {

/// Whether a search also looks at objects that are switched off.
enum class Search { activeOnly, all };
/// Which pose an object keeps when it gets another parent.
enum class Keep { worldPose, localPose };

/// A named place in the scene tree that carries components. Its parent owns it, or else the `World`.
/// A plain pointer or reference to an object or component is good until the frame ends; store a `Ref`.
class Object final : public Trackable {
public:
    ~Object() override;

    /// At the top of the scene if there is no `parent`.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// A top outside of the world, below which nothing is active: a tree can be put together there with no hook run.
    static std::unique_ptr<Object> CreateStage();
    /// Copies the subtree with its local pose and listed fields; links into it lead into the copy. Hooks run at once.
    Object& Clone(Object* newParent) const;
    /// Takes effect when the frame ends; until then nothing in the subtree gets any more frames.
    void Destroy();
    bool IsDoomed() const { return doomed; }
    /// Keeps this top-level object when another scene is loaded.
    void SurviveSceneLoads() { survivesSceneLoads = true; }

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the top of the scene down to here, joined by "/".
    std::string Path() const;
    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on itself, and so is everything above it.
    bool IsActive() const { return active; }
    /// Runs the hooks at once.
    void SetActive(bool on);

    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Becomes the last child, unless it already is a child of `newParent`.
    void SetParent(Object* newParent, Keep keep = Keep::worldPose);
    /// True for `ancestor` itself, too.
    bool IsInside(const Object& ancestor) const;
    /// Changes when children come and go: copy it before a loop that might cause that.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    /// An index beyond the ends means first or last.
    void SetSiblingIndex(int index);
    /// The nearest descendant of that name, active or not. In "a/b", b is looked for in the same way below a.
    Object* Find(std::string_view path) const;
    /// Looks below this object first, then below its parent, and so on outwards.
    Object* FindNear(std::string_view path) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void ResetLocalPose();

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the local scales, which is exact unless a turned child has an unevenly scaled parent.
    Vec3 Scale() const;
    Vec3 Right() const { return Rotation() * rightAxis; }
    Vec3 Up() const { return Rotation() * upAxis; }
    Vec3 Forward() const { return Rotation() * forwardAxis; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 target, Vec3 up = upAxis) { SetRotation(LookRotation(target - Position(), up)); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    /// Along an axis that is scaled to nothing, the answer is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// If the object is active, the new component's hooks run at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, which may also be a base class or an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    template <class T>
    T& Require() const {
        if (T* found = Get<T>())
            return *found;
        ThrowMissing(typeid(T));
    }
    /// On this object or the nearest one above.
    template <class T>
    T* GetAbove() const {
        for (const Object* object = this; object; object = object->parent)
            if (T* found = object->Get<T>())
                return found;
        return nullptr;
    }
    /// On this object or below, depth first. `activeOnly` skips descendants that are switched off.
    template <class T>
    T* GetBelow(Search search = Search::activeOnly) const {
        for (Component* component : ComponentsBelow(search))
            if (T* found = dynamic_cast<T*>(component))
                return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllBelow(Search search = Search::activeOnly) const {
        std::vector<T*> all;
        for (Component* component : ComponentsBelow(search))
            if (T* found = dynamic_cast<T*>(component))
                all.push_back(found);
        return all;
    }
    std::vector<Component*> ComponentsBelow(Search search) const;

private:
    friend class Cloner;
    friend class ObjectBuilder;
    friend class World;

    explicit Object(std::string name) : name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    void Remove(const Component& component);
    void Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    void RefreshDoomed();
    void MarkMoved();
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name;
    /// For top-level objects, the world's hidden root.
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Object>> ownedChildren;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{};
    Quat localRotation = noRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool moved = true;

    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool doomedSelf = false;
    bool doomed = false;
    bool survivesSceneLoads = false;
};

} // namespace vetora
