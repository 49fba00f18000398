/*
 * Gets a piece of decoration ready and gives it its placing effects and textures. Init looks up
 * two child objects by name, keeps the camera target of the first and switches both children off.
 * A missing child is logged as a warning and the rest of the setup goes on.
 */
#include "world/deco/DecoObject.h"

#include "core/audio/SoundPlayer.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Object.h"
#include "platform/camera/CameraTarget.h"

namespace vetora {

void DecoObject::PlayPlaceAni() {
    if (!aniPlace.empty()) {
        auto* player = GetObject().Get<ClipPlayer>();
        if (!player) {
            Log::Error("DecoObject.PlayPlaceAni: {} has aniPlace set but no animation component!", GetObject().Name());
            return;
        }
        player->Play(aniPlace);
    }
    SoundPlayer::Play(soundPlace);
}

// Two passes let an exact match win wherever it stands: with entries for undef and then wall, a
// request for wall gets the second texture and one for rug the first.
Asset<Texture> DecoObject::GetDecoTexture(SpecialObjectType target) const {
    for (const DecoTextureInfo& info : decoTextures)
        if (info.target == target)
            return info.texture;
    for (const DecoTextureInfo& info : decoTextures)
        if (info.target == SpecialObjectType::undef)
            return info.texture;
    return {};
}

void DecoObject::Init(bool /*preview*/) {
    if (Object* cam = GetObject().Find("decoCam"); cam && cam->Get<CameraTarget>()) {
        camTarget = cam->Get<CameraTarget>();
        cam->SetActive(false);
    } else {
        Log::Warning("deco {} has no camTarget!", GetObject().Name());
    }
    if (Object* sparkle = GetObject().Find("decoParticles"); sparkle && sparkle->Get<Particles>()) {
        sparkle->Get<Particles>()->Stop();
        sparkle->SetActive(false);
    } else {
        Log::Warning("deco {} has no particles!", GetObject().Name());
    }
    StopAllRoutines();
}

} // namespace vetora
