#pragma once

#include "core/diseases/TherapyID.h"
#include "core/diseases/TherapyType.h"
#include "engine/base/Fields.h"
#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/ui/Sprite.h"
#include "world/rooms/RoomType.h"

#include <string>
#include <vector>

namespace vetora {

class Room;

/// One treatment step: its kind, where it may be done, how long a wait lasts and how its icons and button look.
/// Content writes each as a `therapy` of its own.
struct Therapy {
    static constexpr std::string_view assetKind = "therapy";
    static std::shared_ptr<Therapy> Load(Resources& resources, const std::string& name);

    std::string editorID;
    TherapyID id = TherapyID::undef;
    TherapyType type = TherapyType::undef;
    std::string lexiconID;
    /// The chart lists it while it is the current step.
    bool showWhenActive = true;
    /// The chart lists it while it is done or still to come.
    bool showWhenPassive = true;
    /// Seconds of a wait step.
    float duration = 0;
    /// After its minigame the patient goes back to its box.
    bool leaveToBox = false;
    Asset<Sprite> symbol;
    Asset<Sprite> symbolNegative;
    Asset<Sprite> buttonIcon;
    Asset<Sprite> buttonNormal;
    Asset<Sprite> buttonHighlight;
    /// Where it may be done, the first being where a patient is taken: `undef` is any room, `none` outside every room.
    std::vector<RoomType> rooms;

    /// Where the content wrote it; empty when made in code.
    SourceLine source;

    VETORA_RECORD(Therapy, editorID, id, type, lexiconID, showWhenActive, showWhenPassive, duration, leaveToBox, symbol,
                  symbolNegative, buttonIcon, buttonNormal, buttonHighlight, rooms)

    /// The room a patient must be in for this step; for an any-room step that is `current`'s type.
    RoomType GetRoom(const Room* current) const;
    /// Whether the step may be done in `room`; none stands for outside every room.
    bool CheckRoom(const Room* room) const;
    Asset<Sprite> GetIcon(bool possible) const { return possible ? symbol : symbolNegative; }
};

} // namespace vetora
