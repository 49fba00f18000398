/*
 * Walks from the top down, because a child's place depends on its parent's finished bounds. Each
 * object is fitted, then placed, then hands cells to its children before they are visited. A
 * canvas further down is not entered.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

namespace vetora {

void LayoutPass::Run(Object& top) const {
    Visit(top, Element(top), top.Parent() ? Rect::BoundsOf(*top.Parent()) : Box2{});
}

void LayoutPass::Visit(Object& object, const Element& element, const Box2& parentBounds) const {
    if (element.rect && !element.canvas) {
        const Box2 area = element.rect->AreaBelow(parentBounds);
        element.rect->FitToContent(area.Size(), element);
        element.rect->PlaceIn(area);
    }
    if (reach == Reach::visible && element.IsHidden())
        return;

    const Box2 bounds = element.BoundsBelow(parentBounds);
    if (element.layout)
        element.layout->Arrange(bounds);
    for (Object* child : object.Children()) {
        if (!child->IsActiveSelf())
            continue;
        const Element below(*child);
        // Without a layout above it, a cell left from an earlier one would go on replacing the
        // parent's rectangle.
        if (below.rect && !element.layout)
            below.rect->cell.reset();
        if (!below.canvas)
            Visit(*child, below, bounds);
    }
}

void LayOutNow(Object& object) {
    Object* top = &object;
    // A layout derives its cells from all its children, so the walk has to start at the top of the
    // unbroken chain of layouts.
    while (top->Parent() && Element(*top->Parent()).layout)
        top = top->Parent();
    LayoutPass(LayoutPass::Reach::all).Run(*top);
}

} // namespace vetora
