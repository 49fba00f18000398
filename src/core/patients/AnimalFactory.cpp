#include "core/patients/AnimalFactory.h"

namespace vetora {

void AnimalFactory::OnCreated() {
    instance = this;
}

void AnimalFactory::OnStarted() {}

void AnimalFactory::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

void AnimalFactory::OnFrame() {}

void AnimalFactory::CheckContent() const {}

void AnimalFactory::Init() {}

void AnimalFactory::SetSaveData(const std::string& /*data*/, int /*version*/) {}

std::string AnimalFactory::GetSaveData() {
    return {};
}

void AnimalFactory::InitSaveGame() {}

bool AnimalFactory::GetItemData(const std::string& /*id*/, int& current, int& max) {
    current = max = 0;
    return false;
}

bool AnimalFactory::OnPurchase(const std::string& /*id*/, int /*count*/, bool /*restore*/) {
    return false;
}

Asset<Sprite> AnimalFactory::GetPurchaseIcon(const std::string& /*id*/) {
    return {};
}

UnlockType AnimalFactory::OnUnlock(const std::string& /*id*/) {
    return UnlockType::none;
}

std::vector<std::string> AnimalFactory::GetStoreIDs() {
    return {};
}

} // namespace vetora
