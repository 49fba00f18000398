/*
 * Keeps a row of dots cloned from the indicator in step with the number of pages. SetData rebuilds
 * the dots only when the number changes, then refreshes buttons and sprites on every call.
 */
#include "ui/widgets/ScrollNavigationBar.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace vetora {

void ScrollNavigationBar::OnCreated() {
    if (indicator)
        indicator->SetActive(false);
}

void ScrollNavigationBar::SetData(int numPages, int activeIndex, bool /*looping*/) {
    if (!currentIndicators.empty() && std::ssize(currentIndicators) != numPages) {
        for (const Ref<Object>& dot : currentIndicators)
            if (dot)
                dot->Destroy();
        currentIndicators.clear();
    }
    // A single page gets no dots, and its buttons are hidden below.
    if (currentIndicators.empty() && numPages > 1 && indicator) {
        Object* parent = indicator->Parent();
        for (int i = 0; i < numPages; ++i) {
            Object& dot = indicator->Clone(parent);
            dot.ResetLocalPose();
            dot.SetActive(true);
            currentIndicators.emplace_back(&dot);
        }
        // Previous button, the dots in order, next button, at the start of the parent.
        if (btnNext)
            btnNext->SetSiblingIndex(0);
        // Each object put at index 0 pushes the earlier ones back, so the order is built from its
        // end: next, dots 2, 1, 0, then previous.
        for (auto dot = currentIndicators.rbegin(); dot != currentIndicators.rend(); ++dot)
            (*dot)->SetSiblingIndex(0);
        if (btnPrev)
            btnPrev->SetSiblingIndex(0);
    }
    if (btnNext)
        btnNext->SetActive(numPages > 1);
    if (btnPrev)
        btnPrev->SetActive(numPages > 1);
    for (int i = 0; i < std::ssize(currentIndicators); ++i)
        if (auto* image = currentIndicators[static_cast<std::size_t>(i)]->Get<Image>())
            image->SetSprite(i == activeIndex ? spriteActive : spriteInactive);
}

} // namespace vetora
