/*
 * Adds the interface parts that several screens can share: groups and overlays, the item bar,
 * popups, rewards and widgets. Types go in with their string, and an action follows some time
 * after the class that it belongs to. Action names may recur between classes, while the component
 * strings here are all different.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/itembar/IInventoryFrame.h"
#include "ui/itembar/Slot.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAnimalCertificate.h"
#include "ui/popups/PopupAnimalSpecialGuest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupNewCertificate.h"
#include "ui/popups/PopupRoomDetails.h"
#include "ui/popups/PopupStoreSmall.h"
#include "ui/rewards/FlyingRewardEvent.h"
#include "ui/rewards/RewardIcon.h"
#include "ui/rewards/UIRewards.h"
#include "ui/screens/OverlaySwitcher.h"
#include "ui/screens/Switchable.h"
#include "ui/screens/UIAnimEvents.h"
#include "ui/screens/UIGroup.h"
#include "ui/screens/UIManager.h"
#include "ui/widgets/AnimatedValue.h"
#include "ui/widgets/DisplayCosts.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollNavigationBar.h"
#include "ui/widgets/ScrollablePage.h"
#include "ui/widgets/Tab.h"
#include "ui/widgets/Tabs.h"
#include "ui/widgets/ToggleButton.h"
#include "ui/widgets/UINames.h"

namespace vetora {

void RegisterInterfaceComponents(ComponentRegistry& registry) {
    registry.Add<UIManager>("UIManager");
    registry.Add<UIGroup>("UIGroup");
    registry.Add<Switchable>("Switchable");
    registry.Add<OverlaySwitcher>("OverlaySwitcher");
    registry.AddBehaviour<UIAnimEvents>("UIAnimEvents");
    // These actions belong to two of the types above, UIGroup and Switchable. The store's
    // CrossPromoUI adds an "OnButton" too.
    registry.AddAction("OnButton", &UIGroup::OnButton);
    registry.AddAction("OnNext", &Switchable::OnNext);
    registry.AddAction("OnPrevious", &Switchable::OnPrevious);
    registry.AddAction("OnClose", &Switchable::OnClose);

    // The header is named after IInventoryFrame, which gets no string itself. Content picks one of
    // these two frames, and a further kind of frame would need its own line.
    registry.Add<InventoryFrameStd>("InventoryFrameStd");
    registry.Add<InventoryFrameAlt>("InventoryFrameAlt");
    registry.Add<Slot>("Slot");
    registry.AddAction("OnPurchaseButton", &Slot::OnPurchaseButton);

    registry.Add<PopupManager>("PopupManager");
    registry.Add<Popup>("Popup");
    registry.Add<PopupAnimalSpecialGuest>("PopupAnimalSpecialGuest");
    registry.AddAction("ShowAnimal", &PopupAnimalSpecialGuest::ShowAnimal);
    registry.Add<PopupStoreSmall>("PopupStoreSmall");
    registry.Add<PopupAnimalCertificate>("PopupAnimalCertificate");
    // Switchable has used this pair of names already, and PopupRoomDetails uses it again below. A
    // new popup with pages can take the same two names, since its member pointers bring their own
    // class.
    registry.AddAction("OnPrevious", &PopupAnimalCertificate::OnPrevious);
    registry.AddAction("OnNext", &PopupAnimalCertificate::OnNext);
    registry.Add<PopupNewCertificate>("PopupNewCertificate");
    registry.Add<PopupRoomDetails>("PopupRoomDetails");
    registry.AddAction("OnPrevious", &PopupRoomDetails::OnPrevious);
    registry.AddAction("OnNext", &PopupRoomDetails::OnNext);

    registry.Add<UIRewards>("UIRewards");
    registry.Add<RewardIcon>("RewardIcon");
    // Goes through AddBehaviour, as UIAnimEvents does above; the other types here use Add.
    registry.AddBehaviour<FlyingRewardEvent>("FlyingRewardEvent");

    registry.Add<ScrollablePage>("ScrollablePage");
    // The store's own scrolling page has separate names for this, "OnStoreNextPage" and
    // "OnStorePreviousPage", so these two mean ScrollablePage.
    registry.AddAction("OnNextPage", &ScrollablePage::OnNextPage);
    registry.AddAction("OnPreviousPage", &ScrollablePage::OnPreviousPage);
    registry.Add<ScrollNavigationBar>("ScrollNavigationBar");
    registry.Add<Tabs>("Tabs");
    registry.Add<Tab>("Tab");
    // Content writes "OnTab" and reaches Tab::OnClick. The string "OnClick" itself is in use for
    // other classes, such as EventButton and Postcard.
    registry.AddAction("OnTab", &Tab::OnClick);
    registry.Add<ToggleButton>("ToggleButton");
    registry.AddAction("Toggle", &ToggleButton::Toggle);
    registry.Add<AnimatedValue>("AnimatedValue");
    registry.Add<ProgressBar>("ProgressBar");
    registry.Add<DisplayCosts>("DisplayCosts");
    registry.Add<UINames>("UINames");
}

} // namespace vetora
