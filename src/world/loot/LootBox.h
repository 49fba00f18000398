#pragma once

#include "engine/animation/StateBehaviour.h"
#include "platform/input/Clickable.h"
#include "world/loot/LootBoxType.h"

namespace vetora {

/// A loot box in the garden. A tap opens it; its animation tells the spawner when the content comes out.
class LootBox final : public Clickable {
public:
    LootBoxType lootBoxType = LootBoxType::undef;

    VETORA_FIELDS(Clickable, lootBoxType)

public:
    LootBox() { type = ClickableType::lootBox; }

    bool OnClick() override;
    void OnOpened();
    /// Only the object goes: the record keeps its point taken until the next load.
    void OnRemoved();

    bool opening() const { return clicked; }

private:
    /// One tap opens it; more taps while it opens would repeat the sound and nothing else.
    bool clicked = false;
};

/// On the states of a box's animation whose end opens, reloads or removes a box.
class LootEvents final : public StateBehaviour {
public:
    LootEventType animEvent = LootEventType::lootBoxOpened;

    void OnExit(Animator& animator, const StateInfo& state) override;

    VETORA_FIELDS(StateBehaviour, animEvent)
};

} // namespace vetora
