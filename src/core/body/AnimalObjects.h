#pragma once

#include "core/body/AnimalObject.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

#include <array>
#include <span>

namespace vetora {

/// Gathers the markers of one patient by kind and body position, keeps one touch per position, and hands minigames
/// what they need from a marker: the camera pose to dock to, the place to aim at.
class AnimalObjects final : public Component {
public:
    static constexpr auto typeCount = static_cast<std::size_t>(AnimalObjectType::COUNT);
    static constexpr auto positionCount = static_cast<std::size_t>(AnimalObjectPosition::COUNT);
    using Row = std::array<Ref<AnimalObject>, positionCount>;

    const std::array<Row, typeCount>& Objects() const { return objects; }
    const std::array<Ref<Collider>, positionCount>& Colliders() const { return colliders; }
    bool IsInitialized() const { return initialized; }

    /// The position `undef` is ignored; any other without a touch is a fault of the template.
    void EnableCollider(AnimalObjectPosition pos, bool enable);
    void EnableColliders(std::span<const AnimalObjectPosition> positions, bool enable);
    void EnableAllColliders(bool enable);
    /// Only the touch of `pos` stays on.
    void EnableExclusiv(AnimalObjectPosition pos);

    /// The component on the marker of that kind at `pos`; if there is none there, that of the first marker of the
    /// kind at any position.
    template <class T>
    T* GetObjectComponent(AnimalObjectType type, AnimalObjectPosition pos) const {
        if (const AnimalObject* marker = At(type, pos))
            return Find<T>(*marker);
        Log::Error("AnimalObjects.GetComponent - position {} of type {} not set!", NameOf(pos), NameOf(type));
        const AnimalObject* first = First(type);
        return first ? Find<T>(*first) : nullptr;
    }
    /// The component on the first marker of that kind.
    template <class T>
    T* GetObjectComponent(AnimalObjectType type) const {
        if (const AnimalObject* first = First(type))
            return Find<T>(*first);
        Log::Error("AnimalObjects.GetComponent - type {} not set!", NameOf(type));
        return nullptr;
    }

private:
    /// Refuses a second marker of one kind at one place, and a touch marker without a collider.
    void CheckContent() const override;
    void OnCreated() override;

    AnimalObject* At(AnimalObjectType type, AnimalObjectPosition pos) const;
    AnimalObject* First(AnimalObjectType type) const;
    /// The marker's object itself stands for its transform.
    template <class T>
    static T* Find(const AnimalObject& marker) {
        if constexpr (std::is_same_v<T, Object>)
            return &marker.GetObject();
        else
            return marker.GetObject().Get<T>();
    }

    std::array<Row, typeCount> objects{};
    std::array<Ref<Collider>, positionCount> colliders{};
    bool initialized = false;
};

} // namespace vetora
