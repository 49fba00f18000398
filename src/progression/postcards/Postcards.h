#pragma once

#include "core/session/IGlobal.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "progression/photo/PhotoType.h"
#include "progression/postcards/PostcardsSaveData.h"

#include <string>

namespace vetora {

class AnimalData;
class Sprite;

/// The postcards that well-kept patients leave when they go home: a picture of the patient from the photo studio,
/// and coins that the player collects once by tapping it in the album. Every postcard makes the next one rarer.
class Postcards final : public IGlobal {
public:
    static inline Ref<Postcards> instance;

    PostcardsSaveData savedata;
    /// Not read.
    int numTestCards = 0;

    VETORA_FIELDS(IGlobal, numTestCards)

public:
    /// True when it took a postcard and destroyed the patient's object; else the caller destroys it.
    static bool OnAnimalDischarge(AnimalData& animal, bool ignoreValues);
    /// The studio has saved the picture: the postcard is listed, and waits to be collected.
    void OnPhotoDone(int id, Photography::PhotoType type, const Asset<Sprite>& picture);
    /// Pays the postcard's coins from `position` on the screen; false when there is nothing to pay.
    static bool OnPhotoClicked(int id, Vec2 position);
    /// Its coins while they wait, else 0.
    static int GetReward(int id);
    /// Forgets the postcards whose pictures are gone.
    static void Check();
    /// -1 outside the list.
    static int GetPostcardID(int index);
    static int GetCurrentPostcardsCount();
    /// Whether a patient whose care earned `value` leaves a postcard, when `earned` postcards came before.
    static bool PassesChance(float value, int earned);

    void Init() override {}
    void SetSaveData(const std::string& data, int version) override;
    std::string GetSaveData() override;
    void InitSaveGame() override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static void ShowButton(int count);
};

} // namespace vetora
