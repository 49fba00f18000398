/*
 * Follows the banner list from the server's text through the pictures to the cache and back at the
 * next start. Most tests script answers on the loopback server, call `Start` or `Restart`, run
 * frames until the module reports `upToDate`, and then compare the requests, the banner names, the
 * shown objects and the cache folder. Since `Restart` keeps the data folder, what one round cached
 * is where the next one begins, and a list has to carry a higher version to be taken. The last two
 * tests need no scene and check the address, language, name and cache text functions directly.
 */
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "store/crosspromo/BannerName.h"
#include "store/crosspromo/CrossPromoFixture.h"
#include "support/LogCapture.h"

#include <chrono>

namespace vetora::CrossPromotion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using State = CrossPromo::LoadingState;

class CrossPromoTest : public CrossPromoFixture {};

TEST_F(CrossPromoTest, ShowsTheServersBannersAsTheyArriveAndKeepsThemForTheNextStart) {
    const LogCapture log;
    std::vector<int> badge;
    const Trackable listener;
    CrossPromo::onNewBannerCountChanged.Join(&listener, [&](int count) { badge.push_back(count); });
    server.AnswerPath(listPath, 200, ServerList(7, games));
    ServePictures();
    Start();
    CrossPromo::Show(true);
    // No network step has run yet, so the request is still open however quick the server is.
    EXPECT_EQ(CrossPromo::state, State::loadingServerList);
    RunUntilUpToDate();

    // The list comes first, then one request for each picture in the list's order.
    EXPECT_THAT(Requested(), ElementsAre(listPath, PicturePath("pony_meadow", 1), PicturePath("paw_salon", 1),
                                         PicturePath("aqua_friends", 1)));
    EXPECT_THAT(BannerNames(), ElementsAre("pony_meadow.jpg", "paw_salon.jpg", "aqua_friends.jpg"));
    // The count is announced at 0 and then once at 3, not once for each picture.
    EXPECT_THAT(badge, ElementsAre(0, 3));
    EXPECT_EQ(CrossPromo::numNewBanner, 3);
    // The list was open while they came: each shows its picture at once, in the list's order.
    EXPECT_THAT(ShownNames(), ElementsAre("pony_meadow.jpg", "paw_salon.jpg", "aqua_friends.jpg"));
    for (const uiBanner& banner : List().banners) {
        ASSERT_TRUE(banner.loaded);
        EXPECT_EQ(banner.banner->imgBanner->GetTexture()->Width(), 640) << banner.name;
    }
    // These two bytes are the mark of little-endian UTF-16; `Cache` decodes the text behind them
    // for the next check.
    EXPECT_TRUE(files.Read(cacheFile)->starts_with("\xFF\xFE"));
    // The header keeps the list's version but has the language where the server's has an unused
    // field. Each banner line gains the picture's local name, with `.png` turned into `.jpg`.
    EXPECT_EQ(Cache(), "7|de\n"
                       "https://example.com/pony_meadow|" +
                           server.Url("/pictures/pony_meadow.png?1") +
                           "|pony_meadow.jpg|1\n"
                           "https://example.com/paw_salon|" +
                           server.Url("/pictures/paw_salon.png?1") +
                           "|paw_salon.jpg|1\n"
                           "https://example.com/aqua_friends|" +
                           server.Url("/pictures/aqua_friends.png?1") + "|aqua_friends.jpg|1\n");
    // The stored file's name starts with the picture's version: `?1` in the address gives
    // `1_paw_salon.jpg`.
    EXPECT_EQ(Picture::Decode(*files.Read("crosspromo/1_paw_salon.jpg")).Height(), 240);
    // This call changes state: `data` still holds the banners as new, while the next call already
    // gets them as seen. The `isNew` checks depend on that order.
    const std::vector<BannerData> data = CrossPromo::GetBannerData();
    ASSERT_EQ(data.size(), 3U);
    EXPECT_EQ(data[2].link, "https://example.com/aqua_friends");
    EXPECT_TRUE(data[2].isNew);
    EXPECT_EQ(data[2].sprite->GetTexture()->Width(), 640);
    EXPECT_FALSE(CrossPromo::GetBannerData()[2].isNew) << "handing them out marks them seen";

    // Next time the cache shows them before any answer, and none is new.
    server.IgnorePath(listPath);
    // No frame runs between the restart and the next check, so the banners can only come from the
    // cache.
    Restart();
    EXPECT_THAT(ShownNames(), ElementsAre("pony_meadow.jpg", "paw_salon.jpg", "aqua_friends.jpg"));
    EXPECT_EQ(CrossPromo::numNewBanner, 0);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(CrossPromoTest, ANewerListMovesRenewsAndDropsBanners) {
    FetchOurGames();

    // Aqua Friends goes first with a new picture, Pony Meadow is gone.
    std::string newer = ServerList(8, {"aqua_friends"}, 2) + ServerList(8, {"paw_salon"}).substr(7);
    ASSERT_TRUE(newer.starts_with("8|unused\r\n"));
    server.AnswerPath(listPath, 200, newer);
    server.AnswerPath(PicturePath("aqua_friends", 2), 200, pictures["aqua_friends"]);
    Restart();
    RunUntilUpToDate();

    // Paw Salon is still at picture version 1, which is cached, so only the picture of Aqua
    // Friends is requested again.
    EXPECT_THAT(Requested(), ElementsAre(listPath, PicturePath("aqua_friends", 2)));
    EXPECT_THAT(BannerNames(), ElementsAre("aqua_friends.jpg", "paw_salon.jpg"));
    EXPECT_THAT(ShownNames(), ElementsAre("aqua_friends.jpg", "paw_salon.jpg"));
    EXPECT_EQ(CrossPromo::numNewBanner, 0) << "a renewed picture is no new game";
    // Renewing removes the old `1_aqua_friends.jpg`, and dropping Pony Meadow removes its file
    // too.
    EXPECT_THAT(files.List("crosspromo"), ElementsAre("1_paw_salon.jpg", "2_aqua_friends.jpg", "crosspromo.sav"));
}

TEST_F(CrossPromoTest, WhatIsNoNewerListChangesNothingAndTheNextLanguageIsAsked) {
    const std::string cache = FetchOurGames();

    // The cache stands at version 7 and no row changes it, so each row meets the same starting
    // point. The last two carry a version 9 list that would be taken with status 200; there the
    // status alone turns it down.
    const std::vector<std::pair<int, std::string>> answers = {
        {200, ServerList(7, {"paw_salon"})}, // the same version
        {200, ServerList(6, {"paw_salon"})},
        {200, "<html><body>Bad gateway</body></html>\n2|a|b"},
        {200, ""},
        {200, "9|x"}, // no banner line
        {200, "nine|x\nhttps://a|https://b/c.png?1"},
        {404, ServerList(9, {"paw_salon"})}, // the file is missing
        {500, ServerList(9, {"paw_salon"})},
    };
    for (const auto& [status, answer] : answers) {
        SCOPED_TRACE(answer);
        const LogCapture log;
        server.AnswerPath(listPath, status, answer);
        server.AnswerPath(fallbackPath, 404);
        Restart();
        RunUntilUpToDate();
        // The German list brings nothing new, so English is asked; English has no further
        // fallback, and the search ends as `upToDate`. None of this counts as an error.
        EXPECT_THAT(Requested(), ElementsAre(listPath, fallbackPath));
        EXPECT_THAT(BannerNames(), ElementsAre("pony_meadow.jpg", "paw_salon.jpg", "aqua_friends.jpg"));
        EXPECT_EQ(ShownNames().size(), 3U);
        EXPECT_EQ(*files.Read(cacheFile), cache);
        EXPECT_THAT(log.errors, IsEmpty());
    }
}

TEST_F(CrossPromoTest, APictureThatFailsIsTriedTenTimesAndLeftOff) {
    // One byte over the limit, with a real picture in front, so that the size is what fails. The
    // fourth row goes one pixel over the longest side in the same way.
    std::string tooLarge = pictures["pony_meadow"];
    tooLarge.resize(CrossPromo::largestPicture + 1, '\0');
    const std::vector<std::pair<int, std::string>> failures = {
        {200, "GIF89a and nothing more"},
        {200, pictures["pony_meadow"].substr(0, 500)}, // cut short
        {200, tooLarge},
        {200, Picture(CrossPromo::longestPictureSide + 1, 8).EncodePng()},
        {404, ""},
    };
    // The number serves as list and picture version alike and rises each round; otherwise the list
    // would not be newer than the one cached the round before.
    int listVersion = 1;
    for (const auto& [status, answer] : failures) {
        // Only the start of the answer is traced, as some of these are long binary data.
        SCOPED_TRACE(answer.substr(0, 40));
        const LogCapture log;
        ServePictures(listVersion);
        // This has to come after `ServePictures`, which has just set a good answer for the same
        // path.
        server.AnswerPath(PicturePath("paw_salon", listVersion), status, answer);
        server.AnswerPath(listPath, 200, ServerList(listVersion, games, listVersion));
        Restart();
        RunUntilUpToDate();

        const std::vector<std::string> asked = Requested();
        EXPECT_EQ(std::ranges::count(asked, PicturePath("paw_salon", listVersion)), CrossPromo::mostPictureAttempts);
        EXPECT_EQ(log.errors.size(), static_cast<std::size_t>(CrossPromo::mostPictureAttempts));
        EXPECT_TRUE(log.errors.at(0).starts_with("CrossPromo: ")) << log.errors.at(0);
        // The banner keeps its place in the data and is only missing from the shown list. The
        // other two arrive as usual, and the cache moves on to the new version despite the
        // failure.
        EXPECT_THAT(BannerNames(), ElementsAre("pony_meadow.jpg", "paw_salon.jpg", "aqua_friends.jpg"));
        EXPECT_THAT(ShownNames(), ElementsAre("pony_meadow.jpg", "aqua_friends.jpg"));
        EXPECT_FALSE(files.Exists(fmt::format("crosspromo/{}_paw_salon.jpg", listVersion)));
        EXPECT_TRUE(Cache().starts_with(fmt::format("{}|de\n", listVersion)));
        ++listVersion;
    }
}

TEST_F(CrossPromoTest, AServerThatNeverAnswersHoldsUpNoFrame) {
    const std::string cache = FetchOurGames();

    server.IgnorePath(listPath);
    connectivity.SetOnline(false);
    Restart();
    // The condition never holds, so all 300 frames run.
    RunUntil([] { return false; }, 300);
    EXPECT_THAT(Requested(), IsEmpty()) << "offline";

    // There is no restart here: the module has to notice the connection by itself and send its
    // request.
    connectivity.SetOnline(true);
    using Clock = std::chrono::steady_clock;
    auto slowest = Clock::duration::zero();
    for (int frame = 0; frame < 300; ++frame) {
        // Real time is measured, as the virtual clock does not move by itself. `server.Step` stays
        // outside the measured span, so that the test server's own work is not counted as the
        // module's.
        const auto start = Clock::now();
        http.Step();
        Step();
        slowest = std::max(slowest, Clock::now() - start);
        server.Step();
    }
    EXPECT_THAT(Requested(), ElementsAre(listPath));
    EXPECT_EQ(CrossPromo::state, State::loadingServerList);
    EXPECT_LT(slowest, std::chrono::milliseconds(100));
    EXPECT_EQ(ShownNames().size(), 3U) << "the cached banners show meanwhile";
    EXPECT_EQ(*files.Read(cacheFile), cache);
}

TEST_F(CrossPromoTest, AListThatIsUpToDateIsAskedForAgainEveryFiveMinutes) {
    FetchOurGames();
    server.AnswerPath(fallbackPath, 404);
    const float counted = CrossPromo::instance->refreshCounter;
    Run(1);
    EXPECT_NEAR(CrossPromo::instance->refreshCounter, counted + 1, .05F);
    // The limit is 300 seconds. Nine more make 299, where nothing may be asked yet; another two
    // make 301 and start the request. `RunUntilUpToDate` then only has to move the network.
    CrossPromo::instance->refreshCounter = 290;
    Run(9);
    http.Step();
    server.Step();
    EXPECT_THAT(Requested(), IsEmpty());
    Run(2);
    RunUntilUpToDate();
    EXPECT_THAT(Requested(), ElementsAre(listPath, fallbackPath)) << "the same list, so the next language too";
}

TEST_F(CrossPromoTest, WithoutAnAddressNothingIsRequested) {
    // The address has to be emptied before `Start`. The server has a good list ready, so the empty
    // request log shows that none was asked for.
    settings.Set("crosspromo_url", "");
    server.AnswerWith(200, ServerList(7, games));
    Start();
    RunUntil([] { return false; }, 200);
    EXPECT_THAT(Requested(), IsEmpty());
    EXPECT_TRUE(CrossPromo::initialized);
    EXPECT_EQ(CrossPromo::state, State::upToDate);
    EXPECT_EQ(CrossPromo::GetListUrl("vetora", PlatformID::google, "de"), "");
}

TEST_F(CrossPromoTest, ANameThatCouldLeaveTheCacheFolderIsSkipped) {
    files.Write("victim", "kept");
    files.Write("crosspromo/1_x", "a picture");
    const std::string url = server.Url("/pictures/");
    // The first three names come from the end of the picture address, the other four from a third
    // field that gives the name outright. The string with `\x01` is split because the `b` after it
    // would be read as another hex digit.
    const std::vector<std::string> lines = {
        "https://a|" + url + "..\\..\\victim.png?1",
        "https://a|" + url + "?1",
        "https://a|" + url +
            "a\x01"
            "b.png?1",
        "https://a|" + url + "x|../../victim|1",
        "https://a|" + url + "x|sub/x|1",
        "https://a|" + url + "x||1",
        "https://a|" + url + "x|..|1",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const LogCapture log;
        // The frame count serves as a version that rises from round to round, since
        // `RunUntilUpToDate` runs at least 20 frames.
        server.AnswerPath(listPath, 200, fmt::format("{}|x\n{}\n", Time::FrameCount() + 1, line));
        Restart();
        RunUntilUpToDate();
        EXPECT_THAT(BannerNames(), IsEmpty());
        EXPECT_EQ(log.warnings.size(), 1U);
    }
    // Neither the list that named it nor the one that dropped it touched the file.
    EXPECT_EQ(files.Read("victim"), "kept");
    // The requests of all rounds are gathered here. No picture was asked for, and no fallback
    // language either, so each list was taken although its one banner was skipped.
    EXPECT_THAT(Requested(), testing::Each(listPath));
}

TEST(CrossPromoNamesTest, AddressesLanguagesAndNames) {
    // The name runs from the last slash to the last question mark, and the version follows it.
    // Only a lower-case `.png` becomes `.jpg`: `x.PNG?3` keeps its name, and `a?b/c?4` gives `c`
    // at version 4.
    const std::vector<std::tuple<std::string, std::string, std::int64_t>> addresses = {
        {"https://h/p/game.png?12", "game.jpg", 12},
        {"https://h/png/x.PNG?3", "x.PNG", 3},
        {"https://h/p/a?b/c?4", "c", 4},
    };
    for (const auto& [address, name, version] : addresses) {
        const auto found = NameFromAddress(address);
        ASSERT_TRUE(found) << address;
        EXPECT_EQ(found->name, name);
        EXPECT_EQ(found->version, version);
    }
    // In turn: no version, no slash, the question mark before the last slash, and a version that
    // is not a number.
    for (const char* address : {"https://h/p/game.png", "game.png?1", "https://h/p?1/game.png", "https://h/p.png?v1"})
        EXPECT_FALSE(NameFromAddress(address)) << address;

    const LogCapture log;
    // Region goes to language, language to English, and English to nothing. Only steps that find a
    // language are logged.
    EXPECT_EQ(CrossPromo::GetFallbackLanguage("pt-br"), "pt");
    EXPECT_EQ(CrossPromo::GetFallbackLanguage("pt"), "en");
    EXPECT_EQ(CrossPromo::GetFallbackLanguage("en"), std::nullopt);
    EXPECT_EQ(CrossPromo::GetFallbackLanguage(""), std::nullopt);
    EXPECT_THAT(log.information,
                ElementsAre("CrossPromo: GetFallbackLanguage(pt-br): pt", "CrossPromo: GetFallbackLanguage(pt): en"));

    CrossPromo::serverURL = "https://service/crosspromotions/";
    EXPECT_EQ(CrossPromo::GetListUrl("app", PlatformID::ios, "de"),
              "https://service/crosspromotions/app_de_apple_appstore.txt");
    EXPECT_EQ(CrossPromo::GetListUrl("app", PlatformID::windowsPhone, "en"),
              "https://service/crosspromotions/app_en_windows_phone.txt");
    EXPECT_EQ(CrossPromo::GetListUrl("app", PlatformID::undef, "en"), "");
    // The address is static and would otherwise stay set for tests that run later.
    CrossPromo::serverURL.clear();

    for (const char* name : {"a.png", "x y", "1_2"})
        EXPECT_TRUE(IsSafeBannerName(name)) << name;
    // A name that merely starts with two dots is refused as well, and so are control characters,
    // including `\x7f`.
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "..x", "a\nb", "a\x7f"})
        EXPECT_FALSE(IsSafeBannerName(name)) << name;
}

TEST(CrossPromoCacheTextTest, IsUtf16WithItsMark) {
    const std::string text = "1|de\nÄrzte 🐾|x\n";
    const std::string bytes = EncodeCacheText(text);
    // The length is given because the text contains zero bytes, at which a plain literal would
    // end. The literal is split since `1` would otherwise count as a hex digit of `\xFE`.
    EXPECT_EQ(bytes.substr(0, 6), std::string("\xFF\xFE"
                                              "1\0|\0",
                                              6));
    EXPECT_EQ(DecodeCacheText(bytes), text);
    EXPECT_EQ(DecodeCacheText(bytes.substr(2)), text) << "without the mark";
    // The bytes `3D D8` are 0xD83D, the first half of a surrogate pair. An `A` follows instead of
    // the second half, so the half becomes U+FFFD and the `A` survives.
    EXPECT_EQ(DecodeCacheText(std::string("\x3D\xD8"
                                          "A\0",
                                          4)),
              "\uFFFDA")
        << "a lone surrogate";
}

} // namespace
} // namespace vetora::CrossPromotion
