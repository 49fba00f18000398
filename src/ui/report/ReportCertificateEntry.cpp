/*
 * Shows one certificate and keeps it current while the row is enabled. SetItem does the whole
 * refresh from an id, and OnPurchase runs it again before asking the tab to recount. Taps are
 * passed to the tab by id.
 */
#include "ui/report/ReportCertificateEntry.h"

#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Helper.h"
#include "store/IngameStore.h"
#include "store/StoreItemPresentationInfos.h"
#include "ui/report/ReportCertificates.h"

namespace vetora {
namespace {

using Store::IngameStore;
using Tools::Helper;

void ShowImage(const Ref<Image>& image, bool show) {
    if (image)
        image->GetObject().SetActive(show);
}

} // namespace

void ReportCertificateEntry::OnEnabled() {
    IngameStore::OnPurchase.Join(this, &ReportCertificateEntry::OnPurchase);
}

void ReportCertificateEntry::OnDisabled() {
    IngameStore::OnPurchase.Leave(this, &ReportCertificateEntry::OnPurchase);
}

void ReportCertificateEntry::SetItem(const std::string& id) {
    // The id may be the record's own, which the reset would clear.
    std::string wanted = id;
    itemInfo = {};
    // The id is kept even when the table has no record for it, so taps still carry it. A record
    // that is found replaces everything, the id included.
    itemInfo.id = std::move(wanted);
    if (const auto* table = Store::StoreItemPresentationInfos::instance.Get())
        if (const auto found = table->itemDict.find(itemInfo.id); found != table->itemDict.end())
            itemInfo = found->second;
    int count = 0;
    int max = 0;
    IngameStore::GetItemAmounts(itemInfo.GetStoreId(), count, max);
    // Owning 1 of 1 is purchased, 0 of 1 is not; 0 of 0 counts as purchased too.
    purchased = count >= max;
    Helper::TrySetText(txtName, itemInfo.locaId.empty() ? std::string() : LocaManager::GetString(itemInfo.locaId));
    ShowImage(iconUnpurchased, !purchased);
    ShowImage(iconPurchased, purchased);
    Helper::TrySetActive(checkmark, purchased);
    // Only the image just switched on gets the sprite.
    Helper::TrySetSprite(purchased ? iconPurchased : iconUnpurchased, itemInfo.icon);
}

void ReportCertificateEntry::OnPurchase(const Store::PurchaseData& data) {
    if (!data.purchase() || data.id() != itemInfo.GetStoreId())
        return;
    SetItem(itemInfo.id);
    // The recount reads `purchased`, so it has to follow SetItem.
    if (ReportCertificates::instance)
        ReportCertificates::instance->UpdateFilled();
}

void ReportCertificateEntry::OnButton() {
    if (ReportCertificates::instance)
        ReportCertificates::instance->OnEntry(itemInfo.id);
}

} // namespace vetora
