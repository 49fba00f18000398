/*
 * Steps a looping flipbook while play is on and puts the frame that is due on the image of the
 * same object.
 */
#include "minigames/ultrasound/MinigameUltrasonicTarget.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

#include <stdexcept>

namespace vetora {

void MinigameUltrasonicTarget::CheckContent() const {
    if (frameSprites.empty() || fps <= 0)
        throw std::runtime_error("a moving ultrasound picture needs frames and a positive rate");
    if (!GetObject().Get<Image>())
        throw std::runtime_error("a moving ultrasound picture needs the image that shows it");
}

void MinigameUltrasonicTarget::OnFrame() {
    if (!play || frameSprites.empty())
        return;
    time += Time::Delta();
    const float step = 1 / fps;
    // A slow game frame can owe several pictures: at 30 fps a delta of 0.08 s steps twice and
    // carries about 0.013 s over to the next update.
    while (time > step) {
        time -= step;
        ++frame;
    }
    if (auto* image = GetObject().Get<Image>())
        image->SetSprite(frameSprites[static_cast<std::size_t>(frame) % frameSprites.size()]);
}

} // namespace vetora
