#include "device/Device.h"
#include "device/Preferences.h"
#include "engine/base/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace vetora::device {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Files may grow no further than `bytes`, as on a disk that is full; the write that would go beyond fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int);
};

/// From here on, the process obeys the permissions of files even if it runs as root.
void ObeyPermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> capabilities{};
    syscall(SYS_capget, &header, capabilities.data());
    for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        capabilities.at(capability / 32).effective &= ~(1U << (capability % 32));
    syscall(SYS_capset, &header, capabilities.data());
}

class UnwritableFolderTest : public testing::Test {
protected:
    UnwritableFolderTest() {
        const Device device(options);
        Preferences::Get().SetString("save_data", "the stored clinic");
    }

    ~UnwritableFolderTest() override {
        // So that the folder can be cleared again by a user who is not root.
        chmod(options.dataFolder.c_str(), S_IRWXU);
    }

    std::string Stored() const { return ReadFile(options.dataFolder + "/preferences"); }

    TempFolder folder;
    DeviceOptions options{.dataFolder = folder / "data", .virtualTime = DateTime(2024, 3, 5), .isolated = true};
};

TEST_F(UnwritableFolderTest, AFullDiskKeepsTheStoredGameSaysWhyAndTheNextSaveTriesAgain) {
    const std::string before = Stored();
    {
        Device device(options);
        LogCapture log;
        const FileSizeLimit full(before.size() / 2);
        Preferences::Get().SetString("save_data", std::string(4096, 'x'));
        device.Flush();
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot write " + options.dataFolder + "/preferences")));
        EXPECT_EQ(Stored(), before);
        EXPECT_FALSE(std::filesystem::exists(options.dataFolder + "/preferences.tmp"));
    }
    const Device later(options);
    EXPECT_EQ(Preferences::Get().GetString("save_data"), std::string(4096, 'x'));
}

// Each case runs in a process of its own, which gives up the right to ignore permissions.
TEST_F(UnwritableFolderTest, AReadOnlyFolderRefusesTheStartOrTheSaveClearlyAndKeepsTheStoredGame) {
    const std::string before = Stored();
    const std::string lock = options.dataFolder + "/lock";

    EXPECT_EXIT(
        {
            ObeyPermissions();
            chmod(lock.c_str(), S_IRUSR);
            chmod(options.dataFolder.c_str(), S_IRUSR | S_IXUSR);
            try {
                const Device device(options);
            } catch (const std::runtime_error& error) {
                std::fprintf(stderr, "%s\n", error.what());
                std::exit(Stored() == before ? 0 : 1);
            }
            std::exit(2);
        },
        testing::ExitedWithCode(0), "The data folder .* cannot be used: Permission denied");

    // A lock that is left over from an earlier run lets the game start; then its saves fail.
    EXPECT_EXIT(
        {
            ObeyPermissions();
            chmod(lock.c_str(), S_IRUSR | S_IWUSR);
            chmod(options.dataFolder.c_str(), S_IRUSR | S_IXUSR);
            Device device(options);
            Preferences::Get().SetString("save_data", "half a clinic");
            const LogCapture log;
            device.Flush();
            for (const std::string& error : log.errors)
                std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(log.errors.size() == 1 && Stored() == before ? 0 : 1);
        },
        testing::ExitedWithCode(0), "cannot write .*/preferences.tmp: Permission denied");
}

} // namespace
} // namespace vetora::device
