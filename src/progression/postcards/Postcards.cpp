/*
 * Turns a patient's discharge into a postcard and pays its coins once. A discharge that passes the
 * draw hands an object to the photo studio, and the postcard enters the saved lists only when the
 * studio calls back. `postcards` holds the album and `uncollected` the ids whose coins still wait.
 * Collecting removes an id from `uncollected` alone, while Check drops ids without a picture from
 * both.
 */
#include "progression/postcards/Postcards.h"

#include "core/balancing/Balancing.h"
#include "core/patients/AnimalData.h"
#include "core/rewards/RewardData.h"
#include "engine/base/Random.h"
#include "engine/base/XmlRecord.h"
#include "engine/scene/Object.h"
#include "progression/photo/PhotoStudio.h"
#include "ui/ingame/IngameUI.h"
#include "ui/rewards/UIRewards.h"

#include <algorithm>
#include <cmath>

namespace vetora {

using Photography::PhotoStudio;
using Photography::PhotoType;

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

void EraseFirst(std::vector<int>& ids, int id) {
    if (const auto found = std::ranges::find(ids, id); found != ids.end())
        ids.erase(found);
}

} // namespace

void Postcards::OnCreated() {
    instance = this;
    savedata = PostcardsSaveData();
}

void Postcards::OnDestroyed() {
    // Clears the pointer only if it still names this object, so that destroying an older one does
    // not unhook its successor.
    if (instance == this)
        instance = nullptr;
}

void Postcards::InitSaveGame() {
    savedata = PostcardsSaveData();
}

void Postcards::SetSaveData(const std::string& data, int /*version*/) {
    ReadSaveData(data, [this](const std::string& text) { savedata = FromXml<PostcardsSaveData>(text); });
}

std::string Postcards::GetSaveData() {
    return WriteSaveData([this] { return ToXml(savedata); });
}

bool Postcards::PassesChance(float value, int earned) {
    if (value < Balancing::MinAverageStateForPostcard())
        return false;
    // The chance changes by the same factor with every postcard earned: a first chance of 0.8 and
    // a factor of 0.5 give 0.8 after none, 0.4 after one and 0.2 after two.
    const float chance = Balancing::PostcardChanceForFirstAnimal() *
                         std::pow(Balancing::PostcardChanceFactor(), static_cast<float>(earned));
    return Random::Value() <= chance;
}

bool Postcards::OnAnimalDischarge(AnimalData& animal, bool ignoreValues) {
    if (!instance || !PhotoStudio::instance)
        return false;
    // The total rises only in OnPhotoDone, so patients discharged while a picture is still pending
    // are drawn with the same count.
    if (!ignoreValues && !PassesChance(animal.GetReportData().postcardValue, instance->savedata.postcardsTotal))
        return false;
    // The callback runs once the picture is saved, when this object may be gone, so it holds a
    // reference that it can test rather than a bare `this`.
    const Ref<Postcards> self = instance;
    PhotoStudio::instance->MakePhoto(
        animal.id(), &animal.GetPhotoClone(), PhotoType::postcard,
        [self](int id, PhotoType type, const Asset<Sprite>& picture) {
            if (self)
                self->OnPhotoDone(id, type, picture);
        },
        -1);
    // The studio takes over only the object it was given for the photo; the patient's own object
    // has to be destroyed here, as the true result promises the caller.
    animal.GetObject().Destroy();
    return true;
}

void Postcards::OnPhotoDone(int id, PhotoType /*type*/, const Asset<Sprite>& /*picture*/) {
    ++savedata.postcardsTotal;
    savedata.postcards.insert(savedata.postcards.begin(), id);
    savedata.uncollected.insert(savedata.uncollected.begin(), id);
    ShowButton(static_cast<int>(savedata.uncollected.size()));
}

int Postcards::GetReward(int id) {
    // An id that was already collected, was never listed, or is the -1 of an empty cell ends here
    // alike, with a reward of 0.
    if (!instance || !Contains(instance->savedata.uncollected, id))
        return 0;
    return RewardData::GetCoins(RewardOrigin::postcard, 0);
}

bool Postcards::OnPhotoClicked(int id, Vec2 position) {
    // A reward above 0 also proves that `instance` is set, which the lines below rely on without
    // testing it again.
    if (GetReward(id) <= 0)
        return false;
    UIRewards::Add(FlyingObjectType::coin, RewardData::GetCoins(RewardOrigin::postcard, 0), position);
    // Taking the id off the list is what makes the coins payable once: a second tap gets 0 from
    // GetReward and stops above.
    EraseFirst(instance->savedata.uncollected, id);
    ShowButton(static_cast<int>(instance->savedata.uncollected.size()));
    return true;
}

void Postcards::ShowButton(int count) {
    if (count > 0)
        IngameUI::ShowEventButton(EventButtonType::newPostcard, count, true, true);
    else
        IngameUI::HideEventButton(EventButtonType::newPostcard);
}

void Postcards::Check() {
    if (!instance)
        return;
    PostcardsSaveData& data = instance->savedata;
    const bool waiting = !data.uncollected.empty();
    // Runs from the back so that erasing shifts only entries already checked. With ids 7, 5, 3 and
    // no picture for 5, index 1 is erased, 3 moves into its place, and the walk goes on at index 0
    // with 7.
    for (auto index = static_cast<std::ptrdiff_t>(data.postcards.size()) - 1; index >= 0; --index) {
        const int id = data.postcards[static_cast<std::size_t>(index)];
        if (PhotoStudio::PhotoExists(id, PhotoType::postcard))
            continue;
        data.postcards.erase(data.postcards.begin() + index);
        EraseFirst(data.uncollected, id);
    }
    // The button promises rewards; once the last of them went with its picture it has nothing left to offer.
    if (waiting && data.uncollected.empty())
        IngameUI::HideEventButton(EventButtonType::newPostcard);
}

int Postcards::GetPostcardID(int index) {
    if (!instance || index < 0 || index >= static_cast<int>(instance->savedata.postcards.size()))
        return -1;
    return instance->savedata.postcards[static_cast<std::size_t>(index)];
}

int Postcards::GetCurrentPostcardsCount() {
    return instance ? static_cast<int>(instance->savedata.postcards.size()) : 0;
}

} // namespace vetora
