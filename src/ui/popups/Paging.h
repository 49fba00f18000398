#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"

namespace vetora {

/// For windows that page through a list: below 0 is the last page, at or beyond `count` the first.
inline int WrapPage(int index, int count) {
    if (index < 0)
        return count - 1;
    return index >= count ? 0 : index;
}

/// The next page after `index`, round to the first; 0 for an empty list.
inline int NextPage(int index, int count) {
    return count > 0 ? (index + 1) % count : 0;
}

/// The paging buttons are there only while there is more than one page.
inline void ShowPagingButtons(const Ref<Button>& previous, const Ref<Button>& next, int count) {
    for (const Ref<Button>& button : {previous, next})
        if (button)
            button->GetObject().SetActive(count > 1);
}

} // namespace vetora
