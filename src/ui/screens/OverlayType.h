/*
 * Names the kinds of overlay and ties a kind to the object that OverlaySwitcher switches on for
 * it.
 */
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/base/Ref.h"

#include <string>

namespace vetora {

class Object;

VETORA_ENUM(OverlayType, standard);

/// One picture of the overlay.
struct OverlayPicture {
    std::string editorID;
    OverlayType type = OverlayType::standard;
    // May be null; the switcher then skips this picture.
    Ref<Object> obj;

    VETORA_RECORD(OverlayPicture, editorID, type, obj)
};

} // namespace vetora
