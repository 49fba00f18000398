/*
 * Copies one `ReportData` into the status part of the chart: symbols, trend, helper and coins.
 * `SetData` also gathers the four collect objects for `GetCollectObjects`, so it has to run before
 * a caller reads their values.
 */
#include "core/chart/AnimalStatusList.h"

#include "core/chart/ClipboardCollectObject.h"
#include "core/patients/ReportData.h"
#include "engine/ui/Image.h"
#include "platform/toolkit/Helper.h"

namespace vetora {
namespace {

// A level without an icon leaves the symbol as it was: with 3 icons, levels 0 to 2 are taken, -1
// and 3 are not.
void SetSymbol(const Ref<Image>& symbol, const std::vector<Asset<Sprite>>& icons, int level) {
    if (!symbol || level < 0 || static_cast<std::size_t>(level) >= icons.size())
        return;
    symbol->SetSprite(icons[static_cast<std::size_t>(level)]);
}

void SetCoins(const Ref<ClipboardCollectObject>& collect, int coins) {
    if (collect)
        collect->SetValue(coins);
}

} // namespace

void AnimalStatusList::SetData(const ReportData& report) {
    Tools::Helper::TrySetActive(objHelperActive, report.personalHelper);
    Tools::Helper::TrySetActive(objHelperInactive, !report.personalHelper);
    SetSymbol(symbolCondition, iconsCondition, report.statusCondition);
    if (symbolConditionTrendUp)
        symbolConditionTrendUp->GetObject().SetActive(report.conditionTrendPositive);
    if (symbolConditionTrendDown)
        symbolConditionTrendDown->GetObject().SetActive(!report.conditionTrendPositive);
    SetSymbol(symbolFoodQuality, iconsFoodQuality, report.statusFood);
    SetSymbol(symbolCare, iconsCare, report.statusCare);
    SetSymbol(symbolComfort, iconsComfort, report.statusComfort);
    SetCoins(collectCondition, report.coinsCondition);
    SetCoins(collectFoodQuality, report.coinsFood);
    SetCoins(collectCare, report.coinsCare);
    SetCoins(collectComfort, report.coinsComfort);
    // The chart pays the rewards in this order. Missing ones stay in as empty references, which
    // the caller has to skip.
    collectObjects = {collectCondition, collectFoodQuality, collectCare, collectComfort};
}

} // namespace vetora
