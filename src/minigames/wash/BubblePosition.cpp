/*
 * Takes a bubble through its states: Init dresses and hides it, Show starts the appearing clip,
 * and the frame update moves the state on whenever the running clip has ended. Remove just starts
 * the leaving, so the object stays active until a later update switches it off.
 */
#include "minigames/wash/BubblePosition.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Model.h"

namespace vetora {
namespace {

/// Looks are not chances of the game's rules, so they draw from a stream of their own.
RandomStream& Looks() {
    static RandomStream stream(0x6275626c);
    return stream;
}

} // namespace

void BubblePosition::Init() {
    if (!materials.empty()) {
        Model* model = GetObject().Get<Model>();
        if (!model) {
            const std::vector<Model*> below = GetObject().GetAllBelow<Model>(Search::all);
            model = below.empty() ? nullptr : below.front();
        }
        // The pick indexes materials directly, so the draw has to stay below their number.
        const auto pick = static_cast<std::size_t>(Looks().Range(0, static_cast<int>(materials.size())));
        // An empty entry in materials leaves the model's present look as it is.
        if (model && model->MaterialCount() > 0 && materials[pick])
            model->OwnMaterial(0) = *materials[pick];
    }
    GetObject().SetActive(false);
    GetObject().SetLocalScale(Vec3(0));
}

void BubblePosition::Show() {
    GetObject().SetActive(true);
    ani = GetObject().Get<ClipPlayer>();
    if (!ani) {
        const Object* parent = GetObject().Parent();
        Log::Error("BubblePosition without animation component in {}", parent ? parent->Name() : GetObject().Name());
        return;
    }
    ani->Play(aniShow);
    ani->SetNormalizedTime(Looks().Range(0.F, 1.F));
    state = 0;
}

void BubblePosition::Remove() {
    if (ani) {
        if (aniRemove)
            ani->Play(aniRemove);
        else
            ani->Stop();
    }
    // With no leaving clip the player was stopped above, so the next update hides the bubble at
    // once.
    state = 2;
}

bool BubblePosition::Compare(const BubblePosition* a, const BubblePosition* b) {
    return a->GetObject().Name() < b->GetObject().Name();
}

void BubblePosition::OnFrame() {
    // A missing player counts as stopped; otherwise a bubble without one would stay in state 2 for
    // good.
    const bool stopped = !ani || !ani->IsPlaying();
    if (state == 0 && stopped) {
        if (ani && aniStay)
            ani->Play(aniStay);
        state = 1;
    } else if (state == 2 && stopped) {
        GetObject().SetActive(false);
        state = 3;
    }
}

} // namespace vetora
