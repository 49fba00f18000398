#pragma once

#include "app/Components.h"
#include "device/Connectivity.h"
#include "device/Files.h"
#include "device/Links.h"
#include "device/Locale.h"
#include "device/Settings.h"
#include "device/VirtualClock.h"
#include "device/desktop/CurlHttp.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/base/Files.h"
#include "engine/scene/Template.h"
#include "store/crosspromo/CacheText.h"
#include "store/crosspromo/CrossPromo.h"
#include "store/crosspromo/CrossPromoUI.h"
#include "store/crosspromo/CrossPromoWrapper.h"
#include "support/Folders.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "support/UiTest.h"

#include <fmt/core.h>

namespace vetora::CrossPromotion {

/// The game's banner list from its content, on a data folder of its own, against a list service on this machine that
/// serves our own banners: Pony Meadow, Paw Salon and Aqua Friends.
class CrossPromoFixture : public UiTest {
protected:
    static constexpr const char* listPath = "/crosspromotions/vetora_de_googleplay.txt";
    static constexpr const char* fallbackPath = "/crosspromotions/vetora_en_googleplay.txt";
    static constexpr const char* cacheFile = "crosspromo/crosspromo.sav";
    static inline const std::vector<std::string> games = {"pony_meadow", "paw_salon", "aqua_friends"};

    CrossPromoFixture() : UiTest(true) {
        RegisterAnimationComponents(registry);
        RegisterPlatformComponents(registry);
        RegisterCoreComponents(registry);
        RegisterStoreComponents(registry);
        DeclareComponentOrder(registry);
        Asset<Template>("loca/services")->Instantiate();
        settings.Set("crosspromo_url", server.Url("/crosspromotions/"));
        settings.Set("crosspromo_social_url", "https://example.com/our-page");
        for (const std::string& game : games)
            pictures[game] = ReadFile(BakedFolder() + "/store/crosspromo/banners/" + game + ".png");
    }

    /// The server's form of a list: each game's store page and its picture at `version`.
    std::string ServerList(int listVersion, const std::vector<std::string>& names, int version = 1) const {
        std::string text = fmt::format("{}|unused\r\n", listVersion);
        for (const std::string& name : names)
            text += fmt::format("https://example.com/{}|{}\r\n", name, server.Url(PicturePath(name, version)));
        return text;
    }
    static std::string PicturePath(const std::string& name, int version) {
        return fmt::format("/pictures/{}.png?{}", name, version);
    }
    void ServePictures(int version = 1) {
        for (const std::string& game : games)
            server.AnswerPath(PicturePath(game, version), 200, pictures[game]);
    }

    CrossPromo& Start(bool parental = true) {
        Object& object = Asset<Template>("store/crosspromo/crosspromo")->Instantiate();
        auto& wrapper = object.Require<CrossPromoWrapper>();
        wrapper.configs.at(0).parental = parental;
        wrapper.Init(&object.Require<CrossPromo>());
        return object.Require<CrossPromo>();
    }
    /// Our three games fetched and cached, with what was asked for forgotten. Answers the cache file.
    std::string FetchOurGames(bool parental = true) {
        server.AnswerPath(listPath, 200, ServerList(7, games));
        ServePictures();
        Start(parental);
        RunUntilUpToDate();
        Requested();
        return files.Read(cacheFile).value_or("");
    }
    void Restart(bool parental = true) {
        world.ClearScene();
        Asset<Template>("loca/services")->Instantiate();
        Start(parental);
    }
    CrossPromoUI& List() const { return *CrossPromo::instance->ui; }

    /// Frames with the network and the server at work, as many as `done` needs and a few more.
    void RunUntil(const std::function<bool()>& done, int most = 5000) {
        for (int frame = 0, spare = 20; frame < most && spare > 0; ++frame) {
            http.Step();
            server.Step();
            Step();
            spare -= done() ? 1 : 0;
        }
    }
    void RunUntilUpToDate() {
        RunUntil([] { return CrossPromo::state == CrossPromo::LoadingState::upToDate; });
    }
    /// The paths asked for since the last call.
    std::vector<std::string> Requested() {
        std::vector<std::string> paths;
        for (const auto& request : std::exchange(server.requests, {})) {
            const std::size_t start = request.head.find(' ') + 1;
            paths.push_back(request.head.substr(start, request.head.find(' ', start) - start));
        }
        return paths;
    }
    std::vector<std::string> BannerNames() const {
        std::vector<std::string> names;
        names.reserve(CrossPromo::banners.size());
        for (const BannerInfo& banner : CrossPromo::banners)
            names.push_back(banner.name);
        return names;
    }
    /// The banners on the list, from top to bottom.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const Object* child : List().bannerGroup->Children())
            if (child->IsActiveSelf())
                names.push_back(child->Name());
        return names;
    }
    std::string Cache() const { return DecodeCacheText(files.Read(cacheFile).value_or("")); }

    device::Locale locale{"de_DE"};
    device::Settings settings;
    device::VirtualClock clock{DateTime(2026, 5, 4, 10)};
    device::Connectivity connectivity;
    device::Links links;
    TempFolder folder;
    device::Files files{folder.Path()};
    LoopbackServer server;
    device::CurlHttp http;
    std::map<std::string, std::string> pictures;
};

} // namespace vetora::CrossPromotion
