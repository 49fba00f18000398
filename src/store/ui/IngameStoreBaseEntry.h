#pragma once

#include "store/ui/SpecialAdvertContainer.h"
#include "store/ui/StoreEntryStyle.h"

#include <string>

namespace vetora::StoreUI {

class IngameStoreEntryContainer;

/// An entry of the store screen. The screen places entries of other kinds, such as the daily video, by this base.
class IngameStoreBaseEntry : public SpecialAdvertContainer {
public:
    StoreEntryStyle style = StoreEntryStyle::undef;
    /// Fills a container alone.
    bool isLarge = false;

    VETORA_FIELDS(SpecialAdvertContainer, style, isLarge)

public:
    bool isNew = false;

    IngameStoreEntryContainer* container() const { return holder.Get(); }
    void SetContainer(IngameStoreEntryContainer* newContainer);

    /// Sets up an entry that stands for a period rather than a catalogue item (the daily video): its id, and whether
    /// it is new.
    virtual void Init(const std::string& /*id*/, bool newEntry) { isNew = newEntry; }
    /// The player has looked at it in the store.
    virtual void MarkSeen() {}

private:
    Ref<IngameStoreEntryContainer> holder;
};

/// Holds one large entry or up to two small ones.
class IngameStoreEntryContainer final : public Component {
public:
    /// Takes the entries below it and shows or hides itself.
    void Init(bool activate);
    /// Refuses a third entry, and a second when either is large.
    bool AddItem(IngameStoreBaseEntry& entry);

    const std::vector<Ref<IngameStoreBaseEntry>>& entries() const { return held; }

private:
    std::vector<Ref<IngameStoreBaseEntry>> held;
};

} // namespace vetora::StoreUI
