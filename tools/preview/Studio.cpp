/*
 * Puts a named subject before a camera and takes pictures of it. `Show` comes first: it clears the
 * world, brings in the object, model or scene, and for an object or a model calls `BuildSet`,
 * which adds camera, floor and shadow and records the corners of the bounds. `PlayState`,
 * `PlayClip` and `Run` then bring the subject to the wanted pose, and `Take` draws it. For each
 * shot `Frame` places the camera anew from the recorded corners.
 */
#include "preview/Studio.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Sky.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "platform/loca/LocaManager.h"

#include <glm/common.hpp>

namespace vetora {

namespace {

constexpr float frameTime = 1.F / 60;
constexpr float fieldOfView = 24;

Asset<ModelData> MakeFloor() {
    // A square from -1 to 1 in x and z, made of two triangles. Its scale is therefore half the
    // length of its side.
    auto floor = std::make_shared<ModelData>();
    floor->materials.push_back({"floor", {.color = {0.63F, 0.85F, 0.86F}}});
    floor->meshes.push_back(
        {.vertices = {{{-1, 0, -1}}, {{-1, 0, 1}}, {{1, 0, 1}}, {{1, 0, -1}}}, .indices = {0, 1, 2, 0, 2, 3}});
    floor->UpdateBounds();
    return floor;
}

/// A piece of a screen gets the canvas that it needs to be seen.
Object& PutUp(const Template& source) {
    if (!LocaManager::Initialized())
        Asset<Template>("loca/services")->Instantiate();
    // The object is put together on a stage outside the world, so that a piece of a screen already
    // has its canvas when the world receives it.
    const auto stage = Object::CreateStage();
    Object& made = source.Instantiate(stage.get());
    made.SetActive(true);
    if (made.GetBelow<UiComponent>(Search::all) && !made.GetBelow<Canvas>(Search::all)) {
        Object& canvas = Object::Create("Canvas", stage.get());
        canvas.Add<Canvas>();
        made.SetParent(&canvas, Keep::localPose);
    }
    World::Get().Receive(*stage);
    return made;
}

} // namespace

void Studio::Show(const std::string& name) {
    World::Get().ClearScene();
    corners.clear();
    // The kinds are tried in this order, so a name shared by an object and a model shows the
    // object.
    if (const auto object = Asset<Template>::Find(name)) {
        subject = &PutUp(*object);
    } else if (const auto model = Asset<ModelData>::Find(name)) {
        subject = &Object::Create(name);
        subject->Add<Model>(model);
    } else if (Resources::Get().Exists(name, "scene")) {
        SceneLoader::Get().LoadNow(name);
    } else {
        throw std::runtime_error("there is no object, model or scene \"" + name + "\"");
    }
    // A step of no length lets the new objects update before `BuildSet` measures them, without
    // moving any animation on.
    engine.Step(0);
    if (subject)
        BuildSet();
}

float Studio::PlayClip(const std::string& name) {
    const auto clip = Asset<Clip>::Find(name);
    if (!clip)
        throw std::runtime_error("there is no clip \"" + name + "\"");
    if (!subject)
        throw std::runtime_error("a clip needs an object or a model to move");
    Component* mover = subject->GetBelow<Animator>();
    if (!mover)
        mover = subject->GetBelow<ClipPlayer>();
    // The old mover is switched off, or it would go on setting the same pose as the clip. The new
    // player sits on the mover's object, or on the subject if there is none.
    if (mover)
        mover->SetEnabled(false);
    (mover ? mover->GetObject() : *subject).Add<ClipPlayer>().Play(clip);
    return clip->Length();
}

void Studio::PlayState(const std::string& name) {
    Animator* animator = subject ? subject->GetBelow<Animator>() : nullptr;
    if (!animator)
        throw std::runtime_error("a state needs an object with an Animator");
    animator->Play(name);
    // Brings the subject into the state's pose even if no time is run before the picture.
    engine.Step(0);
}

void Studio::Run(float seconds) {
    // Rounded up, so that no step is longer than a 60th of a second and together they last exactly
    // as asked: 0.04 seconds are 3 steps of 0.0133. For 0 seconds the loop, and with it the
    // division, is skipped.
    const int frames = CeilToInt(seconds / frameTime);
    for (int frame = 0; frame < frames; ++frame)
        engine.Step(seconds / static_cast<float>(frames));
}

Picture Studio::Take(const Shot& shot) {
    // Without models there are no corners to fit, so the picture is taken with the camera as it
    // is.
    if (!corners.empty())
        Frame(shot);
    return engine.Screenshot();
}

void Studio::BuildSet() {
    stand = &Object::Create("Camera");
    stand->Add<Camera>().fieldOfView = fieldOfView;
    Sky& sky = stand->Add<Sky>();
    sky.zenith = sky.horizon = {0.78F, 0.92F, 0.925F};

    for (const Model* model : subject->GetAllBelow<Model>()) {
        const ModelBounds box = model->WorldBounds();
        for (int corner = 0; corner < 8; ++corner)
            corners.push_back(box.min + box.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    }
    // A subject without models, such as a piece of a screen, gets the camera and the sky but no
    // floor or shadow.
    if (corners.empty())
        return;
    low = high = corners.front();
    for (const Vec3 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }

    const Vec3 size = high - low;
    const Vec3 foot((low.x + high.x) / 2, low.y, (low.z + high.z) / 2);
    Object& floor = Object::Create("Floor");
    floor.SetPosition(foot);
    floor.SetLocalScale(Vec3(glm::length(size) * 30));
    floor.Add<Model>(MakeFloor());
    // A subject that brings its own shadow keeps it and gets no second one.
    if (!subject->GetBelow<BlobShadow>()) {
        Object& shadow = Object::Create("Shadow");
        shadow.SetPosition(foot);
        shadow.Add<BlobShadow>().size = Vec2(size.x, size.z) * 1.15F;
    }
}

void Studio::Frame(const Shot& shot) {
    // The half turn makes the camera look back at the subject, so that a yaw of 0 shows its front.
    const Quat rotation = FromEuler({shot.pitch, 180 + shot.yaw, 0});
    const Vec3 target((low.x + high.x) / 2, Lerp(low.y, high.y, shot.aim), (low.z + high.z) / 2);
    // How far the view reaches to the side and up for each unit of distance. For a 16:9 picture
    // this is about (0.378, 0.213).
    const Vec2 slope = Screen::Size() / Screen::height * std::tan(fieldOfView * radiansPerDegree / 2);
    float distance = 0.01F;
    for (const Vec3 corner : corners) {
        const Vec3 seen = Inverse(rotation) * (corner - (low + high) / 2.F);
        const Vec2 needed = glm::abs(Vec2(seen)) / slope;
        // A corner must lie as deep as its offset needs, and one nearer to the camera has a
        // negative z, which adds to the distance. A corner 1 above the middle and 0.5 nearer needs
        // 1 / 0.213 + 0.5, about 5.2. The farthest demand of all corners holds.
        distance = std::max(distance, std::max(needed.x, needed.y) - seen.z);
    }
    stand->SetRotation(rotation);
    stand->SetPosition(target - rotation * forwardAxis * distance);

    auto& camera = stand->Require<Camera>();
    // Zoom narrows the angle and leaves the distance, so the perspective stays the same. A zoom of
    // 2 turns 24 degrees into about 12.1.
    camera.fieldOfView = 2 * std::atan(slope.y / shot.zoom) * degreesPerRadian;
    // Both planes follow the distance, so that tiny and huge subjects fit between them alike.
    camera.nearClip = distance / 20;
    camera.farClip = distance * 10;
    // The sun keeps its place over the photographer's left shoulder, so that every side is seen well lit.
    auto& sky = stand->Require<Sky>();
    // Starts from the sun of a fresh `Sky`, as turning the current one would add up from shot to
    // shot.
    sky.sun = AngleAxis(shot.yaw, upAxis) * Sky().sun;
    sky.haze = Vec2(1.3F, 3) * distance;
    sky.shadowRange = 2 * distance;
}

} // namespace vetora
