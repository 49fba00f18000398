/*
 * Opens the options window through the popup manager, taps it with a simulated finger and checks
 * what follows in the option statics, the stored preferences, the opened links and the voices
 * played. The constructor builds texts, sounds and popups and initialises the manager and the
 * options; the destructor puts the statics back. A test calls `Open` before it taps, and after a
 * close it lets half a second pass before opening again. Tapping and calling the window's handlers
 * directly are both used, the latter where a control is hidden or not wired up.
 */
#include "app/Components.h"
#include "core/session/Game.h"
#include "device/Links.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "engine/audio/Sound.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Template.h"
#include "engine/ui/Slider.h"
#include "platform/loca/LocaManager.h"
#include "platform/services/Options.h"
#include "support/AnalyticsCapture.h"
#include "support/AudioCapture.h"
#include "support/Finger.h"
#include "support/SceneTest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupOptions.h"

namespace vetora {
namespace {

using testing::IsEmpty;

/// The game's real options window in its popups, with its texts and sounds, the stored preferences, the settings and
/// a desktop that opens links.
class OptionsWindow : public SceneTest {
protected:
    // The members declared below are constructed before this body runs, so the preferences, the
    // settings and the audio output are in place when the sounds are built and `Options::Init` is
    // called.
    OptionsWindow() : SceneTest(true) {
        RegisterAllComponents(registry);
        Asset<Template>("loca/services")->Instantiate();
        Build("object Sounds\n  instance audio/players Players");
        Build(R"(
            import ui/popups/options
            object ui
              instance ui/popups/popups Popups
                patch Windows
                  optionsWindow
        )");
        PopupManager::instance->Init();
        Options::Init();
        Step();
    }

    // These values are static and would otherwise reach the next test.
    ~OptionsWindow() override {
        Options::playSounds = false;
        Options::playMusic = false;
        Game::quality = QualityLevel::undef;
    }

    // The half second lets the window come in before anything on it is tapped.
    void Open() {
        PopupManager::instance->Show(PopupType::options, {""}, {}, PopupSwitchMode::std_, {});
        Run(.5F);
    }
    void Tap(std::string_view path) { finger.Tap(*world.Find("OptionsWindow/" + std::string(path))); }
    bool Shows(std::string_view path) const { return world.Find("OptionsWindow/" + std::string(path))->IsActive(); }
    PopupOptions& Window() const { return world.Find("OptionsWindow")->Require<PopupOptions>(); }
    Slider& Quality() const { return *Window().qualitySlider; }

    /// How many clicks were heard since the last call.
    int Clicks() {
        // `heard` moves past other sounds as well, so a voice is looked at once and a later call
        // starts with the new ones. Sounds are compared by identity with the button's asset.
        int clicks = 0;
        for (; heard < output.voices.size(); ++heard)
            clicks += output.voices[heard].sound == Asset<Sound>("audio/effects/button").Share() ? 1 : 0;
        return clicks;
    }

