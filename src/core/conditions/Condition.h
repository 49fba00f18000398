#pragma once

#include "core/conditions/ConditionType.h"
#include "core/patients/AnimalCertificate.h"
#include "engine/base/Fields.h"
#include "progression/seasons/Holiday.h"
#include "progression/seasons/Season.h"

#include <string>

namespace vetora {

/// When a piece of content is available: a test of the game's state, and the answer that the test must give. Each
/// type reads only the values that it needs.
struct Condition {
    /// A label for whoever edits the content.
    std::string nameInEditor;
    ConditionType type = ConditionType::undef;
    bool has = true;
    /// A quest's id, or the key of a quest value.
    std::string valueString;
    /// A level counted from 0, or a quest value's threshold.
    int valueInt = 0;
    AnimalCertificate valueAnimalCertificate = AnimalCertificate::undef;
    Season valueSeason = Season::undef;
    Holiday valueHoliday = Holiday::undef;
    VETORA_RECORD(Condition, nameInEditor, type, has, valueString, valueInt, valueAnimalCertificate, valueSeason,
                  valueHoliday)

    Condition() = default;
    explicit Condition(ConditionType type) : type(type) {}

    /// One that always holds.
    static Condition None() { return Condition(ConditionType::none); }
};

} // namespace vetora
