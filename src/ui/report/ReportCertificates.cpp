/*
 * Lists the species certificates in reading order, counts the bought ones and fits the grid to its
 * width. Show collects the ids from the store's table, sorts them by localised name and makes a
 * row for each. The rows report back through OnEntry for a tap and UpdateFilled after a purchase.
 * Apart from that, OnFrame watches the grid's size and has CallOnResize rescale the cells when it
 * changes.
 */
#include "ui/report/ReportCertificates.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Helper.h"
#include "platform/toolkit/Instantiater.h"
#include "store/StoreItemPresentationInfos.h"
#include "ui/popups/PopupManager.h"
#include "world/deco/DecoManager.h"

#include <algorithm>
#include <limits>

namespace vetora {
namespace {

constexpr std::string_view certificatePrefix = "certificate_";

/// A species' certificate. The framed certificates among the decorations are named by their kind too, as
/// "certificate_00", and are none.
bool IsSpeciesCertificate(const std::string& id) {
    // Only the result of ConvertID counts here; the two values it fills are dropped.
    DecoType type{};
    int variation = 0;
    return id.starts_with(certificatePrefix) && !DecoManager::ConvertID(id, type, variation);
}

/// Letters as a reader sorts them: case and accents aside, "ß" as "ss". Other characters keep their order.
std::string SortKey(std::string_view text) {
    static constexpr std::string_view latin1Base =
        "aaaaaaaceeeeiiiidnooooo*ouuuuyts"  // U+00C0 to U+00DF, as lower case; U+00DF stands for "ss".
        "aaaaaaaceeeeiiiidnooooo/ouuuuyty"; // U+00E0 to U+00FF
    std::string key;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // In UTF-8 the lead byte C3 covers U+00C0 to U+00FF. "É" is C3 89, so its index is 0x89 -
        // 0x80 = 9, which gives "e". A lead byte at the very end of the text has no partner and is
        // copied as it is.
        if (byte == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0xBF) {
                const std::size_t index = next - 0x80U;
                key += index == 0x1F ? std::string("ss") : std::string(1, latin1Base[index]);
                // Steps over the second byte, which would otherwise be added to the key as well.
                ++i;
                continue;
            }
        }
        key += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
    }
    return key;
}

} // namespace

void ReportCertificates::OnCreated() {
    ReportContent::OnCreated();
    instance = this;
    Tools::Helper::TrySetActive(entryPrefab, false);
}

// An instance created later may have taken the place already and must keep it.
void ReportCertificates::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

void ReportCertificates::Show(bool show) {
    ReportContent::Show(show);
    if (!show)
        return;
    struct Named {
        std::string key;
        std::string name;
        std::string id;
    };
    std::vector<Named> named;
    if (const auto* table = Store::StoreItemPresentationInfos::instance.Get())
        for (const auto& [id, info] : table->itemDict)
            if (IsSpeciesCertificate(id)) {
                std::string name = LocaManager::GetString(info.locaId);
                // Braced values are evaluated from left to right, so the key is made before the
                // name is moved away. The key must stay the first field of Named.
                named.push_back({SortKey(name), std::move(name), id});
            }
    std::ranges::sort(named, [](const Named& a, const Named& b) {
        // Names that differ only in case or accents share a key; the name and then the id decide
        // between them, so the order does not depend on the table's.
        return std::tie(a.key, a.name, a.id) < std::tie(b.key, b.name, b.id);
    });
    // Rebuilding the list also undoes the turning done by OnEntry.
    certificateItemIds.clear();
    for (const Named& certificate : named)
        certificateItemIds.push_back(certificate.id);

    for (const Ref<ReportCertificateEntry>& entry : entries)
        if (entry)
            entry->GetObject().Destroy();
    entries.clear();
    if (entryPrefab)
        for (const std::string& id : certificateItemIds)
            if (auto* entry =
                    Instantiater::Instantiate<ReportCertificateEntry>(*entryPrefab, entryPrefab->Parent(), true, id)) {
                // Sets the row's `purchased`, which UpdateFilled counts below.
                entry->SetItem(id);
                entries.emplace_back(entry);
            }
    UpdateFilled();
}

void ReportCertificates::UpdateFilled() const {
    if (!progressCertificates)
        return;
    const auto bought = std::ranges::count_if(
        entries, [](const Ref<ReportCertificateEntry>& entry) { return entry && entry->purchased; });
    progressCertificates->SetValues(static_cast<int>(bought), static_cast<int>(entries.size()));
}

void ReportCertificates::OnEntry(const std::string& id) {
    const auto found = std::ranges::find(certificateItemIds, id);
    if (found == certificateItemIds.end()) {
        Log::Error("ReportCertificates: OnEntry {} - id unknown", id);
        return;
    }
    // Turns the list so that the tapped id leads and the rest follow in order: a, b, c, d with a
    // tap on c becomes c, d, a, b. The rows on screen do not move.
    std::rotate(certificateItemIds.begin(), found, certificateItemIds.end());
    if (PopupManager::instance)
        PopupManager::instance->Show(PopupType::certificateInfo, certificateItemIds, {}, PopupSwitchMode::std_, {});
}

void ReportCertificates::CallOnResize(const Box2& rect) const {
    const float width = rect.Size().x;
    // Without a width the cells would shrink to nothing or below, and a cell of width 0 could not
    // be scaled up again.
    if (width <= 0 || !contentGrid)
        return;
    const int columns = std::max(contentGrid->Columns(), 1);
    const Insets& padding = contentGrid->Padding();
    const Vec2 cell = contentGrid->Cell();
    const float free = width - (contentGrid->Gap().x * static_cast<float>(columns - 1) + padding.left + padding.right);
    // Scales both sides by one factor to keep the cell's shape. For a width of 1000, three
    // columns, gaps of 20 and padding of 30 on each side, 900 is free; a cell of 200 by 100
    // becomes 300 by 150.
    if (cell.x > 0)
        contentGrid->SetCell(cell * (free / static_cast<float>(columns) / cell.x));
    auto* frame = contentGrid->GetObject().Get<Rect>();
    if (!frame)
        return;
    // The height is measured after the scaling, as it depends on the new cells, and without an
    // upper limit.
    const Vec2 wanted{width, contentGrid->Measure({width, std::numeric_limits<float>::infinity()}).y};
    if (frame->Size() != wanted)
        frame->SetSize(wanted);
}

void ReportCertificates::OnFrame() {
    if (!contentGrid)
        return;
    const Box2 bounds = Rect::BoundsOf(contentGrid->GetObject());
    if (bounds.Size() == gridSizeSeen)
        return;
    // Noted before the call, so a change of size that the call itself makes is noticed on a later
    // frame.
    gridSizeSeen = bounds.Size();
    CallOnResize(bounds);
}

} // namespace vetora
