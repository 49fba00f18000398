#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Insets.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vetora {
struct PointerEvent;
}

namespace vetora::StoreUI {

/// The store's row of containers, which slides from page to page or follows a swipe. It knows where each item and
/// the first container of each category lie.
class IngameStoreScrollablePage final : public Component {
public:
    Ref<Rect> viewport;
    /// The row's rectangle; the page places the containers in it, in cells of `cellSize` apart by `spacing`.
    Ref<Rect> contentGrid;
    Ref<ScrollView> scrollRect;
    Vec2 cellSize{330, 460};
    float spacing = 16;
    Insets padding;
    /// In scroll animations a second.
    float scrollSpeedStd = 1;
    int entriesPerPage = 3;
    /// The share of a cell that peeks in at each side of a page.
    float entryPreviewFactor = 0.2F;

    VETORA_FIELDS(Component, viewport, contentGrid, scrollRect, cellSize, spacing, padding, scrollSpeedStd,
                  entriesPerPage, entryPreviewFactor)

public:
    std::function<void()> RequireData = [] {};
    std::function<void()> OnDataUpdateDone = [] {};
    std::function<void()> OnScroll = [] {};

    void AddEntry(const std::string& id, const std::string& category, Rect& rectTrans);
    void AddVideoEntry(const std::string& category, Rect& rectTrans);
    void ShowItem(const std::string& id);
    void ShowCategory(const std::string& id);
    void ScrollTo(int index);
    void OnPreviousPage() { ScrollTo(curIndex - entriesPerPage); }
    void OnNextPage() { ScrollTo(curIndex + entriesPerPage); }
    void Clear();
    void Init();
    void SetPage(bool init);
    void ResetPage() { SetPage(false); }
    void SetNumEntries(int count);
    void OnScrollChanged(Vec2 value);
    void OnDragEnd(const PointerEvent& event);
    /// Places the registered containers one beside the other and sizes the row to hold them.
    void LayOut() const;
    /// The normalised scroll position that shows the page starting at that container.
    float PositionOf(int index) const;

    const std::vector<Ref<Rect>>& entries() const { return entryList; }
    int currentIndex() const { return curIndex; }
    int target() const { return targetIndex; }
    float scrollTarget() const { return scrollTo; }
    bool scrolling() const { return scrollProgress < 1; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void FitCell();
    /// Registers a container for an id; false when the id was there already.
    bool Register(const std::string& id, const std::string& category, Rect& rectTrans);

    std::vector<Ref<Rect>> entryList;
    std::map<std::string, Ref<Rect>> entriesDict;
    /// In the order in which the categories came.
    std::vector<std::pair<std::string, int>> categoryIndexDict;
    bool initialized = false;
    int curIndex = 0;
    int targetIndex = 0;
    float scrollFrom = 0;
    float scrollTo = 1;
    float scrollProgress = 1;
    float scrollSpeed = 1;
    bool dragEnded = false;
};

} // namespace vetora::StoreUI
