/*
 * Starts a whole Device on a temporary folder and checks its services through their global Get()
 * calls. A Device must be alive while such a service is used, and its constructor decides what
 * they work with: the data folder, the virtual clock and the environment. Requests are not
 * answered inside the call that makes them; a test calls Step to let time pass and to have the
 * callbacks run.
 */
#include "device/Device.h"

#include "device/Analytics.h"
#include "device/Billing.h"
#include "device/Files.h"
#include "device/Links.h"
#include "device/Locale.h"
#include "device/Notifications.h"
#include "device/Permissions.h"
#include "device/Preferences.h"
#include "device/Review.h"
#include "device/Settings.h"
#include "device/VirtualClock.h"
#include "device/desktop/Journal.h"
#include "engine/base/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vetora::device {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DeviceTest : public testing::Test {
protected:
    // Stands before options, whose initialiser reads it: members are initialised in the order of
    // their declaration.
    TempFolder folder;
    DeviceOptions options{.dataFolder = folder / "data", .virtualTime = DateTime(2024, 3, 5), .isolated = true};
};

TEST_F(DeviceTest, HoldsItsFolderAloneAndSavesWhenItEnds) {
    {
        // The block ends the first Device before the second starts. That frees the folder and
        // writes the coins, with no explicit save in between.
        const Device first(options);
        Preferences::Get().SetInt("coins", 5);
        // The second Device has to fail in its constructor, while the first still holds the
        // folder.
        EXPECT_THAT([&] { Device{options}; }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    const Device second(options);
    EXPECT_EQ(Preferences::Get().GetInt("coins"), 5);
}

TEST_F(DeviceTest, AStepMovesTheVirtualClockAndAnswersRequests) {
    Device device(options);
    std::vector<Permissions::Answer> answers;
    Permissions::Get().Request({"camera"}, [&](const auto& given) { answers = given; });
    EXPECT_TRUE(answers.empty());
    device.GetVirtualClock().SetUtcOffset(TimeSpan::FromHours(-3));

    device.Step(2);
    EXPECT_THAT(answers, ElementsAre(Permissions::Answer::granted));
    EXPECT_EQ(Clock::Get().UtcNow(), DateTime(2024, 3, 5, 0, 0, 2));
    // Two seconds past midnight UTC, less three hours, is 21:00:02 on the day before, so the
    // offset has to carry into the date as well.
    EXPECT_EQ(Clock::Get().Now(), DateTime(2024, 3, 4, 21, 0, 2));
}

TEST_F(DeviceTest, ItsTestStoreAlwaysInitialisesInAStep) {
    // Counts the starts. It is declared before the device and so destroyed after it, which keeps
    // the listener alive for as long as the store may refer to it.
    struct Starts final : Billing::Listener {
        int count = 0;
        void OnInitialized(const std::vector<Billing::Product>&) override { ++count; }
        void OnInitializeFailed(Billing::InitializationFailureReason) override {}
        void ProcessPurchase(const Billing::Product&) override {}
        void OnPurchaseFailed(const Billing::Product&, Billing::PurchaseFailureReason) override {}
    } starts;
    LogCapture log;
    Device device(options);
    Billing::Get().Initialize({{"coins", "coins_sku", Billing::ProductType::consumable}}, starts);
    EXPECT_EQ(starts.count, 0);
    // A step of zero seconds is enough: the answer waits for a step, not for time to pass.
    device.Step(0);
    EXPECT_EQ(starts.count, 1);
}

TEST_F(DeviceTest, TheReviewFlowReportsSuccessInALaterFrame) {
    Device device(options);
    std::vector<std::string> steps;
    Review::Get().RequestReviewInfo([&](const Review::Answer& info) {
        steps.push_back(info.success ? "info" : "no info");
        // Launched from inside the first callback. Its answer must not come in the same step,
        // which is why one step gives "info" and a second one "reviewed".
        Review::Get().LaunchReviewFlow(info.detail, [&](const Review::Answer& result) {
            steps.push_back(result.success ? "reviewed" : "failed");
        });
    });
    EXPECT_THAT(steps, IsEmpty());
    device.Step(0);
    EXPECT_THAT(steps, ElementsAre("info"));
    device.Step(0);
    EXPECT_THAT(steps, ElementsAre("info", "reviewed"));
}

TEST_F(DeviceTest, FilesCannotLeaveTheDataFolder) {
    const Device device(options);
    const Files& files = Files::Get();
    // A leading slash means the data folder, not the root of the disk: the same file is read back
    // as photo/a.png.
    files.Write("/photo/a.png", "picture");
    EXPECT_EQ(files.Read("photo/a.png"), "picture");
    EXPECT_THAT(files.List("/photo/"), ElementsAre("a.png"));
    EXPECT_TRUE(files.IsInside("photo", "a.png"));
    EXPECT_FALSE(files.IsInside("photo", "../preferences"));

    // The neighbour's name begins with the name of the data folder, so merely comparing the
    // beginnings of the two paths would let it pass as inside.
    WriteFile(folder / "data-other/secret", "secret");
    std::filesystem::create_directory_symlink(folder / "data-other", folder / "data/link");
    // In turn: a climb to the neighbour, a symbolic link to it, the same link behind a folder that
    // does not exist, and two names for the data folder itself, which is no file to read or
    // replace.
    for (const char* name : {"../data-other/secret", "link/secret", "missing/../link/secret", "", "photo/.."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.Exists(name));
        EXPECT_FALSE(files.Read(name));
        EXPECT_FALSE(files.Delete(name));
        EXPECT_THROW(files.Write(name, "x"), std::runtime_error);
    }
    EXPECT_EQ(ReadFile(folder / "data-other/secret"), "secret");
    EXPECT_TRUE(files.Delete("photo/a.png"));
}

TEST_F(DeviceTest, OpensOnlyWebAndMailLinks) {
    LogCapture log;
    const Device device(options);
    // The scheme counts in capitals too.
    for (const char* address : {"https://example.org/?a=b", "HTTP://example.org", "mailto:vet@example.org"})
        EXPECT_TRUE(Links::Get().Open(address)) << address;
    // Besides other schemes, this refuses the empty address, one that a command could take for an
    // option, and addresses with a space or a line break in them.
    for (const char* address : {"", "file:///etc/passwd", "--help", "javascript:1", "https://a b", "http://a\nb"})
        EXPECT_FALSE(Links::Get().Open(address)) << address;
}

TEST_F(DeviceTest, TakesItsLocaleFromTheEnvironment) {
    setenv("LANG", "fr_FR.UTF-8", 1);
    unsetenv("LC_MESSAGES");
    // LC_ALL goes before LANG, and the encoding and the modifier are cut off: de_AT.UTF-8@euro
    // gives de_AT. The C locale names no language and becomes en_US. An empty LC_ALL counts as not
    // set, so LANG supplies fr_FR; LC_MESSAGES is removed above because it would come between the
    // two.
    for (const auto& [variable, name] : {std::pair{"de_AT.UTF-8@euro", "de_AT"}, {"C.UTF-8", "en_US"}, {"", "fr_FR"}}) {
        setenv("LC_ALL", variable, 1);
        const Device device(options);
        EXPECT_EQ(Locale::Get().Name(), name);
    }
}

TEST_F(DeviceTest, TheEnvironmentOverridesTheSettingsFileAndNoValueIsLogged) {
    LogCapture log;
    WriteFile(folder / "data/settings.txt", "# key = no\naddress = https://a/?b=c\r\nkey = file\nsecret\n");
    setenv("VETORA_KEY", "environment", 1);
    options.isolated = false;
    const Device device(options);
    EXPECT_EQ(Settings::Get().Value("address"), "https://a/?b=c");
    EXPECT_EQ(Settings::Get().Value("key"), "environment");
    // The warning gives the number of the line but not its text, since a malformed line may hold a
    // key.
    EXPECT_THAT(log.warnings, ElementsAre(AllOf(HasSubstr("line 4"), Not(HasSubstr("secret")))));
}

TEST_F(DeviceTest, StandInsWriteBoundedFiles) {
    const Device device(options);
    // A hundred events of 3000 bytes that are not valid UTF-8 hand over 300,000 bytes. The newest
    // event must be in the file and the file within its limit; older events may go.
    for (int i = 0; i < 100; ++i)
        Analytics::Get().Send("Tap", {{"n", std::to_string(i)}, {"noUtf8", std::string(3000, '\xff')}});
    const std::string events = Files::Get().Read("analytics.jsonl").value_or("");
    EXPECT_THAT(events, HasSubstr(R"("event":"Tap","details":{"n":"99")"));
    EXPECT_LE(events.size(), Journal::largestFile);

    Notifications::Get().Schedule({.title = "Gift"});
    EXPECT_THAT(Files::Get().Read("notifications.jsonl").value_or(""), HasSubstr("Gift"));
    Notifications::Get().CancelAll();
    EXPECT_FALSE(Files::Get().Exists("notifications.jsonl"));
}

} // namespace
} // namespace vetora::device
