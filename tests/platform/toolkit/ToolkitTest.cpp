/*
 * Exercises small toolkit components and helpers in scenes described as text, from instancing and
 * badges to popups, news files and XML. The fixture registers the component types first, because
 * the texts handed to Build and AddContent name them. Step gives pending work its frames, while
 * Run lets clips and animator states play out. Destroyed objects are watched through Ref, which
 * turns false once its object is gone.
 */
#include "device/Files.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Rect.h"
#include "platform/toolkit/Helper.h"
#include "platform/toolkit/ImportPopup.h"
#include "platform/toolkit/Instantiater.h"
#include "platform/toolkit/NewsRemover.h"
#include "platform/toolkit/Notifier.h"
#include "platform/toolkit/ToolkitComponents.h"
#include "platform/toolkit/XMLFileReader.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/UiTest.h"

#include <filesystem>
#include <fstream>

namespace vetora {
namespace {

using testing::ElementsAre;

class ToolkitTest : public UiTest {
protected:
    ToolkitTest() {
        RegisterAnimationComponents(registry);
        RegisterToolkitComponents(registry);
    }
};

TEST_F(ToolkitTest, AnInstanceIsResetBelowAParentAndKeepsItsPoseWithoutOne) {
    const Object& live = Build("object toy at=1,2,3 turn=0,90,0 scale=2\n  Notifier");
    const Asset<Template> toy("toy");
    Object& shelf = Build("object shelf at=5,0,0");

    const Object& loose = Instantiater::Instantiate(*toy, nullptr, true);
    EXPECT_EQ(loose.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(loose.Name(), "toy");

    const Object& copy = Instantiater::Instantiate<Notifier>(live, &shelf, false, "Copy")->GetObject();
    EXPECT_EQ(copy.Path(), "shelf/Copy");
    // The toy has its own place, turn and scale, so equal matrices prove that all three were reset
    // relative to the shelf.
    EXPECT_EQ(copy.WorldMatrix(), shelf.WorldMatrix());
    EXPECT_FALSE(copy.IsActiveSelf());
    // The toy carries no Text, so the typed form has nothing to return and answers null.
    EXPECT_EQ(Instantiater::Instantiate<Text>(*toy, &shelf, true), nullptr);
}

TEST_F(ToolkitTest, AStretchedInstanceFillsItsNewParent) {
    AddContent("object backdrop\n  Rect fill");
    Build("object screen\n  Canvas\n  object Panel\n    Rect center size=300,200");
    const Object& backdrop = Instantiater::Instantiate(*Asset<Template>("backdrop"), &At("Panel"), true);
    Step();
    EXPECT_EQ(backdrop.Require<Rect>().ScreenBounds(), At("Panel").Require<Rect>().ScreenBounds());
}

TEST_F(ToolkitTest, SettersSkipWhatIsMissing) {
    Object& label = Build("object label\n  Text");
    const Ref<Text> text = label.Get<Text>();
    Tools::Helper::TrySetText(text, "Bello");
    EXPECT_EQ(text->GetText(), "Bello");
    // The Ref outlives its label. After Destroy and a frame it holds no Text any more, and the
    // setter has to accept that as quietly as a plain nullptr.
    label.Destroy();
    Step();
    EXPECT_NO_THROW(Tools::Helper::TrySetText(text, "Nala"));
    EXPECT_NO_THROW(Tools::Helper::TrySetActive(nullptr, true));
    EXPECT_NO_THROW(Tools::Helper::TrySetSprite(nullptr, {}));
}

TEST_F(ToolkitTest, ABadgeHidesAtZeroAndPopsOnlyForANewCount) {
    Object& badge = Build(R"(
        clip pop length=.2
          scale . 2 1
        object badge
          Text
          ClipPlayer pop autoplay=false
          Notifier .)");
    auto& notifier = badge.Require<Notifier>();
    // Half a second outlasts the 0.2 second clip, so a clip found playing was started by this
    // SetValue and not by the one before.
    const auto popsFor = [&](int count) {
        Run(0.5F);
        notifier.SetValue(count);
        return badge.Require<ClipPlayer>().IsPlaying();
    };
    EXPECT_TRUE(popsFor(3));
    EXPECT_FALSE(popsFor(0));
    EXPECT_FALSE(badge.IsActive());
    // The zero in between does not count as a new value: going 3, 0, 3 shows the badge again
    // without a pop.
    EXPECT_FALSE(popsFor(3));
    EXPECT_TRUE(badge.IsActive());
    notifier.hideIfNotPositiv = false;
    EXPECT_TRUE(popsFor(-2));
    EXPECT_EQ(notifier.text->GetText(), "-2");
}

TEST_F(ToolkitTest, MarkersSwitchOffDestroyAndKeepTheirObjects) {
    EXPECT_FALSE(Build("object hidden\n  DisableOnStart").IsActive());
    EXPECT_TRUE(Build("object shown\n  PlatformDependentDisabler ios").IsActive());
    // The object is off again straight after SetActive(true), with no frame in between, so
    // switching it on from outside has no lasting effect.
    Object& unwanted = Build("object unwanted\n  PlatformDependentDisabler android");
    unwanted.SetActive(true);
    EXPECT_FALSE(unwanted.IsActive());

    const Ref<Object> first = &Build("object only\n  OneInstance\n  DontDestroy");
    // The clone is the one that goes, within a frame; the first stays and, through DontDestroy,
    // also outlasts ClearScene.
    const Ref<Object> second = &first->Clone(nullptr);
    Step();
    EXPECT_FALSE(second);
    world.ClearScene();
    ASSERT_TRUE(first);
    first->Destroy();
    Step();
    // No instance is alive at this point, yet the late one is removed too. OneInstance therefore
    // goes by whether there has ever been one, not by whether one exists now.
    const Ref<Object> late = &Asset<Template>("only")->Instantiate();
    Step();
    EXPECT_FALSE(late);
}

TEST_F(ToolkitTest, ABackgroundIsOneWideSquareOrThreePieces) {
    AddContent(R"(
        object background
          Canvas
          ScreenFitAndFill ios Left Wide Middle Right
          each piece Left Wide Middle Right
            object $piece
              Rect center
              Image)");
    // Gives the sizes of the images found below a newly made background. A new instance is made
    // per call, since the choice between square and pieces may differ from the call before.
    const auto shownSizes = [&] {
        const Object& background = Asset<Template>("background")->Instantiate();
        Step(2);
        std::vector<Vec2> sizes;
        for (const Image* image : background.GetAllBelow<Image>())
            sizes.push_back(image->GetObject().Require<Rect>().Size());
        return sizes;
    };
    EXPECT_THAT(shownSizes(), ElementsAre(Vec2(1280)));
    const Application development(true);
    // The pieces stand side by side: 280 + 720 + 280 gives the same 1280 width that the single
    // square has.
    EXPECT_THAT(shownSizes(), ElementsAre(Vec2(280, 720), Vec2(720), Vec2(280, 720)));
}

TEST_F(ToolkitTest, TheImportPopupDeclinesAfterHidingAndAcceptsAtOnce) {
    const Ref<Object> object = &Build(R"(
        clip slide length=.2
          scale . 1 0
        machine popup
          trigger show
          trigger hide
          state closed
            to open when show
          state open
            to hiding when hide
          state hiding slide
            ImportPopupHideNotifier
            to closed after=1
        object import active=false
          Animator popup
          ImportPopup)");
    auto& popup = object->Require<ImportPopup>();
    std::vector<bool> answers;
    // The frames after Show let the machine get from closed to open. Only the open state answers
    // to the hide trigger, so a button pressed earlier would find no way to hiding.
    const auto ask = [&](bool accept) {
        popup.Show([&](bool accepted) { answers.push_back(accepted); });
        Step(2);
        popup.OnButton(accept);
        Step(2);
    };
    ask(false);
    // A refusal is held back until the hiding state has played its 0.2 second clip, so two frames
    // after the button there is no answer yet. The object is then inactive but alive, and can be
    // shown again.
    EXPECT_TRUE(answers.empty());
    Run(1);
    EXPECT_FALSE(object->IsActive());
    ask(true);
    EXPECT_THAT(answers, ElementsAre(false, true));
    // Accepting destroys the object instead of hiding it, which is why the test holds it by Ref.
    EXPECT_FALSE(object);
}

TEST_F(ToolkitTest, OldNewsGoWithTheirBannersButNothingOutsideTheDataFolder) {
    const TempFolder temp;
    std::filesystem::create_directory(temp / "data");
    std::ofstream(temp / "precious.txt") << "keep";
    const device::Files files(temp / "data");
    const auto filesLeftBy = [&](std::u16string_view news) {
        for (const char* name : {"a.png", "b.png", "bär🐶.png"})
            files.Write(name, "picture");
        // The news are stored as UTF-16, two bytes for each char16_t, hence size() * 2. The
        // pictures are written anew on each call, so one case cannot affect the next.
        files.Write("news.sv", {reinterpret_cast<const char*>(news.data()), news.size() * 2});
        const Object& host = Build("object host\n  NewsRemover");
        Step();
        EXPECT_EQ(host.Get<NewsRemover>(), nullptr);
        return files.List("");
    };
    // The header needs "banner" as its fifth field, and a row needs four fields. Only the bär🐶.png
    // row deletes a picture: a.png is on a row starting with a slash, b.png on one with three
    // fields, gone.png does not exist, and the last path leads out of the folder. The news file
    // itself goes as well.
    EXPECT_THAT(filesLeftBy(u"1*2*3*4*banner\r\n1|2|3|bär🐶.png\r\n/1|2|3|a.png\n1|2|b.png\n\n1|2|3|gone.png\n"
                            u"1|2|3|../precious.txt"),
                ElementsAre("a.png", "b.png"));
    EXPECT_TRUE(std::filesystem::exists(temp / "precious.txt"));
    for (const char16_t* news : {u"1*2*3*banner\n1|2|3|a.png", u"1*2*3*4*other\n1|2|3|a.png", u""})
        EXPECT_THAT(filesLeftBy(news), ElementsAre("a.png", "b.png", "bär🐶.png"));
}

TEST_F(ToolkitTest, AMissingXmlResourceIsLoggedAndGivesNoDocument) {
    resources.Add("pets", "xml", "<pets><dog/></pets>");
    EXPECT_TRUE(XMLFileReader::GetXMLFromFile("pets")->child("pets").child("dog"));
    // Callers meet two kinds of failure: malformed text throws, whereas an unknown resource name
    // gives a null document and a log entry.
    EXPECT_THROW(XMLFileReader::GetXMLFromTextAsset("<pets>"), std::runtime_error);
    LogCapture log;
    EXPECT_EQ(XMLFileReader::GetXMLFromFile("plants"), nullptr);
    EXPECT_THAT(log.information, ElementsAre("warning, asset not found: plants"));
}

} // namespace

} // namespace vetora
