#pragma once

#include "engine/scene/Component.h"

namespace vetora {

enum class Symptom : int;

/// Marks a symptom's object under a patient, such as a bandage or a tick: it shows exactly while the patient has it.
class AnimalExtension final : public Component {
public:
    Symptom type() const { return type_; }

private:
    Symptom type_{};

    VETORA_FIELDS(Component, type_)
};

} // namespace vetora
