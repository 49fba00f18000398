/*
 * Runs the startup scene against a described device and scripted permission answers, and checks
 * which quality it picks, when it asks the player and when it goes on to the main scene. Opening
 * the template settles the quality at once, while the popup and the loading need frames. Whether a
 * popup appears depends on the platform, its version and the permissions listed in QualitySetter,
 * so a test sets these before it opens the template.
 */
#include "core/startup/QualitySetter.h"

#include "core/session/Game.h"
#include "device/Analytics.h"
#include "device/Description.h"
#include "device/Permissions.h"
#include "device/Preferences.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiComponents.h"
#include "support/SceneTest.h"

#include <set>

namespace vetora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;
using Answer = device::Permissions::Answer;

/// Answers each request with the answers that the test has set, when the test says so.
class AskedPermissions final : public device::Permissions {
public:
    bool IsGranted(std::string_view permission) const override { return granted.contains(std::string(permission)); }
    // Keeps the callback instead of calling it, so a test can look at the state between the
    // request and its answer.
    void Request(const std::vector<std::string>& permissions, Callback onAnswered) override {
        requested.push_back(permissions);
        pending = std::move(onAnswered);
    }
    void OpenAppSettings() override { settingsOpened = true; }

    // The callback is taken out of pending before it runs, so a new request made from inside it
    // would not be overwritten. The parameter type is spelled with Permissions:: because the plain
    // name means this method here.
    void Answer(const std::vector<Permissions::Answer>& answers) {
        if (auto callback = std::exchange(pending, {}))
            callback(answers);
    }

    std::set<std::string, std::less<>> granted;
    std::vector<std::vector<std::string>> requested;
    Callback pending;
    bool settingsOpened = false;
};

struct NoAnalytics final : device::Analytics {
    void Send(std::string_view /*name*/, const Parameters& /*parameters*/) override {}
};

class QualitySetterTest : public SceneTest {
protected:
    QualitySetterTest() {
        RegisterUiComponents(registry);
        registry.Add<QualitySetter>("QualitySetter");
        registry.AddAction("OnPopup", &QualitySetter::OnPopup);
        // The main scene holds a row of rooms besides Clinic, so loading takes several steps and
        // the bar can show values between 0 and 1.
        AddContent(R"(
            scene main
              object Clinic
              each i from=1 to=11
                object Room$i
            object startup
              Canvas
              QualitySetter progressBar=Bar objRequest=Popup activityIndicator=Busy mainScene=main
              object Bar
                Rect
                Slider
              object Busy active=false
              object Popup
        )");
        // Well above the limit of 2000 for high, so a lower level in a test comes from the stored
        // preference.
        description.memoryMegabytes = 4000;
    }

    // The startup objects come from a template, so a test can open them again after clearing the
    // scene.
    QualitySetter& Open() { return resources.Load<Template>("startup")->Instantiate().Require<QualitySetter>(); }
    /// Frames with the loader stepped between them, as the engine does.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            loader.Step();
        }
    }
    bool PopupShown() const { return world.Find("startup/Popup")->IsActive(); }
    // Clinic belongs to the main scene alone, so finding it means that the scene has been loaded.
    bool Loaded() const { return world.Find("Clinic") != nullptr; }

    device::Description description;
    device::Preferences preferences;
    AskedPermissions permissions;
    NoAnalytics analytics;
    SceneLoader loader;
    QualitySetter* setter = nullptr;
};

TEST_F(QualitySetterTest, TheFirstStartJudgesByMemoryAndLaterStartsByTheStoredChoice) {
    const QualitySetter& rules = Open();
    // The limits belong to the upper level: 999 is low and 1000 medium, 1999 is medium and 2000
    // high.
    EXPECT_EQ(rules.ByMemory(999), QualityLevel::low);
    EXPECT_EQ(rules.ByMemory(1000), QualityLevel::medium);
    EXPECT_EQ(rules.ByMemory(1999), QualityLevel::medium);
    EXPECT_EQ(rules.ByMemory(2000), QualityLevel::high);
    // The judged level has been stored without a single frame, so the next start finds it as a
    // choice.
    EXPECT_EQ(preferences.GetString("quality"), "high");
}

TEST_F(QualitySetterTest, AStoredQualityWinsOverMemory) {
    // The memory of 4000 would give high each time, so medium and low must come from the
    // preference. A text that names no level counts as low.
    for (const auto& [stored, expected] :
         std::vector<std::pair<std::string, QualityLevel>>{{"medium", QualityLevel::medium},
                                                           {"low", QualityLevel::low},
                                                           {"garbage", QualityLevel::low},
                                                           {"high", QualityLevel::high}}) {
        preferences.SetString("quality", stored);
        world.ClearScene();
        Open();
        EXPECT_EQ(Game::quality, expected) << stored;
    }
}

