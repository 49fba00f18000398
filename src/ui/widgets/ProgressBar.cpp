/*
 * Turns a count and its total into a label and a fill.
 */
#include "ui/widgets/ProgressBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace vetora {

void ProgressBar::SetValues(int positives, int total) const {
    if (label)
        label->SetText(fmt::format("{0}/{1}", positives, total));
    // 3 of 4 gives 0.75; a total of 0 gives an empty bar instead of a division by zero.
    const float fill = total == 0 ? 0.F : static_cast<float>(positives) / static_cast<float>(total);
    if (bar)
        bar->SetFillAmount(fill);
    if (gauge)
        gauge->SetValue(fill);
}

} // namespace vetora
