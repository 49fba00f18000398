/*
 * Hands a tap, with the banner's own object, to the list above, which reads the link from it.
 */
#include "store/crosspromo/CrossPromoBanner.h"

#include "engine/scene/Object.h"
#include "store/crosspromo/CrossPromoUI.h"

namespace vetora::CrossPromotion {

void CrossPromoBanner::OnTapped() {
    if (auto* list = GetObject().GetAbove<CrossPromoUI>())
        list->OnClick(&GetObject());
}

} // namespace vetora::CrossPromotion
