// What the bake refuses in a clinic: the rules that keep a new game playable and saved games loadable.

#include "core/patients/AnimalClass.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "world/deco/DecoContainer.h"
#include "world/deco/DecoManager.h"
#include "world/deco/DecoObject.h"
#include "world/deco/SpecialObject.h"
#include "world/facility/Facility.h"
#include "world/rooms/AnimalBox.h"
#include "world/rooms/Furniture.h"
#include "world/rooms/Indicator.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace vetora {

namespace {

// Ends the check at the first broken rule, so one run reports one problem. Because it does not
// return, callers may dereference on the following lines what they have just tested.
[[noreturn]] void Refuse(const std::string& reason) {
    throw std::invalid_argument(reason);
}

/// The piece that a slot shows from the start.
const DecoObject* PieceOf(const DecoContainer& slot) {
    // A slot without an anchor answers null, so callers must test the piece before they read its
    // level.
    return slot.decoAnchor ? slot.decoAnchor->GetBelow<DecoObject>(Search::all) : nullptr;
}

bool Admits(const Room& room, AnimalClass family) {
    return room.IsAllowed(family);
}

// Goes by `decoType`, not by `roomType`. Only the three kinds that a new game must own are told
// apart; an X-ray room, for example, gives `none` and meets no demand in `Facility::CheckContent`.
RoomType KindOf(const Room& room) {
    switch (room.decoType) {
    case DecoType::furnitureBox: return RoomType::box;
    case DecoType::furnitureEntrance: return RoomType::reception;
    case DecoType::furnitureExaminationroom: return RoomType::examination;
    default: return RoomType::none;
    }
}

} // namespace

// Walks the slots once for their ids and for the rooms owned at the start, then walks the rooms
// again for the families that the boxes admit. Everything after the first test reads `houses[0]`,
// so that test has to stay in front.
void Facility::CheckContent() const {
    if (houses.size() != 1 || !houses[0])
        Refuse("all rooms belong in one house");
    std::set<int> ids;
    bool reception = false;
    bool examination = false;
    bool box = false;
    std::set<AnimalClass> boxed;
    for (const DecoContainer* slot : houses[0]->GetObject().GetAllBelow<DecoContainer>(Search::all)) {
        // `Facility::OnStarted` numbers a slot as house id * 10000 + slot id. An id of 10000 would
        // run into the next house: slot 10000 of house 1 gives 20000, the same as slot 0 of house
        // 2.
        if (slot->id < 0 || slot->id >= 10000)
            Refuse(fmt::format("slot {} has the id {}, which is not below 10000", slot->GetObject().Name(), slot->id));
        if (!ids.insert(slot->id).second)
            Refuse(fmt::format("slot id {} is used twice", slot->id));
        const auto* room = dynamic_cast<const Room*>(slot);
        const DecoObject* piece = PieceOf(*slot);
        // Plain decoration slots matter for their ids only, and a room whose piece is below level
        // 1 does not count as bought.
        if (!room || !piece || piece->level < 1)
            continue;
        const RoomType kind = KindOf(*room);
        // The reception has to admit `AnimalClass::all`; for the examination room and the box the
        // kind is enough here.
        reception = reception || (kind == RoomType::reception && Admits(*room, AnimalClass::all));
        examination = examination || kind == RoomType::examination;
        box = box || kind == RoomType::box;
    }
    // Boxes of every level count in this pass, unlike above: a family may depend on a box that the
    // player has yet to buy, as long as one exists.
    for (const Room* room : houses[0]->GetObject().GetAllBelow<Room>(Search::all))
        if (room->decoType == DecoType::furnitureBox)
            for (const AnimalClass family : EnumValues<AnimalClass>())
                if (Admits(*room, family))
                    boxed.insert(family);
    if (!reception || !examination || !box)
        Refuse("a new game needs a bought reception that admits all, an examination room and a box");
    // Relies on the order of the enum: the values up to and including `all` are skipped, and each
    // one after it needs a box.
    for (const AnimalClass family : EnumValues<AnimalClass>())
        if (family > AnimalClass::all && !boxed.contains(family))
            Refuse("no box admits " + NameOf(family));
}

// The base check comes first and covers the lock, which applies to rooms as well. Boxes then
// leave, since the limit on signs is for the other rooms.
void Room::CheckContent() const {
    DecoContainer::CheckContent();
    if (decoType == DecoType::furnitureBox)
        return;
    // A room without an indicator passes.
    if (const auto* signs = GetObject().GetBelow<Indicator>(Search::all))
        for (const IndicatorInfo& info : signs->indicators)
            if (info.type != IndicatorType::therapy)
                Refuse(fmt::format("room {} shows {}; rooms other than boxes show only the therapy sign",
                                   GetObject().Name(), NameOf(info.type)));
}

