/*
 * Picks the group of objects that fits a patient, shows it and hides the others. GetBestIndex only
 * chooses; ActivateBest calls it and then switches each set. Both return an index into the
 * caller's own order of sets.
 */
#include "world/rooms/CompabilityObjects.h"

#include "engine/base/Log.h"

namespace vetora {

void CompabilityObjects::SetActive(bool active) {
    for (const auto& object : objects)
        if (object)
            object->SetActive(active);
}

Object* CompabilityObjects::GetObject(int index) const {
    // Null can mean an index out of range or an empty reference in the list.
    if (index < 0 || index >= numObjects())
        return nullptr;
    return objects[static_cast<std::size_t>(index)].Get();
}

Object* CompabilityObjects::FindObject(const std::string& name) const {
    if (name.empty())
        return nullptr;
    for (const auto& object : objects)
        if (object && object->Name() == name)
            return object.Get();
    return nullptr;
}

namespace {

bool IsSpecies(AnimalCertificate certificate) {
    return certificate != AnimalCertificate::undef && certificate != AnimalCertificate::none;
}

} // namespace

int CompabilityObjects::GetBestIndex(AnimalCertificate cert, vetora::AnimalClass family,
                                     std::span<CompabilityObjects* const> sets) {
    if (sets.empty()) {
        if (IsSpecies(cert))
            Log::Error("CompabilityObjects.GetBest - compabilitySets empty: {} {}", NameOf(cert), NameOf(family));
        return -1;
    }
    if (cert != AnimalCertificate::undef) {
        int best = -1;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            const CompabilityObjects& set = *sets[i];
            // Species and class matches rank the same and a later one replaces an earlier one,
            // while an all/all set counts only as long as nothing is found. With all/all, class
            // match, species match in that order, best goes 0, 1, 2.
            const bool matches = set.certificate == cert || set.AnimalClass == family;
            const bool fitsAll =
                set.certificate == AnimalCertificate::all && set.AnimalClass == vetora::AnimalClass::all && best < 0;
            if (matches || fitsAll)
                best = static_cast<int>(i);
        }
        if (best >= 0)
            return best;
    }
    if (family != vetora::AnimalClass::none)
        Log::Warning("CompabilityObjects.GetBest - CompabilityObjects not found for family: {}", NameOf(family));
    // An undefined species skips the search and lands here, so it gets the first set, without a
    // warning when the family is none.
    return 0;
}

int CompabilityObjects::ActivateBest(AnimalCertificate cert, vetora::AnimalClass family,
                                     std::span<CompabilityObjects* const> sets) {
    const int best = GetBestIndex(cert, family, sets);
    if (best >= 0) {
        // Sets are switched in order, so an object listed in two of them ends in the state given
        // by the later one.
        for (std::size_t i = 0; i < sets.size(); ++i)
            sets[i]->SetActive(static_cast<int>(i) == best);
    } else if (IsSpecies(cert)) {
        Log::Error("CompabilityObjects.ActivateBest - compabilitySets empty: {} {}", NameOf(cert), NameOf(family));
    }
    return best;
}

} // namespace vetora
