/*
 * Puts the popup manager through its queue: windows shown one at a time, answers handed to
 * callbacks, switches between windows, blockers, missing windows and sounds. A test queues with
 * `Show`, lets the animation run, presses with `OnButton` or `OnBack`, and then reads the panel's
 * animator state, the windows' active flags and the collected answers. The sheet is the baked one
 * with two preview windows patched in, which share one static flag.
 */
#include "app/Components.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "platform/services/Options.h"
#include "support/AudioCapture.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAnimalSpecialGuest.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/UIManager.h"

namespace vetora {
namespace {

using testing::ElementsAre;

/// A window with a live preview, which it ends when it is switched off, as a rendered animal does.
class PreviewPopup final : public Popup {
public:
    // Shared by both preview windows and set rather than counted, so the last write wins: a window
    // switched off after the next one's `Init` would leave 0 behind.
    static inline int previewsRunning = 0;

    void Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites) override {
        Popup::Init(newTexts, sprites);
        previewsRunning = 1;
    }

private:
    void OnDisabled() override { previewsRunning = 0; }
};

class Popups : public SceneTest {
protected:
    Popups() : SceneTest(true) {
        RegisterAllComponents(registry);
        // The name under which the patch in `SetUp` refers to the class, so it has to be
        // registered before that is built.
        registry.Add<PreviewPopup>("PreviewPopup");
    }

    void SetUp() override {
        Build(R"(
            object ui
              instance ui/popups/popups Sheet
                patch Windows
                  object Guest active=false
                    PreviewPopup animalSpecialGuest
                  object Certificate active=false
                    PreviewPopup certificateInfo
        )");
        // Called after the build, so that the patched windows are there when the manager is
        // initialised.
        manager().Init();
        Step();
    }

    static PopupManager& manager() { return *PopupManager::instance; }
    // Makes a callback that notes the pressed button's name and returns `close`, by which a test
    // chooses how the window goes. It writes into the fixture, so it must not outlive it.
    OnPopupButtonDelegate Answer(ClosePopupRetval close = ClosePopupRetval::std_) {
        return [this, close](PopupRetval answer) {
            answers.push_back(NameOf(answer));
            return close;
        };
    }
    static void Show(PopupType type, const std::string& text, OnPopupButtonDelegate callback = {}) {
        manager().Show(type, {text}, {}, PopupSwitchMode::std_, std::move(callback));
    }
    bool Showing(std::string_view window) const { return world.Find(window)->IsActive(); }
    std::string Message(std::string_view window) const {
        return world.Find(std::string(window) + "/Message")->Require<Text>().GetText();
    }
    // The animator on the sheet tells how far a change has come: "visible", "switchOut" or
    // "hidden".
    std::string Panel() const { return world.Find("Popups")->Require<Animator>().CurrentState().name.data(); }

