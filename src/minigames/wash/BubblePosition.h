#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vetora {

/// One foam bubble of a wash: it takes a random look, appears, stays and goes with clips of its own.
class BubblePosition final : public Component {
public:
    Asset<Clip> aniShow;
    /// Optional, like `aniRemove`.
    Asset<Clip> aniStay;
    Asset<Clip> aniRemove;
    /// The looks it may take.
    std::vector<Asset<Material>> materials;

    VETORA_FIELDS(Component, aniShow, aniStay, aniRemove, materials)

public:
    /// -1 not shown yet, 0 appearing, 1 staying, 2 going, 3 gone.
    int state = -1;
    /// Its own player, taken when it is shown.
    Ref<ClipPlayer> ani;

    /// A random look, hidden and shrunk to nothing until it appears.
    void Init();
    /// Appears from a random point of its clip, so that bubbles never pop in step.
    void Show();
    void Remove();
    /// By the names of their objects.
    static bool Compare(const BubblePosition* a, const BubblePosition* b);

private:
    void OnFrame() override;
};

} // namespace vetora
