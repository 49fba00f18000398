/*
 * Keeps a row of containers and slides it until a chosen item, category or page is in view.
 * Registration fills three collections that must agree: the containers in row order, the container
 * of each id and the index of each category's first container. ScrollTo turns an index into a
 * target position, and OnFrame carries out the slide. LayOut and PositionOf both compute the row's
 * width from cell size, spacing and padding, so a change to the geometry has to be made in both.
 */
#include "store/ui/IngameStoreScrollablePage.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "store/ui/IngameStoreUI.h"

#include <algorithm>
#include <cmath>

namespace vetora::StoreUI {

void IngameStoreScrollablePage::OnCreated() {
    if (scrollRect) {
        scrollRect->onValueChanged.Join(this, &IngameStoreScrollablePage::OnScrollChanged);
        scrollRect->onDragEnded.Join(this, &IngameStoreScrollablePage::OnDragEnd);
    }
}

void IngameStoreScrollablePage::OnStarted() {
    FitCell();
}

// Three cells to a page and a fifth of one peeking in at each side, as tall as the row allows.
void IngameStoreScrollablePage::FitCell() {
    if (!viewport || cellSize.x <= 0 || cellSize.y <= 0)
        return;
    // With three cells and a preview of 0.2 the view holds 3.4 cells and four gaps. A viewport
    // 1186 wide and a spacing of 16 give (1186 - 64) / 3.4 = 330.
    const float pages = static_cast<float>(entriesPerPage) + 2 * entryPreviewFactor;
    const float width = (viewport->Size().x - spacing * static_cast<float>(entriesPerPage + 1)) / pages;
    if (width > 0)
        cellSize *= width / cellSize.x;
    const float room = (contentGrid ? contentGrid->Size().y : viewport->Size().y) - padding.top - padding.bottom;
    if (room > 0 && cellSize.y > room)
        cellSize *= room / cellSize.y;
    LayOut();
}

void IngameStoreScrollablePage::Clear() {
    entryList.clear();
    entriesDict.clear();
    categoryIndexDict.clear();
    curIndex = 0;
    // A progress of 1 means at rest, so OnFrame does not go on sliding towards containers that are
    // gone.
    scrollProgress = 1;
}

void IngameStoreScrollablePage::Init() {
    // Later calls keep the registered containers, and Clear does not reset this flag.
    if (initialized)
        return;
    Clear();
    initialized = true;
}

bool IngameStoreScrollablePage::Register(const std::string& id, const std::string& category, Rect& rectTrans) {
    const auto known = std::ranges::find_if(entryList, [&](const Ref<Rect>& rect) { return rect.Get() == &rectTrans; });
    const int index = static_cast<int>(known - entryList.begin());
    if (known == entryList.end()) {
        entryList.emplace_back(&rectTrans);
        LayOut();
    }
    // Several items can share one container, so the list takes it once while each id gets its own
    // key. A repeated id keeps its first container, yet the container and category passed with it
    // are still recorded.
    const bool added = entriesDict.try_emplace(id, &rectTrans).second;
    if (std::ranges::find(categoryIndexDict, category, &std::pair<std::string, int>::first) == categoryIndexDict.end())
        categoryIndexDict.emplace_back(category, index);
    return added;
}

void IngameStoreScrollablePage::AddEntry(const std::string& id, const std::string& category, Rect& rectTrans) {
    if (!Register(id, category, rectTrans))
        Log::Error("IngameStoreSCrollablePage.AddEntry: id {} already in entries!", id);
}

void IngameStoreScrollablePage::AddVideoEntry(const std::string& category, Rect& rectTrans) {
    if (!Register("dailyVideo", category, rectTrans))
        Log::Error("IngameStoreSCrollablePage.AddEntry: id {} already in entries!", "video");
}

void IngameStoreScrollablePage::LayOut() const {
    // Spacing before the first and after the last cell, as the scroll positions count it.
    float x = padding.left + spacing;
    for (const Ref<Rect>& rect : entryList) {
        if (!rect)
            continue;
        rect->SetAnchor({.min = {0, 0.5F}, .max = {0, 0.5F}, .pivot = {0, 0.5F}});
        rect->SetPivot({0, 0.5F});
        rect->SetSize(cellSize);
        rect->SetOffset({x, (padding.bottom - padding.top) / 2});
        x += cellSize.x + spacing;
    }
    if (contentGrid) {
        const float count = static_cast<float>(entryList.size());
        const float width = padding.left + padding.right + count * cellSize.x + (count + 1) * spacing;
        contentGrid->SetSize({std::max(width, viewport ? viewport->Size().x : 0.F), contentGrid->Size().y});
    }
}

void IngameStoreScrollablePage::ShowItem(const std::string& id) {
    const auto found = entriesDict.find(id);
    // An unknown id falls back to the first container, whereas ShowCategory leaves the row where
    // it is.
    int index = 0;
    if (found != entriesDict.end()) {
        const auto at =
            std::ranges::find(entryList, found->second.Get(), [](const Ref<Rect>& rect) { return rect.Get(); });
        index = static_cast<int>(at - entryList.begin());
    }
    ScrollTo(index);
}

void IngameStoreScrollablePage::ShowCategory(const std::string& id) {
    const auto found = std::ranges::find(categoryIndexDict, id, &std::pair<std::string, int>::first);
    if (found != categoryIndexDict.end())
        ScrollTo(found->second);
}

float IngameStoreScrollablePage::PositionOf(int index) const {
    const float n = static_cast<float>(entryList.size());
    const float cw = cellSize.x;
    const float sp = spacing;
    const float vw = viewport ? viewport->Size().x : 0;
    // The part of the row that the viewport cannot hold. Five cells of 330 with gaps of 16 and no
    // padding take 1746, so a viewport of 1186 leaves 560 to scroll. Index 1 gives (346 - 16) /
    // 560, about 0.59, while index 2 gives 1.21 and is held at 1.
    const float divisor = sp * (n + 1) + cw * n + padding.left + padding.right - vw;
    // All of it fits into view: there is nothing to scroll.
    if (divisor <= 0)
        return 0;
    const float position =
        ((1 - entryPreviewFactor) * padding.left - sp + (sp + cw) * static_cast<float>(index)) / divisor;
    return std::clamp(position, 0.F, 1.F);
}

void IngameStoreScrollablePage::ScrollTo(int index) {
    const int count = static_cast<int>(entryList.size());
    // The last page starts entriesPerPage before the end: with ten containers and three a page,
    // index 9 becomes 7.
    targetIndex = index < 0 ? 0 : std::min(index, count - entriesPerPage);
    scrollFrom = scrollRect ? scrollRect->Position().x : 0;
    scrollTo = PositionOf(targetIndex);
    scrollProgress = 0;
    scrollSpeed = scrollSpeedStd;

    std::string highlighted;
    // The early exit counts on first indices that do not decrease. With first indices 0, 2 and 6,
    // target 3 and three a page, the last index on the page is 5, so the category that starts at 2
    // is highlighted.
    for (const auto& [category, first] : categoryIndexDict) {
        if (first > targetIndex + entriesPerPage - 1)
            break;
        highlighted = category;
    }
    if (IngameStoreUI::instance)
        IngameStoreUI::instance->OnCategoryChanged(highlighted);
}

void IngameStoreScrollablePage::OnFrame() {
    if (scrollProgress >= 1)
        return;
    scrollProgress += Time::Delta() * scrollSpeed;
    if (scrollProgress >= 1) {
        scrollProgress = 1;
        // Changes on arrival only, so a call for the previous or next page during a slide still
        // counts from the page it left.
        curIndex = targetIndex;
    }
    const float t = std::clamp(scrollProgress, 0.F, 1.F);
    // Eases in and out: a quarter of the way through, a is 0.156, and a slide from 0.2 to 0.6
    // stands at about 0.26.
    const float a = 3 * t * t - 2 * t * t * t;
    if (scrollRect)
        scrollRect->SetHorizontalPosition(a * scrollTo + (1 - a) * scrollFrom);
    OnScroll();
}

void IngameStoreScrollablePage::SetPage(bool /*init*/) {
    if (scrollRect) {
        scrollRect->SetEnabled(true);
        scrollRect->SetHorizontalPosition(0);
    }
    OnDataUpdateDone();
}

void IngameStoreScrollablePage::SetNumEntries(int /*count*/) {
    Init();
    SetPage(false);
    if (scrollRect)
        scrollRect->SetHorizontalPosition(0.5F);
    if (contentGrid)
        contentGrid->SetOffset({0, 0});
}

void IngameStoreScrollablePage::OnScrollChanged(Vec2 value) {
    if (!dragEnded || !scrollRect || !scrollRect->IsEnabled())
        return;
    scrollSpeed = std::max(scrollSpeedStd, std::abs(value.x) * Time::Delta());
    dragEnded = false;
}

void IngameStoreScrollablePage::OnDragEnd(const PointerEvent& /*event*/) {
    if (scrollRect && scrollRect->IsEnabled())
        dragEnded = true;
}

} // namespace vetora::StoreUI
