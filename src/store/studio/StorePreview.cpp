/*
 * Looks up how a store item is presented and starts the studio session that shows an animal as its
 * preview.
 */
#include "store/studio/StorePreview.h"

#include "core/patients/AnimalFactory.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Machine.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "store/StoreItemPresentationInfos.h"
#include "store/StoreStudio.h"

namespace vetora::Store {

// Returns a copy, and a default one when there is no table yet or the id is unknown, so the caller
// has no null to handle.
ItemPresentationInfo PresentationOf(const std::string& id) {
    if (const StoreItemPresentationInfos* infos = StoreItemPresentationInfos::instance.Get())
        if (const auto found = infos->itemDict.find(id); found != infos->itemDict.end())
            return found->second;
    return {};
}

std::shared_ptr<Texture> StartAnimalPreview(AnimalCertificate certificate, int variation,
                                            const ItemPresentationInfo& presentation, bool purchased) {
    // Without an animal or its animator the set-up is skipped, yet the session is still started,
    // with a null object in the first case.
    Object* animal = AnimalFactory::GetStoreAnimalInstance(certificate, variation, false, Symptom::none);
    if (auto* animator = animal ? animal->Get<Animator>() : nullptr) {
        if (Asset<Machine> machine = Asset<Machine>::Find(presentation.previewControllerName))
            animator->SetMachine(std::move(machine));
        else
            Log::Error("IngameStoreAnimalCertificate: couldn't load preview controller {}!",
                       presentation.previewControllerName);
        // Set after the machine is exchanged, and also when none was found and the animator keeps
        // what it had.
        animator->SetBool("purchased", purchased);
    }
    return StoreStudio::StartSession(animal, presentation.studioSet, "preview");
}

} // namespace vetora::Store
