/*
 * Fills a loaded clinic through the game's own managers: decoration slots, then species, then
 * patients. Species already available and boxes already occupied are left as they are, while a
 * usable box that stays empty is an error. Species are bought before patients are generated,
 * because the boxes draw on the whole species list without looking at `available`.
 */
#include "bench/FullClinic.h"

#include "core/patients/AnimalData.h"
#include "core/patients/AnimalFactory.h"
#include "world/deco/DecoContainer.h"
#include "world/deco/DecoManager.h"
#include "world/facility/Facility.h"
#include "world/rooms/AnimalBox.h"

#include <algorithm>
#include <stdexcept>

namespace vetora {

namespace {

/// Pieces without upgrades are shown at the level the store gives them.
constexpr int decorationLevel = 1;

void FillSlots(DecoManager& catalogue) {
    for (const DecoInfo& info : catalogue.decos) {
        const int level = std::max(info.maxLevel(), decorationLevel);
        const auto choices = info.GetDecoForLevel(level);
        if (choices.empty())
            continue;
        // Neighbouring slots of a kind show different pieces, as a player's clinic would.
        std::size_t next = 0;
        for (DecoContainer* slot : info.container) {
            // With three choices the slots get pieces 0, 1, 2, 0 and so on; the count starts anew
            // for each kind.
            const int variation = choices.at(next++ % choices.size())->variationID;
            // Stock is raised only when used up: with 2 in stock and 2 in use, a third is added
            // before the slot takes it.
            if (DecoManager::GetInUse(info.type, variation) >= DecoManager::GetStock(info.type, variation))
                DecoManager::AddToStock(info.type, variation, 1);
            slot->SetDecoVariation(variation, level, false);
        }
    }
}

void BuyEverySpecies(AnimalFactory& factory) {
    for (const AnimalTypeInfo& info : factory.animalTypeInfos)
        if (!info.available)
            factory.OnPurchase(info.storeID, 1, true);
}

void FillBoxes(AnimalFactory& factory) {
    const auto& species = factory.animalTypeInfos;
    std::size_t next = 0;
    for (DecoContainer* slot : Facility::GetAllDecoContainer()) {
        auto* box = dynamic_cast<AnimalBox*>(slot->roomComponent);
        if (!box || box->animal || box->level() <= 0)
            continue;
        // Each box takes the next species that may lie in it, so that the clinic shows them all.
        for (std::size_t tried = 0; tried < species.size() && !box->animal; ++tried) {
            // `next` carries on from box to box, and a species refused by one box is passed over
            // until the list comes round again.
            const AnimalTypeInfo& info = species.at(next++ % species.size());
            if (!box->IsAllowed(info.family))
                continue;
            // A null result just moves the search on to the next species.
            if (AnimalData* patient = factory.GenerateAnimal(info.certificate)) {
                patient->box = box;
                box->SetAnimal(patient, false);
            }
        }
        // Reached after one full round without success, or at once when there are no species.
        if (!box->animal)
            throw std::runtime_error("a box of the clinic takes no patient");
    }
}

} // namespace

void FurnishEverything() {
    if (!DecoManager::instance || !AnimalFactory::instance)
        throw std::runtime_error("the clinic is not loaded");
    FillSlots(*DecoManager::instance);
    BuyEverySpecies(*AnimalFactory::instance);
    FillBoxes(*AnimalFactory::instance);
}

} // namespace vetora