    std::vector<std::string> answers;
};

TEST_F(Popups, WindowsComeOneAtATimeAndTheNextSwitchesInWithoutHiding) {
    Show(PopupType::simpleRequest, "Send Luna home?", Answer());
    // Queued behind the first; its window stays inactive until the first has been answered.
    Show(PopupType::simpleText, "Luna is home.", Answer());
    Run(.5F);
    EXPECT_TRUE(Showing("SimpleRequest"));
    EXPECT_FALSE(Showing("SimpleText"));
    EXPECT_EQ(Message("SimpleRequest"), "Send Luna home?");

    manager().OnButton("yes");
    // The callback runs within the press, before any frame has passed.
    EXPECT_THAT(answers, ElementsAre("yes"));
    // At .15 seconds the old window is on its way out; .4 seconds later the next one stands there,
    // and the panel goes from one to the other by "switchOut".
    Run(.15F);
    EXPECT_EQ(Panel(), "switchOut");
    Run(.4F);
    EXPECT_EQ(Panel(), "visible");
    EXPECT_TRUE(Showing("SimpleText"));
    EXPECT_FALSE(Showing("SimpleRequest"));

    // The back key presses "close", which passes `undef`; then the queue is empty and takes no more.
    EXPECT_TRUE(PopupManager::OnBack());
    EXPECT_THAT(answers, ElementsAre("yes", "undef"));
    Run(.5F);
    EXPECT_EQ(Panel(), "hidden");
    EXPECT_FALSE(manager().popupActive);
    EXPECT_FALSE(PopupManager::OnBack());
}

TEST_F(Popups, AnInstantCloseHidesAtOnceUnlessAnotherWindowFollows) {
    Show(PopupType::simpleText, "One", Answer(ClosePopupRetval::instant));
    Show(PopupType::simpleText, "Two", Answer(ClosePopupRetval::instant));
    Run(.5F);
    // With "Two" waiting, the instant close still goes through the switch. For "Two" itself the
    // queue is empty, and the panel is hidden after a single frame.
    manager().OnButton("close");
    Step();
    EXPECT_EQ(Panel(), "switchOut");
    Run(.5F);
    EXPECT_EQ(Message("SimpleText"), "Two");
    manager().OnButton("yes");
    Step();
    EXPECT_EQ(Panel(), "hidden");
    EXPECT_FALSE(manager().uiActive());
    // It stays hidden: the closed window does not come back.
    Run(.5F);
    EXPECT_EQ(Panel(), "hidden");
}

TEST_F(Popups, ABlockerHoldsBackTheNextWindowUntilTheLastBlockerLeaves) {
    // The address of this local identifies the blocker.
    const int wheel = 0;
    PopupManager::SetBlocker(&wheel, true);
    // Blocks are counted even for the same key: two calls with true need two with false, so the
    // first release below changes nothing.
    PopupManager::SetBlocker(&wheel, true);
    // No window is up, so the first is shown all the same.
    Show(PopupType::simpleText, "First");
    Show(PopupType::iconText, "Second");
    Run(.5F);
    manager().OnButton("yes");
    Run(.5F);
    EXPECT_EQ(Panel(), "hidden");
    EXPECT_FALSE(Showing("IconText"));

    PopupManager::SetBlocker(&wheel, false);
    Run(.5F);
    EXPECT_EQ(Panel(), "hidden");
    // The last release alone brings the waiting window in; no button is pressed for it.
    PopupManager::SetBlocker(&wheel, false);
    Run(.5F);
    EXPECT_EQ(Panel(), "visible");
    EXPECT_TRUE(Showing("IconText"));
    EXPECT_EQ(Message("IconText"), "Second");
}

// The old window's switch-off sets the shared flag to 0 and the new window's `Init` sets it to 1.
// It ends at 1 only if the switch-off comes first.
TEST_F(Popups, TheNewWindowsPreviewOutlivesTheOldWindowBeingSwitchedOff) {
    Show(PopupType::animalSpecialGuest, "");
    Show(PopupType::certificateInfo, "");
    Run(.5F);
    EXPECT_EQ(PreviewPopup::previewsRunning, 1);
    manager().OnButton("close");
    Run(.5F);
    EXPECT_TRUE(Showing("Certificate"));
    EXPECT_FALSE(Showing("Guest"));
    EXPECT_EQ(PreviewPopup::previewsRunning, 1);
}

TEST_F(Popups, AKindWithoutAWindowHoldsUpTheQueueUntilClosed) {
    const LogCapture log;
    Show(PopupType::rateMyApp, "Rate us", Answer());
    EXPECT_THAT(log.errors, ElementsAre("popup type rateMyApp not found!"));
    EXPECT_THAT(log.information, ElementsAre("Popup (FindPopup) - popup not found: rateMyApp"));
    // The flag is set by hand, and the store opens while the entry still waits. Together with the
    // back key this answers the entry exactly once.
    manager().popupActive = true;
    UIManager::OnShowStore.Raise();

    PopupManager::OnBack();
    EXPECT_THAT(answers, ElementsAre("undef"));
    // The entry has left the queue, so a further press finds nothing to answer and is logged.
    manager().OnButton("yes");
    EXPECT_THAT(log.errors.back(), "PopupManager.OnButton: no popup in list!");
}

TEST_F(Popups, TheSpecialGuestGoesOnToItsCertificate) {
    const LogCapture log;
    Build(R"(
        object guest
          object Window active=false
            PopupAnimalSpecialGuest type=animalSpecialGuest description=Description
            object Description
              Text "A special guest"
    )");
    // The reference is taken before the move, because the path "guest/Window" no longer leads to
    // the window once its parent has changed.
    auto& guest = *world.Find("guest/Window")->Get<PopupAnimalSpecialGuest>();
    world.Find("guest/Window")->SetParent(world.Find("Windows"));
    // The preview window of the same kind makes room, and a frame passes before the manager is
    // initialised again with the new window in its place.
    world.Find("Sheet/Guest")->Destroy();
    Step();
    manager().Init();
    Show(PopupType::animalSpecialGuest, "certificate_koala");
    EXPECT_THAT(log.errors, ElementsAre("PopupAnimalSpecialGuest: unknown store id \"certificate_koala \""));
    EXPECT_EQ(guest.storeID, "certificate_koala");
    EXPECT_EQ(guest.description->GetText(), "A special guest");

    Run(.5F);
    guest.ShowAnimal();
    // Stops the test here if the queue is empty, since `front` must not be called on an empty
    // container.
    ASSERT_EQ(manager().popupsToShow.size(), 1U);
    EXPECT_EQ(manager().popupsToShow.front().type, PopupType::certificateInfo);
    EXPECT_THAT(manager().popupsToShow.front().texts, ElementsAre("certificate_koala"));
    // The certificate carries the guest's store id, and it comes in without a press, as
    // `ShowAnimal` has also closed the guest's window.
    Run(.5F);
    EXPECT_TRUE(Showing("Certificate"));
    EXPECT_FALSE(guest.GetObject().IsActive());
}

TEST_F(Popups, APressSoundsTwice) {
    const AudioCapture output;
    // A static switch, so the last line turns it off again for the tests that follow.
    Options::playSounds = true;
    Build(R"(
        object sounds
          AudioSource
          SoundPlayer
            sounds
              - button audio/effects/button
    )");
    Show(PopupType::simpleText, "Hello");
    Step();
    manager().OnButton("yes");
    EXPECT_EQ(output.voices.size(), 2U);
    Options::playSounds = false;
}

TEST_F(Popups, TextsReplaceOnlyWhatTheyGive) {
    // The first text goes to the message and the second to the title.
    manager().Show(PopupType::iconText, {"", "Level up!"}, {}, PopupSwitchMode::std_, {});
    Step();
    EXPECT_EQ(Message("IconText"), "");
    EXPECT_EQ(world.Find("IconText/Title")->Require<Text>().GetText(), "Level up!");
    const Popup& window = world.Find("IconText")->Require<Popup>();
    EXPECT_TRUE(window.btnYes->IsInteractable());
    // The press disables the button at once, without waiting for a frame, so the window cannot be
    // answered twice while it leaves.
    manager().OnButton("yes");
    EXPECT_FALSE(window.btnYes->IsInteractable());
}

} // namespace
} // namespace vetora
