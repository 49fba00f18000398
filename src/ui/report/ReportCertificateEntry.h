#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/ItemPresentationInfo.h"
#include "store/purchases/PurchaseData.h"

#include <string>

namespace vetora {

/// One certificate of the report's certificates tab: its animal, its name, and whether it is bought.
class ReportCertificateEntry final : public Component {
public:
    Ref<Image> iconUnpurchased;
    Ref<Image> iconPurchased;
    Ref<Object> checkmark;
    Ref<Text> txtName;
    Store::ItemPresentationInfo itemInfo;
    bool purchased = false;

    VETORA_FIELDS(Component, iconUnpurchased, iconPurchased, checkmark, txtName)

public:
    void SetItem(const std::string& id);
    /// Only a purchase of this certificate refreshes the row; a grant waits for the tab's next showing.
    void OnPurchase(const Store::PurchaseData& data);
    void OnButton();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace vetora
