/*
 * Reads and prints insets as text; printing gives four numbers even if two were read.
 */
#include "engine/ui/Insets.h"

#include "engine/base/Strings.h"

namespace vetora {

Insets TextForm<Insets>::Parse(std::string_view text) {
    // "10,5" becomes left 10, top 5, right 10, bottom 5.
    if (Split(text, ',').size() == 2) {
        const Vec2 pair = TextForm<Vec2>::Parse(text);
        return {pair.x, pair.y, pair.x, pair.y};
    }
    const Vec4 sides = TextForm<Vec4>::Parse(text);
    return {sides.x, sides.y, sides.z, sides.w};
}

std::string TextForm<Insets>::Print(const Insets& value) {
    return TextForm<Vec4>::Print({value.left, value.top, value.right, value.bottom});
}

} // namespace vetora
