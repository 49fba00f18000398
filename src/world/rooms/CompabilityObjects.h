#pragma once

#include "core/patients/AnimalCertificate.h"
#include "core/patients/AnimalClass.h"
#include "engine/scene/Object.h"

#include <span>
#include <string>
#include <vector>

namespace vetora {

class AnimalTarget;
class CameraTarget;

/// A group of objects made for one species or one class, of which the best fit is shown.
struct CompabilityObjects {
    std::string editorID;
    AnimalCertificate certificate = AnimalCertificate::all;
    vetora::AnimalClass AnimalClass = vetora::AnimalClass::all;
    std::vector<Ref<Object>> objects;

    virtual ~CompabilityObjects() = default;

    int numObjects() const { return static_cast<int>(objects.size()); }
    virtual void SetActive(bool active);
    Object* GetObject(int index) const;
    Object* FindObject(const std::string& name) const;

    template <class T>
    T* FindComponentInObjects() const {
        for (const auto& object : objects)
            if (object)
                if (T* found = object->template Get<T>())
                    return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponentsInObjects() const {
        std::vector<T*> found;
        for (const auto& object : objects)
            if (object)
                for (T* each : object->template GetAllBelow<T>(Search::all))
                    found.push_back(each);
        return found;
    }

    /// -1 without sets; otherwise the last species or class match, else an all/all set, else the first set.
    static int GetBestIndex(AnimalCertificate cert, vetora::AnimalClass family,
                            std::span<CompabilityObjects* const> sets);
    /// Shows only the best set.
    static int ActivateBest(AnimalCertificate cert, vetora::AnimalClass family,
                            std::span<CompabilityObjects* const> sets);
    template <class Set>
    static int ActivateBest(AnimalCertificate cert, vetora::AnimalClass family, std::vector<Set>& sets) {
        std::vector<CompabilityObjects*> all;
        all.reserve(sets.size());
        for (Set& set : sets)
            all.push_back(&set);
        return ActivateBest(cert, family, std::span<CompabilityObjects* const>(all));
    }
    template <class Set>
    static int GetBestIndex(AnimalCertificate cert, vetora::AnimalClass family, std::vector<Set>& sets) {
        std::vector<CompabilityObjects*> all;
        all.reserve(sets.size());
        for (Set& set : sets)
            all.push_back(&set);
        return GetBestIndex(cert, family, std::span<CompabilityObjects* const>(all));
    }

    VETORA_RECORD(CompabilityObjects, editorID, certificate, AnimalClass, objects)
};

/// A set of furniture for one kind of patient, with where it stands and where the camera strokes it.
struct AnimalCompabilitySet : CompabilityObjects {
    std::vector<Ref<AnimalTarget>> animalTargets;
    Ref<CameraTarget> camStroke;

    VETORA_DERIVED_RECORD(AnimalCompabilitySet, CompabilityObjects, animalTargets, camStroke)
};

} // namespace vetora
