#pragma once

#include "core/helpers/HelperType.h"
#include "engine/base/Fields.h"
#include "engine/base/Ref.h"

namespace vetora {

class Object;

/// What the action bar shows while a hired helper works on the patient.
struct HelperMarker {
    HelperType type = HelperType::undef;
    Ref<Object> marker;

    VETORA_RECORD(HelperMarker, type, marker)
};

} // namespace vetora
