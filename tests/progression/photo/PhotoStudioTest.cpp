/*
 * Photographs small test models with PhotoStudio and checks the pictures by their pixels, in
 * memory and on disk. A request hands over a model and a callback; the studio works through its
 * queue as Run advances time, passes the finished sprite to the callback and saves it as a file.
 * The fixture collects these results in taken. Plain colours tell the cases apart: red is the
 * model, blue the portrait background and green the postcard background.
 */
#include "progression/photo/PhotoStudio.h"

#include "app/Components.h"
#include "device/Files.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"
#include "progression/photo/PhotoPerspective.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

namespace vetora::Photography {
namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

/// A red square that faces its photo camera. The first camera looks away from it.
constexpr std::string_view pet = R"(
    object pet
      Quad none size=1 color=#ff0000 billboard=true
      object Away at=0,0,2 turn=0,0,0
        PhotoPerspective postcard_02
        Camera
      object Face at=0,0,-2
        PhotoPerspective portrait
        Camera fieldOfView=40
)";

class PhotoStudioTest : public SceneTest {
protected:
    PhotoStudioTest() {
        RegisterRenderComponents(registry);
        RegisterProgressionComponents(registry);
        AddContent(pet);
        // The two setups differ on purpose: the portrait names the camera it wants, while the
        // postcard names none and lists a backdrop object to show during the shot.
        studio = Build(R"(
            object studio
              PhotoStudio photoCam=Camera
                setupInfos
                  - editorID=portrait type=portrait aspect=1 texture=32,32
                    photoSets
                      - editorID=face perspective=portrait animalPosition=Stage backgroundColor=#0000ff
                  - editorID=postcard type=postcard aspect=1.5 texture=48,32
                    photoSets
                      - editorID=any perspective=none animalPosition=Stage backgroundColor=#00ff00 objects=Backdrop
              object Camera
                Camera
              object Stage at=100,0,0
              object Backdrop
        )")
                     .Get<PhotoStudio>();
        Step();
    }

    Object& Pet() { return Build(pet); }

    Object& Part(std::string_view name) const { return *studio->GetObject().Find(name); }

    // Returns a Ref to the model, which turns false when the model is destroyed after its shot. A
    // new pet is built for each request, since a model lasts for one picture only.
    Ref<Object> Photograph(int id, PhotoType type) {
        Object& model = Pet();
        studio->MakePhoto(
            id, &model, type,
            [this](int photoId, PhotoType, Asset<Sprite> picture) {
                // The time is noted with the picture so that a test can measure the gap between
                // two shots.
                taken.push_back({photoId, Time::Elapsed(), std::move(picture)});
            },
            -1);
        return &model;
    }

    static Picture Pixels(const Asset<Sprite>& picture) { return picture->GetTexture()->Pixels(); }
    // For a 32 by 32 portrait this is pixel 16,16, for a 48 by 32 postcard pixel 24,16.
    static Pixel Middle(const Picture& picture) { return picture.At(picture.Width() / 2, picture.Height() / 2); }

    struct Taken {
        int id;
        double time;
        Asset<Sprite> picture;
    };

    // Members are built in this order and torn down in reverse. Files needs the folder's path and
    // the renderer needs the window, so each must stay below what it uses.
    TempFolder temp;
    device::Files files{temp.Path()};
    Window window{{.offscreen = true}};
    Renderer renderer{window};
    PhotoStudio* studio = nullptr;
    std::vector<Taken> taken;
};

TEST_F(PhotoStudioTest, TakesOnePictureAfterTheOtherThroughTheModelsOwnCameraAndKeepsThem) {
    EXPECT_FALSE(studio->GetObject().IsActiveSelf()) << "sleeps while there is nothing to take";
    EXPECT_FALSE(Pet().Find("Face")->IsActiveSelf());

    const double start = Time::Elapsed();
    const Ref<Object> first = Photograph(42, PhotoType::portrait);
    const Ref<Object> second = Photograph(123456, PhotoType::portrait);
    EXPECT_TRUE(studio->GetObject().IsActiveSelf());
    Run(1);
    ASSERT_EQ(taken.size(), 2);
    EXPECT_EQ(taken[0].id, 42);
    // A shot takes about 0.2 seconds and the second waits for the first, so the pictures come at
    // roughly 0.2 and 0.4 seconds.
    EXPECT_NEAR(taken[0].time - start, 0.2, 0.05);
    EXPECT_NEAR(taken[1].time - taken[0].time, 0.2, 0.05);
    EXPECT_FALSE(first || second) << "the copies go once they are photographed";
    EXPECT_FALSE(studio->GetObject().IsActiveSelf());
    EXPECT_EQ(studio->PendingCount(), 0U);

    const Picture shown = Pixels(taken[0].picture);
    EXPECT_EQ(shown.Width(), 32);
    // From 2 units away a 40 degree view is about 1.46 units high, so a square of size 1 fills
    // some 22 of the 32 pixels. The middle is therefore the model, and pixel 1,1 near the corner
    // is background.
    EXPECT_EQ(Middle(shown), red);
    EXPECT_EQ(shown.At(1, 1), blue);

    // Ids are padded to five digits: 42 becomes 00042, while 123456 is longer and keeps all six.
    EXPECT_TRUE(files.Exists("photo/portrait_00042.png"));
    EXPECT_TRUE(files.Exists("photo/portrait_123456.png"));
    // Goes through the saved file instead of the sprite from the callback. PNG is lossless, so the
    // exact colours must come back.
    const Asset<Sprite> kept = PhotoStudio::LoadPhoto(42, PhotoType::portrait);
    ASSERT_TRUE(kept);
    EXPECT_EQ(Middle(Pixels(kept)), red);
    EXPECT_EQ(Pixels(kept).At(1, 1), blue);
    // The photo just taken and the one read back are known as the one picture of that patient.
    EXPECT_EQ(taken[0].picture.Name(), "photo/portrait_00042.png");
    EXPECT_EQ(kept.Name(), taken[0].picture.Name());
}

