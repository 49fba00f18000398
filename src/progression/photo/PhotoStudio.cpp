/*
 * Photographs models one after another, writes the pictures to files and reads them back.
 * MakePhoto picks a set, queues the request and wakes the studio; StartNext begins TakePhoto
 * unless one is running. That routine takes the front request through posing, rendering, saving
 * and the callback, removes it and calls StartNext again, which switches the studio off once the
 * queue is empty. The file functions need just the id and type, which make up the path.
 */
#include "progression/photo/PhotoStudio.h"

#include "device/Files.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Sprite.h"
#include "progression/photo/PhotoPerspective.h"

#include <fmt/format.h>

namespace vetora::Photography {
namespace {

/// How long the model holds its pose before, and the picture stays before it is kept.
constexpr float settleTime = 0.1F;

} // namespace

void PhotoSet::SetActive(bool active) const {
    for (const Ref<Object>& object : objects)
        if (object)
            object->SetActive(active);
}

// The setup and the set are pointers into the studio's setupInfos, which must stay unchanged while
// requests wait.
PendingPhoto::PendingPhoto(const AnimalPhotoSetup* setupInfo, const PhotoSet* set, int id, Object* obj,
                           PhotoDelegate callback)
    : setupInfo(setupInfo), set(set), id(id), obj(obj), callback(std::move(callback)) {}

void PhotoStudio::OnCreated() {
    instance = this;
    if (photoCam)
        photoCam->GetObject().SetActive(false);
    for (const AnimalPhotoSetup& setup : setupInfos)
        for (const PhotoSet& set : setup.photoSets)
            set.SetActive(false);
}

void PhotoStudio::OnEnabled() {
    // Enabled without a request, the studio switches itself off again, so MakePhoto must queue
    // before it wakes the studio.
    if (pending.empty())
        GetObject().SetActive(false);
}

void PhotoStudio::OnDisabled() {
    if (!photoActive)
        return;
    if (photoCam)
        photoCam->SetTarget(nullptr);
    // Cleared so that a later StartNext can begin again. The interrupted request is still at the
    // front, since TakePhoto removes it at the end.
    photoActive = false;
}

void PhotoStudio::MakePhoto(int id, Object* obj, PhotoType type, PhotoDelegate callback, int forceSetup) {
    if (obj == nullptr) {
        Log::Error("AnimalPhotographer.MakePhoto - no animal set!");
        return;
    }
    const AnimalPhotoSetup* setup = GetSetup(type);
    const int sets = GetNumSetups(type);
    // A rejected request is logged, and its callback is not called.
    if (setup == nullptr || sets == 0 || forceSetup >= sets) {
        Log::Error("AnimalPhotographer.MakePhoto - no setup infos found for {}", NameOf(type));
        return;
    }
    // With 3 sets, forceSetup can name 0 to 2; a negative value leaves the choice to chance.
    const int chosen = forceSetup >= 0 ? forceSetup : Random::Range(0, sets);
    pending.emplace_back(setup, &setup->photoSets[static_cast<std::size_t>(chosen)], id, obj, std::move(callback));
    GetObject().SetActive(true);
    StartNext();
}

void PhotoStudio::StartNext() {
    if (pending.empty()) {
        GetObject().SetActive(false);
        return;
    }
    if (!photoActive)
        StartRoutine(TakePhoto());
}

Routine PhotoStudio::TakePhoto() {
    // A copy, because MakePhoto may add to the queue during the waits below and so move its
    // elements.
    const PendingPhoto head = pending.front();
    if (!head.obj || !photoCam) {
        pending.erase(pending.begin());
        StartNext();
        co_return;
    }
    photoActive = true;
    const AnimalPhotoSetup& setup = *head.setupInfo;
    Camera& cam = *photoCam;
    Object& model = *head.obj;

    head.set->SetActive(true);
    model.SetParent(head.set->animalPosition.Get(), Keep::localPose);
    // The local pose is reset after the change of parent, which puts the model exactly at the
    // set's animalPosition.
    model.SetLocalPosition({});
    model.SetLocalRotation(noRotation);
    model.SetLocalScale(Vec3(1));
    for (const PhotoPerspective* perspective : model.GetAllBelow<PhotoPerspective>(Search::all)) {
        if (!perspective->ApplyCamSettings(cam, head.set->perspective))
            continue;
        if (auto* animator = model.Get<Animator>()) {
            animator->SetInt("state", -1);
            if (!head.set->animatorState.empty())
                animator->Play(head.set->animatorState);
        }
        // The first fitting perspective decides; later ones are not tried.
        break;
    }
    const int width = RoundToInt(setup.texture.x);
    const int height = RoundToInt(setup.texture.y);
    cam.GetObject().SetActive(true);
    cam.SetTarget(std::make_shared<Texture>(Picture(width, height), Texture::Filter::plain));
    // Comes after ApplyCamSettings, because it replaces the aspect taken from the pattern.
    cam.aspect = setup.aspect;
    cam.background = head.set->backgroundColor;
    co_await Seconds{settleTime};

    Picture picture = cam.TakePicture(width, height);
    // Makes every pixel opaque, whatever alpha the camera left.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.At(x, y).a = 255;
    co_await Seconds{settleTime};

    cam.SetTarget(nullptr);
    // Saved before the callback, whose argument moves the pixels out of `picture`.
    SavePhoto(picture, head.id, setup.type);
    if (head.callback)
        head.callback(
            head.id, setup.type,
            Labelled(GetSprinteFromTexture(std::make_shared<Texture>(std::move(picture))), head.id, setup.type));
    // Tested again, since the model may have gone during the waits or in the callback.
    if (head.obj)
        head.obj->Destroy();
    head.set->SetActive(false);
    pending.erase(pending.begin());
    cam.GetObject().SetActive(false);
    // Must be cleared before StartNext, which would otherwise not begin the next photo.
    photoActive = false;
    StartNext();
}

Asset<Sprite> PhotoStudio::Labelled(const Asset<Sprite>& photo, int id, PhotoType type) {
    // A taken photo and the one read back later carry the same label, so the two can be told to be one picture.
    return photo ? Asset<Sprite>(photo.Share(), GetPath(id, type)) : photo;
}

std::string PhotoStudio::GetPath(int id, PhotoType type) {
    // A portrait with id 42 gives photo/portrait_00042.png; ids longer than five digits are not
    // cut.
    return fmt::format("photo/{}_{:05}.png", type == PhotoType::portrait ? "portrait" : "postcard", id);
}

void PhotoStudio::SavePhoto(const Picture& picture, int id, PhotoType type) {
    const std::string path = GetPath(id, type);
    try {
        const device::Files& files = device::Files::Get();
        files.Delete(path);
        files.Write(path, picture.EncodePng());
    } catch (const std::exception& exception) {
        // The error goes no further, so TakePhoto still hands the picture to its callback.
        Log::Error("AnimalFactory.SavePhoto(): exception: {}", exception.what());
    }
}

// Without a data folder there are no pictures.

void PhotoStudio::DeletePhoto(int id, PhotoType type) {
    if (const auto* files = device::Files::Find())
        files->Delete(GetPath(id, type));
}

bool PhotoStudio::PhotoExists(int id, PhotoType type) {
    const auto* files = device::Files::Find();
    return files != nullptr && files->Exists(GetPath(id, type));
}

Asset<Sprite> PhotoStudio::LoadPhoto(int id, PhotoType type) {
    const std::string path = GetPath(id, type);
    // Checked first, so that a photo never taken gives an empty sprite without an error in the
    // log.
    if (!PhotoExists(id, type))
        return {};
    const std::optional<std::string> bytes = device::Files::Get().Read(path);
    if (!bytes) {
        Log::Error("PhotoStudio.LoadIcon(): {} type{} exception: the file could not be read", id, NameOf(type));
        return {};
    }
    try {
        return Labelled(GetSprinteFromTexture(Texture::FromEncoded(*bytes)), id, type);
    } catch (const std::exception&) {
        Log::Error("PhotoStudio.LoadIcon(): {} type{} could not create texture!", id, NameOf(type));
        return {};
    }
}

const AnimalPhotoSetup* PhotoStudio::GetSetup(PhotoType type) const {
    // The first setup of a type counts; a later one of the same type is not reached.
    for (const AnimalPhotoSetup& setup : setupInfos)
        if (setup.type == type)
            return &setup;
    return nullptr;
}

int PhotoStudio::GetNumSetups(PhotoType type) const {
    const AnimalPhotoSetup* setup = GetSetup(type);
    return setup != nullptr ? static_cast<int>(setup->photoSets.size()) : 0;
}

Asset<Sprite> PhotoStudio::GetSprinteFromTexture(std::shared_ptr<Texture> texture) {
    return Sprite::FromTexture(std::move(texture));
}

} // namespace vetora::Photography
