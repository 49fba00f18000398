/*
 * Answers web requests from a folder: the path of the address, without host and query, names the
 * file. Send returns a response that is still open, and the next Step fills it in, with either a
 * body or an error.
 */
#include "device/desktop/FolderHttp.h"

#include "engine/base/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace vetora::device {
namespace {

TEST(FolderHttp, AnswersWithTheFileOfTheAddressesPathInALaterStep) {
    const TempFolder folder;
    WriteFile(folder / "served/lists/games_en.txt", "1|en\n");
    WriteFile(folder / "outside.txt", "secret");
    FolderHttp http(folder / "served");

    const auto found = http.Send({.url = "https://banners.test/lists/games_en.txt?version=3"});
    const auto missing = http.Send({.url = "http://banners.test/lists/games_fr.txt"});
    // From served/lists this climbs to outside.txt, which does exist, so the 404 shows a refusal
    // and not a missing file.
    const auto escaping = http.Send({.url = "http://banners.test/lists/../../outside.txt"});
    const auto otherScheme = http.Send({.url = "file:///etc/hostname"});
    // The file has 5 bytes. An answer over the limit is dropped whole, not cut to its first 2
    // bytes.
    const auto tooLarge = http.Send({.url = "http://banners.test/lists/games_en.txt", .largestAnswer = 2});
    EXPECT_FALSE(found->done);

    http.Step();
    EXPECT_TRUE(found->done);
    EXPECT_EQ(found->status, 200);
    EXPECT_EQ(found->body, "1|en\n");
    EXPECT_EQ(found->error, "");
    for (const auto& refused : {missing, escaping, otherScheme}) {
        EXPECT_TRUE(refused->done);
        EXPECT_EQ(refused->status, 404);
        EXPECT_EQ(refused->body, "");
        EXPECT_NE(refused->error, "");
    }
    EXPECT_TRUE(tooLarge->done);
    EXPECT_EQ(tooLarge->body, "");
    EXPECT_NE(tooLarge->error, "");
}

} // namespace
} // namespace vetora::device
