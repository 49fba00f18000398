#include "app/Components.h"
#include "core/movement/AnimalSoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Template.h"
#include "platform/services/Options.h"
#include "support/AudioCapture.h"
#include "support/SceneTest.h"

#include <map>

namespace vetora {
namespace {

class PatientVoices : public SceneTest {
protected:
    PatientVoices() : SceneTest(true) {
        RegisterAllComponents(registry);
        Options::playSounds = true;
    }

    AudioCapture output;
};

// Tapped, healed or sent away, every look answers in the voice of its kind; cats and dogs never swap voices.
TEST_F(PatientVoices, EveryLookCallsCheersAndMournsInItsOwnVoice) {
    const struct {
        const char* trigger;
        const char* voice;
    } reactions[] = {{"OnTap", "tapped"}, {"healed", "cheer"}, {"referred", "sad"}};
    const std::vector<std::string> looks = resources.List("animals/patients", Template::assetKind);
    ASSERT_THAT(looks, testing::SizeIs(28));
    std::map<std::string, std::string> kindOf;
    for (const std::string& look : looks)
        for (const auto& reaction : reactions) {
            SCOPED_TRACE(look + " " + reaction.trigger);
            Object& patient = Asset<Template>(look)->Instantiate();
            Step();
            // As while the player stands in the patient's room.
            patient.Require<AnimalSoundPlayer>().SetEnabled(true);
            output.voices.clear();
            patient.Require<Animator>().SetTrigger(reaction.trigger);
            Step(20);
            ASSERT_FALSE(output.voices.empty());
            // The sound's name, found among the patient's own voices.
            std::string name;
            for (const Asset<Sound>& sound : patient.Require<AnimalSoundPlayer>().clips)
                if (sound.Get() == output.voices.front().sound.get())
                    name = sound.Name();
            EXPECT_TRUE(name.ends_with(std::string("/") + reaction.voice)) << name;
            const std::string kind = name.substr(0, name.rfind('/'));
            EXPECT_EQ(kindOf.try_emplace(look, kind).first->second, kind);
            patient.Destroy();
            Step();
        }
    EXPECT_NE(kindOf["animals/patients/cat"], kindOf["animals/patients/labrador"]);
}

} // namespace
} // namespace vetora
