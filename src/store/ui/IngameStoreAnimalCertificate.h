#pragma once

#include "core/patients/AnimalCertificate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/ItemPresentationInfo.h"
#include "store/catalogue/IapItem.h"
#include "store/purchases/PurchaseData.h"
#include "store/ui/IngameStoreButton.h"

#include <string>
#include <vector>

namespace vetora::StoreUI {

/// One species certificate for sale: the animal alive in the store's studio, one button per coat, its title and
/// description, up to two prices, and a purchased look. A purchase hands over to the announcement of the new
/// certificate.
class IngameStoreAnimalCertificate final : public Component {
public:
    /// Shows the preview; without it no preview is made.
    Ref<Image> renderImage;
    std::vector<Ref<Object>> activeIfPurchased;
    std::vector<Ref<Object>> activeIfNotPurchased;
    /// Kept hidden; its copies are made beside it.
    Ref<Object> variationButtonTemplate;
    Ref<Text> textTitle;
    Ref<Text> textDescription;
    Ref<IngameStoreButton> btnBuy;
    Ref<IngameStoreButton> btnBuy2;

    VETORA_FIELDS(Component, renderImage, activeIfPurchased, activeIfNotPurchased, variationButtonTemplate, textTitle,
                  textDescription, btnBuy, btnBuy2)

public:
    void SetCertificate(const std::string& id);
    /// Shows the preview of that look.
    void SetVariation(int var);
    /// A coat button's press, by the button's object; another object does nothing.
    void OnVariationButton(const Object* btnObj);
    void OnBuy(const std::string& id, Store::CurrencyType currency);
    void OnPurchase(const Store::PurchaseData& data);
    void SetPurchased(bool purchased) const;

    /// None while the id is unknown to the store.
    const Store::IapItem* item = nullptr;
    Store::ItemPresentationInfo presentationInfo;
    AnimalCertificate curCertificate = AnimalCertificate::undef;
    std::vector<Ref<Object>> variationButtons;
    std::string currentID;
    /// A purchase for money that waits for the device's store.
    std::string pendingID;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void BuildVariationButtons();
    /// The second price would only repeat the first.
    bool SetUpButton(const Ref<IngameStoreButton>& button, Store::CurrencyType currency, const std::string& costs,
                     Decimal value, bool show, bool boughtOut);
    void Announce();
};

} // namespace vetora::StoreUI
