#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The kind of decoration that a slot takes. Its name begins every store id and template name of the kind; records
/// store it by name.
VETORA_ENUM(DecoType, undef, furnitureBox, furnitureEntrance, furnitureLaboratory, furnitureNursestation,
            furnitureStorageroom, furnitureUltrasonicroom, furnitureXrayroom, furnitureExaminationroom,
            furnitureCardioroom, carpet, doormat, rugentrance, walllamp, plantsindoor, plantsoutdoor, painting,
            sidetable, UNUSED, lamp, waitingarea, waterdispenser, certificate, flowerbed, bench, flowerbucket, fountain,
            hedge, lantern, flowergate, smalltree, smallsculpture, nameplate, postbox, largesculpture, flowerdeco,
            largetree, pond, gate, largewall, path, walltexture, largesculptureHalloween, COUNT);

VETORA_ENUM(DecoTypeSpecial, none, music);

/// Marked parts of a slot or a room.
VETORA_ENUM(SpecialObjectType, undef, curtain, wall, flap, xRayObjWidth, xRayObjHeight, xRayObjDepth, xRayProjector,
            cardioTreadmill, floor, rug);

/// The base material that a slot's textures are laid on.
VETORA_ENUM(DecoMaterialStyle, undef, box, entrance, medical, corridor);

} // namespace vetora
