#pragma once

#include "engine/base/Math.h"
#include "engine/ui/Grid.h"
#include "ui/report/ReportCertificateEntry.h"
#include "ui/report/ReportContent.h"
#include "ui/widgets/ProgressBar.h"

#include <string>
#include <vector>

namespace vetora {

/// The report's certificates tab: every animal certificate of the store by name, bought or not. A tap opens the
/// certificate window on it, paging on through the others.
class ReportCertificates final : public ReportContent {
public:
    static inline Ref<ReportCertificates> instance;

    /// Hidden at creation.
    Ref<Object> entryPrefab;
    Ref<ProgressBar> progressCertificates;
    /// Its cells are scaled so that its columns fill its width.
    Ref<Grid> contentGrid;
    std::vector<Ref<ReportCertificateEntry>> entries;
    /// In the order shown, or turned to the certificate tapped last.
    std::vector<std::string> certificateItemIds;

    VETORA_FIELDS(ReportContent, entryPrefab, progressCertificates, contentGrid)

public:
    void Show(bool show) override;
    void OnEntry(const std::string& id);
    void UpdateFilled() const;
    /// The grid's rectangle has changed.
    void CallOnResize(const Box2& rect) const;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    /// Tells the grid's changes of size, as it has no notice of its own.
    void OnFrame() override;

    Vec2 gridSizeSeen{};
};

} // namespace vetora