    device::Preferences preferences;
    device::Settings settings;
    device::Links links;
    AnalyticsCapture analytics;
    AudioCapture output;
    // Index of the first voice that `Clicks` has not looked at yet.
    std::size_t heard = 0;
    Input input;
    PointerSystem pointerSystem;
    Finger finger;
};

TEST_F(OptionsWindow, TheSwitchesKeepMusicAndSoundsInThePreferencesAndAClickIsHeardOnlyWithSounds) {
    Open();
    EXPECT_TRUE(Shows("Switches/Music/Switch/On"));
    EXPECT_FALSE(Shows("Switches/Music/Switch/Off"));
    // "On" is the part shown while the switch is on, so tapping it switches off, and "Off" then
    // takes its place.
    Tap("Switches/Music/Switch/On");
    EXPECT_FALSE(Options::playMusic);
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // the check.
    EXPECT_EQ(preferences.GetInt("playMusic", 1), 0);
    EXPECT_TRUE(Shows("Switches/Music/Switch/Off"));
    EXPECT_EQ(Clicks(), 1);

    Tap("Switches/Sound/Switch/On");
    EXPECT_FALSE(Options::playSounds);
    EXPECT_EQ(preferences.GetInt("playSounds", 1), 0);
    EXPECT_EQ(Clicks(), 0) << "the sound is off before its click";
    // Here the setting changes before the click as well, so switching the sounds on is heard.
    Tap("Switches/Sound/Switch/Off");
    EXPECT_TRUE(Options::playSounds);
    EXPECT_EQ(Clicks(), 1);
    Tap("Switches/Music/Switch/Off");
    EXPECT_TRUE(Options::playMusic);
    EXPECT_EQ(preferences.GetInt("playMusic", 0), 1);
}

TEST_F(OptionsWindow, TheCreditsAreAPageOfTheirOwnAndTheWindowOpensOnItsButtonsAgain) {
    Open();
    EXPECT_TRUE(Shows("Buttons"));
    EXPECT_FALSE(Shows("Credits"));
    Tap("Links/Credits");
    EXPECT_TRUE(Shows("Credits"));
    EXPECT_FALSE(Shows("Buttons"));
    Tap("Credits/Back");
    EXPECT_TRUE(Shows("Buttons"));
    Tap("Links/Credits");
    // Closes the window while the credits are showing, so the next `Open` has a page to reset.
    PopupManager::instance->OnButton("close");
    Run(.5F);
    Open();
    EXPECT_TRUE(Shows("Buttons"));
    EXPECT_FALSE(Shows("Credits"));
}

TEST_F(OptionsWindow, TheSliderSetsThePictureByItsWholePartAndShowsTheQualityInUse) {
    struct Case {
        float value;
        QualityLevel level;
        const char* stored;
    };
    // A slider that does not snap, for the rule holds for any value it might give.
    Object& loose = Build(R"(
        object Loose
          PopupOptions qualitySlider=Slider
          object Slider
            Slider max=2
    )");
    auto& options = loose.Require<PopupOptions>();
    // The fraction is dropped, not rounded: 1.9 gives medium, not high. Neighbouring cases differ
    // in level, so a value left over from the case before would be noticed. The last case leaves
    // medium, which the check on the graphics after the loop relies on.
    for (const Case& c : {Case{2, QualityLevel::high, "high"}, Case{1.9F, QualityLevel::medium, "medium"},
                          Case{0, QualityLevel::low, "low"}, Case{1, QualityLevel::medium, "medium"}}) {
        options.qualitySlider->SetValue(c.value);
        // The handler is called by hand, as nothing in this small window ties the slider to it.
        options.OnQualitySlider();
        EXPECT_EQ(Game::quality, c.level) << c.value;
        EXPECT_EQ(preferences.GetString("quality"), c.stored) << c.value;
    }
    EXPECT_EQ(Graphics::Quality(), GraphicsQuality::medium);

    Open();
    // A quality that is still undefined is shown at the left end, like low.
    for (const auto& [level, shown] : {std::pair{QualityLevel::high, 2.F}, std::pair{QualityLevel::undef, 0.F},
                                       std::pair{QualityLevel::medium, 1.F}}) {
        Game::quality = level;
        Window().UpdateButtons();
        EXPECT_EQ(Quality().Value(), shown);
    }
    // By finger: the knob dragged to the right end is the best picture.
    Game::quality = QualityLevel::low;
    // Brings the knob to the left end first, so that the drag crosses the whole range.
    Window().UpdateButtons();
    finger.Drag(*Quality().GetObject().Find("Handle"), *world.Find("OptionsWindow/Quality/Marks/High"));
    EXPECT_EQ(Game::quality, QualityLevel::high);
}

TEST_F(OptionsWindow, WritingAndThePrivacyPageAreOfferedOnlyWhereTheirAddressesAreSet) {
    Open();
    EXPECT_FALSE(Shows("Links/Contact"));
    EXPECT_FALSE(Shows("Links/Policy"));
    // The buttons are hidden and cannot be tapped, so the handler is called directly: it too must
    // open nothing without an address.
    Window().OnClick("contact");
    Window().OnClick("policy");
    EXPECT_THAT(links.LastOpened(), IsEmpty());
    PopupManager::instance->OnButton("close");
    Run(.5F);

    // Set while the window is closed; the next opening picks the addresses up and shows the links.
    settings.Set(PopupOptions::supportAddressKey, "help@example.org");
    settings.Set(PopupOptions::policyAddressKey, "https://example.org/privacy");
    settings.Set(PopupOptions::policyAddressGermanKey, "https://example.org/datenschutz");
    Open();
    Tap("Links/Contact");
    EXPECT_EQ(links.LastOpened(), "mailto:help@example.org");
    Tap("Links/Policy");
    EXPECT_EQ(links.LastOpened(), "https://example.org/privacy");
    // The page is chosen at the moment of the tap, so the open window follows a change of
    // language.
    LocaManager::SetLocale("de");
    Tap("Links/Policy");
    EXPECT_EQ(links.LastOpened(), "https://example.org/datenschutz");
    // The language is set through a static call and would last beyond this test.
    LocaManager::SetLocale("en");
}

} // namespace
} // namespace vetora