TEST_F(PhotoStudioTest, APostcardShowsItsBackdropAndASetWithoutAPerspectiveTakesTheFirst) {
    Photograph(7, PhotoType::postcard);
    // At 0.05 seconds the shot is still ahead, and the backdrop must already stand. At 0.55 the
    // picture is done and the backdrop is off again.
    Run(0.05F);
    EXPECT_TRUE(Part("Backdrop").IsActiveSelf());
    Run(0.5F);
    EXPECT_FALSE(Part("Backdrop").IsActiveSelf());
    ASSERT_EQ(taken.size(), 1);
    const Picture shown = Pixels(taken[0].picture);
    EXPECT_EQ(shown.Width(), 48);
    // Away comes before Face in the pet, so it is the camera taken when a set names no
    // perspective, and it sees nothing but background.
    EXPECT_EQ(Middle(shown), green) << "the first camera looks away";
    EXPECT_TRUE(files.Exists("photo/postcard_00007.png"));
    // The type is part of the file name, so the postcard of id 7 does not count as its portrait.
    EXPECT_FALSE(PhotoStudio::PhotoExists(7, PhotoType::portrait));
}

TEST_F(PhotoStudioTest, ANewPictureReplacesAnOldOrDamagedOneAndMissingOnesAreNone) {
    const LogCapture log;
    EXPECT_FALSE(PhotoStudio::LoadPhoto(5, PhotoType::portrait));
    EXPECT_TRUE(log.errors.empty()) << "a picture not taken yet is no fault";

    files.Write("photo/portrait_00005.png", "not a picture");
    // This file exists but cannot be decoded, which is reported, unlike the missing file above.
    EXPECT_FALSE(PhotoStudio::LoadPhoto(5, PhotoType::portrait));
    EXPECT_THAT(log.errors, testing::ElementsAre("PhotoStudio.LoadIcon(): 5 typeportrait could not create texture!"));

    // The new picture takes the place of the damaged file, so the next load succeeds. Taking,
    // loading and deleting it log nothing, and the error count stays at one.
    Photograph(5, PhotoType::portrait);
    Run(0.5F);
    EXPECT_EQ(Middle(Pixels(PhotoStudio::LoadPhoto(5, PhotoType::portrait))), red);
    PhotoStudio::DeletePhoto(5, PhotoType::portrait);
    EXPECT_FALSE(PhotoStudio::PhotoExists(5, PhotoType::portrait));
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(PhotoStudioTest, ARequestWithoutAModelOrASetupIsDroppedWithItsReason) {
    const LogCapture log;
    // The callbacks can be null because neither request gets as far as a picture: one has no
    // model, the other asks for a type without a setup in the scene.
    studio->MakePhoto(1, nullptr, PhotoType::portrait, nullptr, -1);
    Object& model = Pet();
    studio->MakePhoto(1, &model, PhotoType::postcardTest, nullptr, -1);
    EXPECT_THAT(log.errors,
                testing::ElementsAre("AnimalPhotographer.MakePhoto - no animal set!",
                                     "AnimalPhotographer.MakePhoto - no setup infos found for postcardTest"));
    EXPECT_EQ(studio->PendingCount(), 0U);
    EXPECT_EQ(studio->GetNumSetups(PhotoType::postcard), 1);
    EXPECT_EQ(studio->GetNumSetups(PhotoType::postcardTest), 0);
    // The postcardTest type shares the file name of postcard, so for one id both types point to
    // the same file.
    EXPECT_EQ(PhotoStudio::GetPath(42, PhotoType::postcardTest), "photo/postcard_00042.png");
}

} // namespace
} // namespace vetora::Photography
