#pragma once

// The patients' movement, sounds and photos, or, on a build that has none of them yet, stand-ins that do nothing.
#if __has_include("core/movement/AnimalMover.h")
#include "core/movement/AnimalMover.h"
#include "core/movement/AnimalSoundPlayer.h"
#include "progression/photo/PhotoStudio.h"

namespace vetora {
using Photography::PhotoDelegate;
using Photography::PhotoStudio;
} // namespace vetora
#else
#include "core/diseases/Symptom.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "world/rooms/RoomType.h"

#include <functional>
#include <span>

namespace vetora {

class AnimalTarget;
class Object;
class Room;

VETORA_ENUM(MoverTigger, undef, tap, item, healed, referred);
VETORA_ENUM(AnimalMode, inside, transition_in, transition_out, outside, minigame);
VETORA_ENUM(PhotoType, none, portrait, postcard, postcardTest);

class AnimalMover final : public Component {
public:
    AnimalMode Mode() const { return AnimalMode::inside; }
    void SetRoom(RoomType /*room*/, AnimalTarget* /*target*/) {}
    void SetToTarget(AnimalTarget* /*target*/) {}
    void OnPayerPresensChanged(Room* /*room*/, bool /*present*/) {}
    void SetSymptoms(std::span<const Symptom> /*symptoms*/) {}
    void SetMinigame(int /*animatorMinigame*/) {}
    void SetStroke(bool /*stroke*/) {}
    void SetSpeed(float /*speedValue*/, float /*speedAnimator*/) {}
    void OnTrigger(MoverTigger /*trigger*/, bool /*set*/) {}
};

class AnimalSoundPlayer final : public Component {};

using PhotoDelegate = std::function<void(int id, PhotoType type, Asset<Sprite> picture)>;

class PhotoStudio final : public Component {
public:
    static inline Ref<PhotoStudio> instance;

    void MakePhoto(int /*id*/, Object* /*obj*/, PhotoType /*type*/, const PhotoDelegate& /*callback*/,
                   int /*forceSetup*/) {}
    static void DeletePhoto(int /*id*/, PhotoType /*type*/) {}
    static Asset<Sprite> LoadPhoto(int /*id*/, PhotoType /*type*/) { return {}; }
};

} // namespace vetora
#endif
