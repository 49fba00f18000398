/*
 * Sells helpers for diamonds and uses up the help they give. The saved data holds a count of
 * actions left for food, water and cleaning, and the id of the one animal served by the box
 * helper, negative when there is none. HireHelper fills these, GetHelperAction spends them and
 * OnAnimalDischarged frees the box helper; each of these changes raises OnStatusChange.
 */
#include "core/helpers/Helpers.h"

#include "core/balancing/Balancing.h"
#include "core/session/Game.h"
#include "engine/base/Log.h"
#include "engine/base/XmlRecord.h"
#include "progression/quests/QuestSystem.h"
#include "store/IngameStore.h"

namespace vetora {
namespace {

constexpr std::size_t helperSlots = IndexOf(HelperType::COUNT);

bool IsPooled(HelperType type) {
    return type == HelperType::food || type == HelperType::water || type == HelperType::clean;
}

int ActionsBought(HelperType type) {
    switch (type) {
    case HelperType::food: return Balancing::NumHelperFoodActions();
    case HelperType::water: return Balancing::NumHelperWaterActions();
    case HelperType::clean: return Balancing::NumHelperCleanActions();
    default: return 0;
    }
}

} // namespace

void Helpers::OnCreated() {
    instance = this;
    InitSaveGame();
}

void Helpers::OnDestroyed() {
    // A newer object may have taken over the instance already, and its entry must survive this
    // one's end.
    if (instance == this)
        instance = nullptr;
}

std::pair<int, Store::CurrencyType> Helpers::GetPrice(HelperType type) {
    switch (type) {
    case HelperType::food: return {Balancing::DiamondsHelperFood(), Store::CurrencyType::diamonds};
    case HelperType::water: return {Balancing::DiamondsHelperWater(), Store::CurrencyType::diamonds};
    case HelperType::clean: return {Balancing::DiamondsHelperClean(), Store::CurrencyType::diamonds};
    case HelperType::box: return {Balancing::DiamondsHelperAnimal(), Store::CurrencyType::diamonds};
    default: return {0, Store::CurrencyType::undef};
    }
}

bool Helpers::HireHelper(HelperType type, int animalID) {
    if (!IsPooled(type) && type != HelperType::box)
        return false;
    // Payment comes before any change, so a refused payment leaves the helpers as they were.
    if (!Store::IngameStore::AddDiamonds(-GetPrice(type).first, true))
        return false;
    if (type == HelperType::box)
        savedata.helperAnimal = animalID;
    else
        savedata.leftActions.at(IndexOf(type)) = ActionsBought(type);
    QuestSystem::OnAction(ActionType::hire_helper, type);
    OnStatusChange.Raise(type, true);
    Game::Save(true);
    return true;
}

bool Helpers::IsHelperActive(HelperType type) const {
    if (IsPooled(type))
        return GetLeftActions(type) > 0;
    if (type == HelperType::box)
        return savedata.helperAnimal >= 0;
    return false;
}

bool Helpers::IsHelperActiveOnAnimalAction(HelperType type, int animal) const {
    return animal == savedata.helperAnimal || GetLeftActions(type) > 0;
}

bool Helpers::GetHelperAction(HelperType type, int animal) {
    // The test for 0 or above keeps an animal id of -1 from matching the -1 that means no box
    // helper. Help from the box helper uses up no pooled action.
    if (savedata.helperAnimal >= 0 && animal == savedata.helperAnimal)
        return true;
    if (!IsPooled(type))
        return false;
    int& left = savedata.leftActions.at(IndexOf(type));
    // A stored count below 0 is none left, and must not be counted down any further.
    if (left <= 0) {
        left = 0;
        return false;
    }
    Log::Info("Helpers.GetHelperAction: {}, {} left", NameOf(type), left - 1);
    --left;
    OnStatusChange.Raise(type, false);
    return true;
}

int Helpers::GetLeftActions(HelperType type) const {
    const auto slot = IndexOf(type);
    // A type beyond the stored counts has 0 left instead of failing.
    return slot < savedata.leftActions.size() ? savedata.leftActions[slot] : 0;
}

void Helpers::OnAnimalDischarged(int id) {
    if (id != savedata.helperAnimal)
        return;
    savedata.helperAnimal = -1;
    OnStatusChange.Raise(HelperType::box, false);
}

void Helpers::SetSaveData(const std::string& data, int /*version*/) {
    ReadSaveData(data, [this](const std::string& text) {
        savedata = FromXml<HelpersSaveData>(text);
        // A save with fewer counts than helper types is filled up with zeros; otherwise at() would
        // throw when a missing type is hired or used.
        if (savedata.leftActions.size() < helperSlots)
            savedata.leftActions.resize(helperSlots);
    });
}

std::string Helpers::GetSaveData() {
    return WriteSaveData([this] { return ToXml(savedata); });
}

void Helpers::InitSaveGame() {
    savedata = HelpersSaveData();
}

} // namespace vetora
