/*
 * Lays out entries and turns pages, while the owner supplies the contents through RequireData.
 * SetNumEntries is the way in: it builds the entries with Init and fills them with SetPage. In the
 * carousel, a finished drag lets OnScrollChanged pick a direction, OnFrame glides to that end, and
 * the page is then refilled and the view put back in the middle. The entries vector holds the
 * previous, current and next page one after another, and Init, SetPage and GetEntry all rely on
 * that order.
 */
#include "ui/widgets/ScrollablePage.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "platform/services/Date.h"
#include "ui/widgets/ScrollNavigationBar.h"

#include <fmt/format.h>

namespace vetora {

void ScrollablePage::OnCreated() {
    if (scrollRect) {
        scrollRect->onValueChanged.Join(this, &ScrollablePage::OnScrollChanged);
        scrollRect->onDragEnded.Join(this, &ScrollablePage::OnDragEnd);
    }
}

void ScrollablePage::SetNumEntries(int count) {
    // Has to be set before Init, which reads it to size the plain list.
    numTotalEntries = count;
    Init();
    SetPage(0, true);
    if (placeholderInfos.empty()) {
        if (transContent)
            transContent->SetOffset({0, 0});
    } else {
        SetScrollPosition(0.5F);
    }
}

void ScrollablePage::Init() {
    page = -1;
    if (placeholderInfos.empty() && !prefabStandard) {
        Log::Error("ScrollablePage({}) has no placeholders and no standard prefab!", GetObject().Name());
        return;
    }
    if (prefabStandard)
        prefabStandard->SetActive(false);

    // The plain list is rebuilt only when the count changes; otherwise SetPage refills the
    // existing entries. Returning here leaves initialized false, so OnFrame never turns pages for
    // it.
    if (placeholderInfos.empty()) {
        if (std::ssize(entries) != numTotalEntries) {
            for (const Ref<Rect>& entry : entries)
                if (entry)
                    entry->GetObject().Destroy();
            entries.clear();
            const Rect& original = prefabStandard->Require<Rect>();
            for (int i = 0; i < numTotalEntries; ++i)
                entries.emplace_back(&CreateEntry(i, original.Offset(), original, *prefabStandard));
        }
        return;
    }

    // The carousel is built only once, since the placeholders it is measured from are destroyed
    // below. A later count changes just what SetPage fills in.
    if (!initialized) {
        const std::size_t count = placeholderInfos.size();
        if (count < 2 || !placeholderInfos[0].placeholder || !placeholderInfos[1].placeholder) {
            Log::Error("ScrollablePage({}) needs two placeholders at least", GetObject().Name());
            return;
        }
        // The first two placeholders have to be neighbours in one row. With a width of 200 and
        // offsets 0 and 220 the gap is 20; six placeholders in two rows make 3 columns and a page
        // width of 660.
        const float width = placeholderInfos[1].placeholder->Size().x;
        const float gap =
            placeholderInfos[1].placeholder->Offset().x - placeholderInfos[0].placeholder->Offset().x - width;
        const float cols = static_cast<float>(count) / static_cast<float>(std::max(numRows, 1));
        const float pageWidth = (width + gap) * cols;

        entries.assign(3 * count, {});
        for (std::size_t i = 0; i < count; ++i) {
            const PageEntryPlaceholder& info = placeholderInfos[i];
            const Object* original = info.prefab ? info.prefab.Get() : prefabStandard.Get();
            // The three slots stay null, which Fill and GetEntry both allow for.
            if (!info.placeholder || !original)
                continue;
            if (info.prefab)
                info.prefab->SetActive(false);
            const Rect& slot = *info.placeholder;
            const Vec2 at = slot.Offset();
            const int index = static_cast<int>(i);
            // The content holds the previous, the current and the next page from left to right, so that the
            // current one is seen at the middle scroll position.
            entries[i] = &CreateEntry(index, at, slot, *original);
            entries[count + i] = &CreateEntry(index, {at.x + pageWidth, at.y}, slot, *original);
            entries[2 * count + i] = &CreateEntry(index, {at.x + 2 * pageWidth, at.y}, slot, *original);
        }
        for (const PageEntryPlaceholder& info : placeholderInfos)
            if (info.placeholder)
                info.placeholder->GetObject().Destroy();
        if (transContent && transViewport) {
            const float viewport = transViewport->Size().x;
            // Makes the content two page widths longer than the viewport, so that position 0.5
            // lies exactly one page in. With the numbers above and a viewport of 700: 1980 - 20 +
            // (700 - 640) = 2020, which leaves 1320 to scroll, and half of that is 660.
            const float contentWidth = (width + gap) * cols * 3 - gap + (viewport - (width * cols + gap * (cols - 1)));
            transContent->SetSize({contentWidth, transContent->Size().y});
        }
    }
    initialized = true;
}

Rect& ScrollablePage::CreateEntry(int index, Vec2 pos, const Rect& placeholder, const Object& original) {
    Object& entry = original.Clone(placeholder.GetObject().Parent());
    entry.SetName(fmt::format("{:02}", index));
    // The original was switched off by Init, so the clone has to be switched on.
    entry.SetActive(true);
    entry.SetLocalScale(Vec3(1));
    entry.SetLocalRotation(placeholder.GetObject().LocalRotation());
    Rect& rect = entry.Require<Rect>();
    rect.SetAnchor(placeholder.GetAnchor());
    rect.SetPivot(placeholder.Pivot());
    rect.SetOffset(pos);
    return rect;
}

void ScrollablePage::Fill(std::size_t slot, int index, bool visibleToUser, DateTime time) {
    if (slot < entries.size() && entries[slot])
        RequireData(entries[slot]->GetObject(), index, visibleToUser, time);
}

// With init set, even the current page is filled as not visible to the user. One time is taken for
// the whole refill, so all entries are judged by the same moment.
void ScrollablePage::SetPage(int newPage, bool init) {
    const bool visibleToUser = !init;
    const DateTime time = Date::Now();
    const int perPage = numEntriesPerPage();
    const auto slots = static_cast<std::size_t>(perPage);

    if (placeholderInfos.empty()) {
        page = 0;
        EnableScrolling(true);
        SetScrollPosition(0);
        if (std::ssize(entries) < numTotalEntries) {
            Log::Error("ScrollablePage: more items than placeholders!");
            return;
        }
        for (int i = 0; i < numTotalEntries; ++i)
            Fill(static_cast<std::size_t>(i), i, visibleToUser, time);
    } else if (numTotalEntries > perPage) {
        EnableScrolling(true);
        // Rounds up: 14 entries at 6 a page make 3 pages. Page -1 then becomes 2 and page 3
        // becomes 0, which is why callers may pass page + 1 or page - 1 unchecked.
        const int numPages = numTotalEntries / perPage + (numTotalEntries % perPage > 0 ? 1 : 0);
        if (newPage < 0)
            newPage = numPages - 1;
        else if (newPage >= numPages)
            newPage = 0;
        page = newPage;
        const int previous = page == 0 ? numPages - 1 : page - 1;
        const int next = page + 1 >= numPages ? 0 : page + 1;
        for (std::size_t i = 0; i < slots; ++i)
            Fill(i, previous * perPage + static_cast<int>(i), false, time);
        // The last page may ask for indices past the end, such as 14 to 17 in a total of 14;
        // RequireData has to treat them as none.
        for (std::size_t i = 0; i < slots; ++i)
            Fill(slots + i, page * perPage + static_cast<int>(i), visibleToUser, time);
        for (std::size_t i = 0; i < slots; ++i)
            Fill(2 * slots + i, next * perPage + static_cast<int>(i), false, time);
        if (navigationBar)
            navigationBar->SetData(numPages, page, false);
    } else {
        page = 0;
        EnableScrolling(false);
        SetScrollPosition(0.5F);
        // Everything fits on the middle page, so its neighbours are emptied with -1 and scrolling
        // is turned off.
        for (std::size_t i = 0; i < slots; ++i) {
            Fill(i, -1, false, time);
            Fill(2 * slots + i, -1, false, time);
        }
        for (std::size_t i = 0; i < slots; ++i)
            Fill(slots + i, static_cast<int>(i), visibleToUser, time);
        if (navigationBar)
            navigationBar->SetData(1, 0, false);
    }
    OnDataUpdateDone();
}

void ScrollablePage::OnScrollChanged(Vec2 value) {
    lastScrollValue = value;
    if (!scrollRect || !scrollRect->IsEnabled() || !dragEnded)
        return;
    scrollSpeed = std::max(scrollSpeedStd, std::abs(value.x) * Time::Delta());
    // Past the middle, as at 0.62, the view goes on to the next page; at 0.4 it goes back to the
    // previous one.
    scrollTarget = ScrollPosition() > 0.5F ? 1.F : 0.F;
    autoScroll = true;
    // Only the first change after a drag picks the target; the glide's own movement must not pick
    // it again.
    dragEnded = false;
}

void ScrollablePage::OnDragEnd(const PointerEvent& /*event*/) {
    if (scrollRect && scrollRect->IsEnabled())
        dragEnded = true;
}

void ScrollablePage::OnFrame() {
    if (!autoScroll || !initialized)
        return;
    float position = ScrollPosition();
    // The target alone says which way the page turns, also when the swipe let go at or beyond that end.
    if (scrollTarget >= 1) {
        position += scrollSpeed * Time::Delta();
        if (position >= scrollTarget) {
            autoScroll = false;
            OnNextPage();
            // The position is written once more below; without this, the end position would undo
            // the centring done by the page turn.
            position = 0.5F;
        }
    } else {
        position -= scrollSpeed * Time::Delta();
        if (position <= scrollTarget) {
            autoScroll = false;
            OnPreviousPage();
            position = 0.5F;
        }
    }
    SetScrollPosition(position);
}

void ScrollablePage::OnNextPage() {
    OnScroll();
    SetPage(page + 1, false);
    SetScrollPosition(0.5F);
}

void ScrollablePage::OnPreviousPage() {
    OnScroll();
    SetPage(page - 1, false);
    SetScrollPosition(0.5F);
}

Object* ScrollablePage::GetEntry(int index) const {
    if (entries.empty() || index < 0 || index >= numEntriesPerPage())
        return nullptr;
    // In the carousel the index counts within the current page, which starts one page into
    // entries: index 2 at 6 a page is slot 8.
    const auto slot =
        static_cast<std::size_t>(std::ssize(entries) > numEntriesPerPage() ? numEntriesPerPage() + index : index);
    return slot < entries.size() && entries[slot] ? &entries[slot]->GetObject() : nullptr;
}

float ScrollablePage::ScrollPosition() const {
    return scrollRect ? scrollRect->Position().x : 0.5F;
}

void ScrollablePage::SetScrollPosition(float position) const {
    if (scrollRect)
        scrollRect->SetHorizontalPosition(position);
}

void ScrollablePage::EnableScrolling(bool on) const {
    if (scrollRect)
        scrollRect->SetEnabled(on);
}

} // namespace vetora
