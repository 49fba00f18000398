#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "store/catalogue/CurrencyType.h"
#include "store/ui/IngameStoreButton.h"
#include "world/rooms/Room.h"

#include <optional>
#include <string>
#include <vector>

namespace vetora {

class DecoRoomDetails;

/// The room's style: the styles of its level to preview, and a price button to buy the one previewed.
class DecoRoomPanelStyle final : public Component {
public:
    bool showDescriptionIfUnpurchased = false;
    Ref<Text> txtHeader;
    Ref<Text> txtStyle;
    Ref<Text> txtDescription;
    /// A hidden button with an `Icon` image and a `Selected` mark, cloned once per style.
    Ref<Object> entryTemplate;
    Ref<StoreUI::IngameStoreButton> btnPurchase;

    VETORA_FIELDS(Component, showDescriptionIfUnpurchased, txtHeader, txtStyle, txtDescription, entryTemplate,
                  btnPurchase)

public:
    Ref<Room> room;
    DecoRoomDetails* parent = nullptr;
    /// The style the room had when the panel was given it, or the one bought since.
    int orgVariation = -1;
    std::vector<Ref<Object>> entries;

    void SetRoom(Room* newRoom, DecoRoomDetails* newParent);
    /// Previews the style of that entry.
    void SetVariation(Object* entry);
    void OnSetStyle(const std::string& id, Store::CurrencyType currency);

    /// The style to save for a room while it shows a preview that is not bought; none otherwise.
    static std::optional<int> SavedVariation(const Room* shown);

private:
    void OnDestroyed() override;
    void SelectCurrent();
    std::string StyleName() const;
    bool previewing() const;

    static inline std::vector<DecoRoomPanelStyle*> panels;
};

} // namespace vetora
