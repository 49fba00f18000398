#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "ui/widgets/PageEntryPlaceholder.h"
#include "ui/widgets/ScrollNavigationBar.h"

#include <functional>

namespace vetora {

struct PointerEvent;

/// Pages through entries with a swipe. With placeholders it is a carousel of three pages side by side, the current
/// one in the middle, whose entries are refilled when the page flips; without, a plain list.
class ScrollablePage final : public Component {
public:
    Ref<Rect> transViewport;
    Ref<Rect> transContent;
    Ref<ScrollView> scrollRect;
    Ref<ScrollNavigationBar> navigationBar;
    Ref<Object> prefabStandard;
    std::vector<PageEntryPlaceholder> placeholderInfos;
    int numRows = 2;
    /// In scroll positions a second.
    float scrollSpeedStd = 1;

    Vec2 lastScrollValue{};
    bool autoScroll = false;
    bool dragEnded = false;
    float scrollTarget = 0;
    float scrollSpeed = 0;
    std::vector<Ref<Rect>> entries;
    int numTotalEntries = 0;
    bool initialized = false;

    /// Fills one entry with data entry `index`; -1, or an index at or beyond the total, stands for none.
    std::function<void(Object& entry, int index, bool visibleToUser, DateTime time)> RequireData =
        [](Object&, int, bool, DateTime) {};
    std::function<void()> OnDataUpdateDone = [] {};
    std::function<void()> OnScroll = [] {};

    VETORA_FIELDS(Component, transViewport, transContent, scrollRect, navigationBar, prefabStandard, placeholderInfos,
                  numRows, scrollSpeedStd)

public:
    int currentPage() const { return page; }
    int numEntriesPerPage() const { return placeholderInfos.empty() ? 1 : static_cast<int>(placeholderInfos.size()); }

    void SetNumEntries(int count);
    void SetPage(int newPage, bool init);
    void ResetPage() { SetPage(page, false); }
    void OnNextPage();
    void OnPreviousPage();
    void OnScrollChanged(Vec2 value);
    void OnDragEnd(const PointerEvent& event);
    int GetNumEntries() const { return static_cast<int>(entries.size()); }
    Object* GetEntry(int index) const;

private:
    void OnCreated() override;
    void OnFrame() override;

    void Init();
    Rect& CreateEntry(int index, Vec2 pos, const Rect& placeholder, const Object& original);
    void Fill(std::size_t slot, int index, bool visibleToUser, DateTime time);
    float ScrollPosition() const;
    void SetScrollPosition(float position) const;
    void EnableScrolling(bool on) const;

    int page = -1;
};

} // namespace vetora
