#pragma once

#include "engine/runtime/Engine.h"

namespace vetora {

/// Photographs one piece of content at a time.
class Studio {
public:
    struct Shot {
        /// Degrees round the subject from its front, and above the horizon.
        float yaw = 30;
        float pitch = 12;
        float zoom = 1;
        /// The height that the camera aims at, as a share of the subject's.
        float aim = 0.5F;
    };

    explicit Studio(Engine& engine) : engine(engine) {}

    /// Puts up a template, model or scene in the place of the last. Throws if there is none of that name.
    void Show(const std::string& name);
    /// None for a scene.
    Object* Subject() const { return subject.Get(); }
    /// Plays a clip on the subject in the place of its own animation, and returns the clip's length.
    float PlayClip(const std::string& name);
    /// Sends the subject's animator to a state.
    void PlayState(const std::string& name);
    void Run(float seconds);
    /// Scenes, and templates with no model, are seen as the game would show them; all else is framed as `shot` says.
    Picture Take(const Shot& shot);

private:
    void BuildSet();
    void Frame(const Shot& shot);

    Engine& engine;
    Ref<Object> subject;
    Ref<Object> stand;
    /// The corners of the boxes around the subject's models.
    std::vector<Vec3> corners;
    Vec3 low{};
    Vec3 high{};
};

} // namespace vetora