// The lock rule holds for every slot; the rule about the starting piece holds for plain decoration
// only, as rooms may start unbought.
void DecoContainer::CheckContent() const {
    if (!unlockID.empty())
        Refuse(fmt::format("slot {} is locked by {}, and nothing unlocks it", GetObject().Name(), unlockID));
    if (dynamic_cast<const Room*>(this))
        return;
    const DecoObject* piece = PieceOf(*this);
    // A negative `variation` marks the placeholder. A piece at level 1 with variation 0 is already
    // a chosen style and is refused, as is an empty slot.
    if (!piece || piece->level != 1 || piece->variation >= 0)
        Refuse(fmt::format("decoration slot {} starts at level 1 with a placeholder", GetObject().Name()));
}

void DecoManager::CheckContent() const {
    for (const DecoInfo& info : decos) {
        if (info.decoClass == DecoInfo::DecoClass::decoIndoor || info.decoClass == DecoInfo::DecoClass::decoOutdoor) {
            // Decoration mode offers a kind by the pieces that exist at level 1, and a choice needs two of them.
            if (info.variations.size() < 2)
                Refuse(NameOf(info.type) + " needs at least two variations");
            for (const DecoVariationInfo& variation : info.variations) {
                DecoType type{};
                int number = 0;
                // `ConvertID` takes the kind and the number out of the store id. The kind must
                // match the entry that lists the variation, because the template names below are
                // built from these two values.
                if (!ConvertID(variation.storeID, type, number) || type != info.type)
                    Refuse("the decoration " + variation.storeID + " does not name its kind and number");
                // Decoration needs its template at level 1 only, while the room styles further
                // down need one for each level from 0 to 3.
                if (!Resources::Get().Exists<Template>(folder + "/" + GetName(type, number, 1)))
                    Refuse("the decoration " + folder + "/" + GetName(type, number, 1) + " is missing");
            }
            continue;
        }
        if (info.decoClass != DecoInfo::DecoClass::room)
            continue;
        bool first = true;
        for (const DecoVariationInfo& variation : info.variations) {
            DecoType type{};
            int number = 0;
            if (!ConvertID(variation.storeID, type, number) || type != info.type)
                Refuse("the style " + variation.storeID + " does not name its kind and number");
            // Only the first style is tied to a number; the later ones may come in any order.
            if (first && number != 0)
                Refuse("the first style of " + NameOf(info.type) + " is not variation 0");
            first = false;
            // Level 0, the room before its purchase, needs a template too. A kind with 2 styles
            // therefore needs 2 * 4 = 8 templates.
            for (int level = 0; level <= 3; ++level) {
                const std::string name = folder + "/" + GetName(type, number, level);
                if (!Resources::Get().Exists<Template>(name))
                    Refuse("the furniture " + name + " is missing");
            }
        }
        // This 3 and the bound of the loop above belong together: raising one without the other
        // leaves levels without a checked template.
        if (info.maxLevel() != 3)
            Refuse(NameOf(info.type) + " needs an upgrade for each of its 3 levels");
    }
}

// Checks one furniture piece at its own level. The place to stand is needed at level 0 too, the
// equipment only from level 1 on.
void Furniture::CheckContent() const {
    const auto require = [&](bool holds, const std::string& what) {
        if (!holds)
            Refuse(fmt::format("{} at level {} lacks {}", NameOf(id), level, what));
    };
    const auto specials = GetObject().GetAllBelow<SpecialObject>(Search::all);
    const auto hasSpecial = [&](SpecialObjectType type) {
        return std::ranges::any_of(specials, [&](const SpecialObject* each) { return each->type == type; });
    };
    const auto targets = GetObject().GetAllBelow<AnimalTarget>(Search::all);
    const auto hasTarget = [&](AnimalTargetType type) {
        return std::ranges::any_of(targets, [&](const AnimalTarget* each) { return each->type == type; });
    };
    require(hasTarget(AnimalTargetType::std), "a place to stand");
    if (level < 1)
        return;
    switch (id) {
    case DecoType::furnitureXrayroom:
        for (const SpecialObjectType type : {SpecialObjectType::xRayProjector, SpecialObjectType::xRayObjWidth,
                                             SpecialObjectType::xRayObjHeight, SpecialObjectType::xRayObjDepth})
            require(hasSpecial(type), NameOf(type));
        break;
    case DecoType::furnitureCardioroom:
        require(hasSpecial(SpecialObjectType::cardioTreadmill), "its treadmill");
        // Both places share one message, so it does not tell which of the two is absent.
        require(hasTarget(AnimalTargetType::cardiogram) && hasTarget(AnimalTargetType::spirometry),
                "its cardiogram and spirometry places");
        break;
    case DecoType::furnitureUltrasonicroom: require(hasTarget(AnimalTargetType::ultrasonic), "its scan place"); break;
    case DecoType::furnitureExaminationroom: require(hasTarget(AnimalTargetType::weigh), "its scale"); break;
    case DecoType::furnitureBox:
        // Each set is judged by itself, and the kinds are counted, not the pieces: two food pieces
        // and one water piece make 2 kinds and are refused.
        for (const AnimalCompabilitySet& set : compabilitySets) {
            std::set<RoomEquipmentType> kinds;
            for (const RoomEquipment* slot : set.FindComponentsInObjects<RoomEquipment>())
                kinds.insert(slot->type);
            require(kinds.size() == 3, "food, water and litter in the set " + set.editorID);
        }
        break;
    default: break;
    }
}

} // namespace vetora
