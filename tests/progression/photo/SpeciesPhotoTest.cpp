/*
 * Takes a portrait and one postcard per set of each animal template through the studio, and fails
 * a picture in which too little differs from the plain background. The fixture sets up an
 * offscreen renderer, a lit scene and the studio; the test then requests one picture at a time,
 * lets the scene run until the callback has delivered it, and measures its pixels. Each picture
 * file is renamed after its look, and two contact sheets are written next to them at the end.
 */
#include "app/Components.h"
#include "device/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "progression/photo/PhotoStudio.h"
#include "support/Folders.h"
#include "support/SceneTest.h"

#include <filesystem>

namespace vetora::Photography {
namespace {

/// Every look of every species in the studio of the game, with its pictures kept in the build's shots for people to
/// look at.
class SpeciesPhotoTest : public SceneTest {
protected:
    // The members below are initialised before this body runs, so the window and renderer exist
    // when the studio is instantiated. The components must be registered before any scene text or
    // template names them.
    SpeciesPhotoTest() : SceneTest(true) {
        RegisterAllComponents(registry);
        Build(R"(
            object light
              Sky
        )");
        studio = Instantiate("photo/studio").Get<PhotoStudio>();
        Step();
    }

    Object& Instantiate(const std::string& name) { return Asset<Template>(name)->Instantiate(); }

    /// The share of the picture that is not the set's plain background.
    static float Covered(const Picture& picture, Pixel background) {
        int count = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const Pixel pixel = picture.At(x, y);
                // The three channel differences are summed, so a small deviation still counts as
                // background: 8+8+8 = 24 is background, 9+8+8 = 25 is covered.
                count += std::abs(pixel.r - background.r) + std::abs(pixel.g - background.g) +
                                     std::abs(pixel.b - background.b) >
                                 24
                             ? 1
                             : 0;
            }
        return static_cast<float>(count) / static_cast<float>(picture.Width() * picture.Height());
    }

    // The folder has to exist before the file store is opened on it. Creating it again on a later
    // run does no harm, because create_directories accepts an existing path.
    static std::string MadeFolder() {
        std::string path = BakedFolder() + "/../shots/photos";
        std::filesystem::create_directories(path);
        return path;
    }

    // Declaration order matters here: files is built from folder and renderer from window, and
    // members are initialised from top to bottom.
    const std::string folder = MadeFolder();
    device::Files files{folder};
    Window window{{.offscreen = true}};
    Renderer renderer{window};
    PhotoStudio* studio = nullptr;
};

TEST_F(SpeciesPhotoTest, EveryLookFillsItsPortraitAndItsPostcards) {
    const std::vector<std::string> looks = resources.List("animals/patients", Template::assetKind);
    ASSERT_GE(looks.size(), 28U);
    const int sets = studio->GetNumSetups(PhotoType::postcard);
    ASSERT_GE(sets, 3);
    // Sheets of all the portraits, and of all the postcards at half their size, a row of sets for each look.
    Picture portraits(256 * 7, 256 * 4);
    Picture postcards(256 * sets, 192 * static_cast<int>(looks.size()));
    int id = 0;
    for (const std::string& look : looks) {
        ++id;
        // Set 0 is the portrait and sets 1 to sets are the postcards, so a postcard uses photo set
        // number set - 1. The max() keeps the portrait at index 0.
        for (int set = 0; set <= sets; ++set) {
            const PhotoType type = set == 0 ? PhotoType::portrait : PhotoType::postcard;
            Asset<Sprite> taken;
            // Photo ids combine look and set, so look 3 with set 2 is photo 32. The callback
            // writes to taken by reference, which is why the picture has to arrive within this
            // pass of the loop.
            studio->MakePhoto(
                id * 10 + set, &Instantiate(look), type,
                [&](int, PhotoType, Asset<Sprite> picture) { taken = std::move(picture); }, std::max(set - 1, 0));
            Run(0.3F);
            ASSERT_TRUE(taken) << look;
            const Picture picture = taken->GetTexture()->Pixels();
            const float covered =
                Covered(picture, Pixel::From(studio->GetSetup(type)->photoSets[std::max(set - 1, 0)].backgroundColor));
            EXPECT_GT(covered, set == 0 ? 0.25F : 0.2F) << look << " " << set;
            // Portraits fill rows of seven: look 9 lands at column 8 % 7 = 1 and row 8 / 7 = 1,
            // that is at (256, 256).
            if (set == 0)
                portraits.Paste(picture, (id - 1) % 7 * 256, (id - 1) / 7 * 256);
            else
                postcards.Paste(picture.Shrunk(2), (set - 1) * 256, (id - 1) * 192);
            // The part after the last slash names the file, so a look ending in "/cat" gives
            // "cat_0.png" for its portrait. A file left there by an earlier run is replaced, and a
            // missing source throws and fails the test.
            std::filesystem::rename(folder + "/" + PhotoStudio::GetPath(id * 10 + set, type),
                                    folder + "/" + look.substr(look.rfind('/') + 1) + "_" + std::to_string(set) +
                                        ".png");
        }
    }
    files.Write("portraits.png", portraits.EncodePng());
    files.Write("postcards.png", postcards.EncodePng());
}

} // namespace
} // namespace vetora::Photography
