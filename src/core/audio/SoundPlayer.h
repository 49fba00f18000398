#pragma once

#include "core/audio/SoundType.h"
#include "engine/audio/Sound.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progression/wheel/WheelOfFortuneSoundID.h"

namespace vetora {

class AudioSource;

struct SoundInfo {
    SoundType type = SoundType::button;
    Asset<Sound> clip;
    /// A label for whoever edits the table.
    std::string editorID;
    VETORA_RECORD(SoundInfo, type, clip, editorID)
};

/// Plays the short effects, for anyone, on the audio source of its object.
/// While sounds are switched off, or there is no player, a request is dropped.
class SoundPlayer final : public Component {
public:
    static inline Ref<SoundPlayer> instance;

    /// Every entry of that type, all at once.
    static void Play(SoundType type);
    static void Play(const Asset<Sound>& clip);
    static void Click();
    static void OnWheelSound(WheelOfFortuneSoundID sound);

private:
    void CheckContent() const override;
    void OnCreated() override;

    static inline Ref<AudioSource> audioSource;

    std::vector<SoundInfo> sounds;
    VETORA_FIELDS(Component, sounds)
};

} // namespace vetora