TEST_F(QualitySetterTest, ItLoadsTheMainSceneBehindTheBarAndAsksForNotificationsOnce) {
    const auto& bar = Open().GetObject().Find("Bar")->Require<Slider>();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Application::TargetFrameRate(), 20) << "every third refresh while the scene is built";
    std::vector<float> progress;
    // The limit of 30 frames ends the loop if loading never finishes. The bar is part of the
    // startup objects, so it is read only while the main scene is not there yet.
    for (int frame = 0; frame < 30 && !Loaded(); ++frame) {
        Frames(1);
        if (!Loaded())
            progress.push_back(bar.Value());
    }
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.front(), 0);
    // The values must not jump from 0 straight to 1; at least one lies between them.
    EXPECT_THAT(progress, Contains(AllOf(Gt(0.F), Lt(1.F))));
    // This request comes without a popup. The second start below adds none, so the size stays 1.
    EXPECT_THAT(permissions.requested, ElementsAre(ElementsAre("android.permission.POST_NOTIFICATIONS")));
    EXPECT_EQ(preferences.GetInt("pushNotifications"), 1);
    EXPECT_EQ(preferences.GetInt("savegame15"), 1);

    world.ClearScene();
    Open();
    Frames(30);
    EXPECT_EQ(permissions.requested.size(), 1U);
}

TEST_F(QualitySetterTest, NewerAndroidsAndDesktopsAskNothingAtStart) {
    QualitySetter::permissions = {"android.permission.CAMERA"};
    description.platform = device::RuntimePlatform::android;
    // Version 33 is the first that is not asked: PermissionTest uses the same platform with 32 and
    // gets the popup.
    description.androidVersion = 33;
    Open();
    Frames(1);
    EXPECT_FALSE(PopupShown());
    Frames(20);
    EXPECT_TRUE(Loaded());
}

TEST_F(QualitySetterTest, ADevelopmentRunShowsThePopupEvenWithNothingToAsk) {
    const Application development(true);
    auto& shown = Open();
    Frames(1);
    EXPECT_TRUE(PopupShown());
    // With an empty list, agreeing sends no request, so no answer has to arrive before the popup
    // closes and loading goes on.
    shown.OnPopup(true);
    EXPECT_THAT(permissions.requested, IsEmpty());
    EXPECT_FALSE(PopupShown());
    Frames(20);
    EXPECT_TRUE(Loaded());
}

class PermissionTest : public QualitySetterTest {
protected:
    // One of the two permissions is already granted, so a single missing one is enough for the
    // popup. The lists and the device are set before Open, and the frame after it brings the popup
    // up.
    PermissionTest() {
        QualitySetter::permissions = {"android.permission.CAMERA", "android.permission.RECORD_AUDIO"};
        permissions.granted = {"android.permission.RECORD_AUDIO"};
        description.platform = device::RuntimePlatform::android;
        description.androidVersion = 32;
        setter = &Open();
        Frames(1);
    }
};

TEST_F(PermissionTest, AnOlderAndroidIsAskedForWhatIsMissingAndARefusalIsExplained) {
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(setter->popupMode(), PermissionRequestMode::request);
    // The first no does not quit but turns the popup into the warning.
    setter->OnPopup(false);
    EXPECT_EQ(setter->popupMode(), PermissionRequestMode::warning);

    setter->OnPopup(true);
    // The request names both permissions, including the one already granted, so the answers below
    // need two entries in the same order.
    EXPECT_THAT(permissions.requested,
                ElementsAre(ElementsAre("android.permission.CAMERA", "android.permission.RECORD_AUDIO")));
    // A plain refusal leads back to the warning and can be asked again; the same refusal for good
    // would quit.
    permissions.Answer({Answer::denied, Answer::granted});
    EXPECT_EQ(setter->popupMode(), PermissionRequestMode::warning);
    EXPECT_FALSE(Application::IsQuitRequested());

    setter->OnPopup(true);
    permissions.Answer({Answer::granted, Answer::granted});
    EXPECT_EQ(setter->popupMode(), PermissionRequestMode::off);
    EXPECT_FALSE(PopupShown());
    Frames(20);
    EXPECT_TRUE(Loaded());
}

// The first no leads from the request to the warning, and the second one, given there, quits. The
// settings stay closed because the player was not refused for good by the system.
TEST_F(PermissionTest, ASecondNoQuits) {
    setter->OnPopup(false);
    setter->OnPopup(false);
    EXPECT_TRUE(Application::IsQuitRequested());
    world.Quit();
    EXPECT_FALSE(permissions.settingsOpened);
}

TEST_F(PermissionTest, ARefusalForGoodQuitsAndOpensTheSettings) {
    setter->OnPopup(true);
    permissions.Answer({Answer::deniedForGood, Answer::granted});
    EXPECT_TRUE(Application::IsQuitRequested());
    // The settings are not opened with the answer but when the application really quits, so the
    // check is made before and after Quit.
    EXPECT_FALSE(permissions.settingsOpened);
    world.Quit();
    EXPECT_TRUE(permissions.settingsOpened);
}

} // namespace
} // namespace vetora
