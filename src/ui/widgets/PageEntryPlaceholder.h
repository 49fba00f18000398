#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"
#include "engine/content/Asset.h"
#include "engine/scene/Template.h"
#include "engine/ui/Rect.h"

namespace vetora {

/// One slot of a page: where an entry goes, and what it is made from.
struct PageEntryPlaceholder {
    Ref<Rect> placeholder;
    /// Without one, the page's standard template.
    Ref<Object> prefab;

    VETORA_RECORD(PageEntryPlaceholder, placeholder, prefab)
};

} // namespace vetora
