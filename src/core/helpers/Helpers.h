#pragma once

#include "core/helpers/HelperType.h"
#include "core/helpers/HelpersSaveData.h"
#include "core/session/IGlobal.h"
#include "engine/base/Event.h"
#include "store/catalogue/CurrencyType.h"

#include <utility>

namespace vetora {

/// The helpers hired with diamonds: the food, water and cleaning helpers each refill a number of empty box slots, and
/// the box helper serves one patient until it goes home.
class Helpers final : public IGlobal {
public:
    static inline Ref<Helpers> instance;
    /// A helper was hired (true), or used an action or left (false).
    static inline Event<HelperType, bool> OnStatusChange;

    /// Pays and hires; `animalID` is the box helper's patient.
    bool HireHelper(HelperType type, int animalID);
    static std::pair<int, Store::CurrencyType> GetPrice(HelperType type);
    bool IsHelperActive(HelperType type) const;
    bool IsHelperActiveOnAnimalAction(HelperType type, int animal) const;
    /// One refill for a patient's empty slot; true if a helper does it.
    bool GetHelperAction(HelperType type, int animal);
    int GetLeftActions(HelperType type) const;
    int helperAnimalID() const { return savedata.helperAnimal; }
    void OnAnimalDischarged(int id);

    void Init() override {}
    void SetSaveData(const std::string& data, int version) override;
    std::string GetSaveData() override;
    void InitSaveGame() override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    HelpersSaveData savedata;
};

} // namespace vetora
