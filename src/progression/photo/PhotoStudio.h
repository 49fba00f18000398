#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "progression/photo/PhotoType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vetora {
class Picture;
class Routine;
class Sprite;
class Texture;
} // namespace vetora

namespace vetora::Photography {

/// Called once the picture is saved: the patient's id, the kind of picture, and the picture.
using PhotoDelegate = std::function<void(int id, PhotoType type, Asset<Sprite> picture)>;

/// One staged set: where the model stands, how it poses, and what stands behind it.
struct PhotoSet {
    std::string editorID;
    PhotoPerspectiveType perspective = PhotoPerspectiveType::none;
    Ref<Object> animalPosition;
    /// The state of the model's animator that poses it.
    std::string animatorState;
    Color backgroundColor{0.5F, 0.5F, 0.5F, 1};
    std::vector<Ref<Object>> objects;

    VETORA_RECORD(PhotoSet, editorID, perspective, animalPosition, animatorState, backgroundColor, objects)

    void SetActive(bool active) const;
};

/// The sets of one kind of picture, and the texture that the camera draws into.
struct AnimalPhotoSetup {
    std::string editorID;
    PhotoType type = PhotoType::none;
    /// Not read: the picture is as large as `texture`.
    int photoWidth = 0;
    int photoHeight = 0;
    float aspect = 1;
    /// The size in pixels of the texture that the camera draws into.
    Vec2 texture{256, 256};
    std::vector<PhotoSet> photoSets;

    VETORA_RECORD(AnimalPhotoSetup, editorID, type, photoWidth, photoHeight, aspect, texture, photoSets)
};

/// A request: whom to photograph in which set, and whom to tell.
struct PendingPhoto {
    PendingPhoto(const AnimalPhotoSetup* setupInfo, const PhotoSet* set, int id, Object* obj, PhotoDelegate callback);

    const AnimalPhotoSetup* setupInfo;
    const PhotoSet* set;
    int id;
    Ref<Object> obj;
    PhotoDelegate callback;
};

/// Takes patients' portraits and postcard pictures, one after the other, in a set out of sight, and keeps them as PNG
/// files in the data folder. Its object sleeps while there is nothing to take.
class PhotoStudio final : public Component {
public:
    static inline Ref<PhotoStudio> instance;

    Ref<Camera> photoCam;
    std::vector<AnimalPhotoSetup> setupInfos;

    VETORA_FIELDS(Component, photoCam, setupInfos)

public:
    /// Takes over `obj`, which is destroyed once it is photographed. A negative `forceSetup` draws the set.
    void MakePhoto(int id, Object* obj, PhotoType type, PhotoDelegate callback, int forceSetup);
    static void DeletePhoto(int id, PhotoType type);
    static bool PhotoExists(int id, PhotoType type);
    /// Read anew on every call; none without a readable picture.
    static Asset<Sprite> LoadPhoto(int id, PhotoType type);
    const AnimalPhotoSetup* GetSetup(PhotoType type) const;
    int GetNumSetups(PhotoType type) const;
    static Asset<Sprite> GetSprinteFromTexture(std::shared_ptr<Texture> texture);
    /// A patient's photo under the name of its file.
    static Asset<Sprite> Labelled(const Asset<Sprite>& photo, int id, PhotoType type);

    /// Below the data folder.
    static std::string GetPath(int id, PhotoType type);
    bool PhotoActive() const { return photoActive; }
    std::size_t PendingCount() const { return pending.size(); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void StartNext();
    Routine TakePhoto();
    static void SavePhoto(const Picture& picture, int id, PhotoType type);

    std::vector<PendingPhoto> pending;
    bool photoActive = false;
};

} // namespace vetora::Photography
