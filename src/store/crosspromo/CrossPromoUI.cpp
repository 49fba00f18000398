/*
 * Runs the list's screen: it keeps one cloned object for each banner whose picture is on disk, and
 * routes taps to links, the parental gate or the publisher's page. CrossPromo adds, moves and
 * removes banners by name. Textures are read when the list is shown and let go when Show hides it,
 * so the entries outlive their pictures. Visibility is driven through the animator's "show" and
 * "popup" flags.
 */
#include "store/crosspromo/CrossPromoUI.h"

#include "device/Files.h"
#include "device/Links.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "store/crosspromo/CrossPromo.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace vetora::CrossPromotion {
namespace {

std::shared_ptr<Texture> BlankTexture() {
    return std::make_shared<Texture>(Picture(2, 2));
}

/// Which banner to show is a look, not a rule of the game.
RandomStream& Looks() {
    static RandomStream stream(std::random_device{}());
    return stream;
}

} // namespace

void CrossPromoUI::Init(const Options& moduleOptions) {
    options = moduleOptions;
    // Destroys the clones of an earlier Init before the entries that point to them are cleared.
    for (const uiBanner& banner : banners)
        if (banner.obj)
            banner.obj->Destroy();
    banners.clear();
    if (bannerTemplate)
        bannerTemplate->SetActive(false);
    if (popup) {
        popup->Init(options);
        // The callback holds a plain pointer to this screen, so the popup must not call it once
        // the screen is gone.
        popup->onCloseButton = [this] { OnClosePopup(); };
    }
    if (textTitleBanner) {
        if (options.fontTitleBanner)
            textTitleBanner->SetFont(options.fontTitleBanner);
        textTitleBanner->SetText(options.textTitleBanner);
    }
    // Without an address for the publisher's page its button would lead nowhere.
    if (objBtnFacebook)
        objBtnFacebook->SetActive(!options.urlFacebookBrowser.empty());
}

bool CrossPromoUI::AddBanner(const std::string& name, const std::string& link, const std::string& path, int index) {
    // A missing picture is the usual case for a banner just listed; CrossPromo calls again after
    // the download.
    if (!device::Files::Get().Exists(path) || !bannerTemplate || !bannerGroup)
        return false;
    Object& obj = bannerTemplate->Clone(bannerGroup.Get());
    auto* banner = obj.Get<CrossPromoBanner>();
    if (banner)
        banner->link = link;
    obj.SetActive(true);
    obj.SetName(name);
    // Index 7 in a group of 3 children becomes 2, as the list's line numbers can exceed the places
    // there are.
    obj.SetSiblingIndex(std::clamp(index, 0, bannerGroup->ChildCount() - 1));
    // Entered as not loaded, so LoadBanner reads just this picture if the list is already open.
    banners.push_back({name, &obj, banner, path, link, false});
    if (IsShown())
        LoadBanner();
    return true;
}

void CrossPromoUI::SetIndex(const std::string& name, int index, const std::string& link) {
    const auto found = std::ranges::find(banners, name, &uiBanner::name);
    if (found == banners.end())
        return;
    // The link is kept twice: LoadSingleBanner reads the entry's, OnClick the component's. Both
    // have to change together.
    found->link = link;
    if (found->banner)
        found->banner->link = link;
    if (found->obj && bannerGroup)
        found->obj->SetSiblingIndex(std::clamp(index, 0, bannerGroup->ChildCount() - 1));
}

void CrossPromoUI::RemoveBanner(const std::string& name) {
    const auto found = std::ranges::find(banners, name, &uiBanner::name);
    if (found == banners.end())
        return;
    if (found->obj)
        found->obj->Destroy();
    banners.erase(found);
}

void CrossPromoUI::Show(bool show) {
    if (show)
        LoadBanner();
    else
        UnloadBanner();
    SetAnimatorBool("show", show);
}

// Closes one layer at a time, the gate before the list. False leaves the key to the caller.
bool CrossPromoUI::OnBackButton() {
    if (!IsShown())
        return false;
    if (IsPopupShown())
        OnClosePopup();
    else
        SetAnimatorBool("show", false);
    return true;
}

void CrossPromoUI::OnClosePopup() {
    // Ends a hold still in progress, so that the count cannot run out and open the link behind a
    // closed gate.
    if (popup)
        popup->OnUp();
    SetAnimatorBool("popup", false);
}

void CrossPromoUI::OnClick(Object* obj) {
    // The check for null keeps a missing object from matching a button that is not set.
    if (obj && obj == objBtnExit.Get()) {
        SetAnimatorBool("show", false);
    } else if (obj && obj == objBtnFacebook.Get()) {
        // An empty link makes the gate open the publisher's page once the hold is complete.
        if (options.parentalMode)
            OpenGate({});
        else
            CrossPromo::OnFacebook();
    } else if (const auto* banner = obj ? obj->Get<CrossPromoBanner>() : nullptr) {
        selectedLink = banner->link;
        if (options.parentalMode)
            OpenGate(selectedLink);
        else if (selectedLink.empty())
            CrossPromo::OnFacebook();
        else
            device::Links::Get().Open(selectedLink);
    }
    // Raised for any tap that arrives here, even if it matched nothing above.
    CrossPromo::onButtonClick.Raise();
}

void CrossPromoUI::OnButton(const std::string& id) {
    if (id == "exit")
        OnClick(objBtnExit.Get());
    else if (id == "facebook")
        OnClick(objBtnFacebook.Get());
    else
        Log::Error("CrossPromoUI - OnButton(): unknown button \"{}\"", id);
}

void CrossPromoUI::LoadBanner() {
    for (uiBanner& banner : banners) {
        if (banner.loaded)
            continue;
        std::shared_ptr<Texture> texture;
        LoadTexture(texture, banner.path);
        if (banner.banner && banner.banner->imgBanner)
            banner.banner->imgBanner->SetTexture(texture);
        // Set even when reading failed, so the blank texture stays and the file is not tried again
        // until UnloadBanner clears the mark.
        banner.loaded = true;
    }
}

void CrossPromoUI::UnloadBanner() {
    for (uiBanner& banner : banners) {
        if (banner.banner && banner.banner->imgBanner)
            banner.banner->imgBanner->SetSprite({});
        banner.loaded = false;
    }
}

// Link and name are set before the texture is read, so they are filled in even if the result is an
// error.
RetVal CrossPromoUI::LoadSingleBanner(std::shared_ptr<Texture>& texture, std::string& link, std::string& name) const {
    if (banners.empty())
        return RetVal::noBannersAvailable;
    const uiBanner& banner = banners[static_cast<std::size_t>(Looks().Range(0, static_cast<int>(banners.size())))];
    link = banner.link;
    name = banner.name;
    return LoadTexture(texture, banner.path);
}

RetVal CrossPromoUI::LoadTexture(std::shared_ptr<Texture>& texture, const std::string& path) {
    // Callers get a blank 2 by 2 texture on each failure below, never a null one.
    texture = BlankTexture();
    const auto& files = device::Files::Get();
    if (!files.Exists(path))
        return RetVal::fileNotFound;
    const std::optional<std::string> bytes = files.Read(path);
    if (!bytes || bytes->empty())
        return RetVal::loadTextureError;
    try {
        // The same limit on the sides as for storing applies again, since the file is decoded
        // anew.
        texture = Texture::FromEncoded(*bytes, CrossPromo::longestPictureSide);
        return RetVal::success;
    } catch (const std::runtime_error&) {
        return RetVal::createTextureFromFileError;
    }
}

// Leaves `sprite` untouched if the texture cannot be loaded, so the blank one never becomes a
// sprite.
RetVal CrossPromoUI::LoadSprite(Asset<Sprite>& sprite, const std::string& path) {
    std::shared_ptr<Texture> texture;
    if (const RetVal result = LoadTexture(texture, path); result != RetVal::success)
        return result;
    sprite = Sprite::FromTexture(texture);
    return sprite ? RetVal::success : RetVal::createSpriteError;
}

void CrossPromoUI::SetAnimatorBool(std::string_view name, bool value) const {
    if (animator)
        animator->SetBool(name, value);
}

void CrossPromoUI::OpenGate(const std::string& link) {
    // The link is set, and the count put back to zero, before the gate appears.
    if (popup)
        popup->SetLink(link);
    SetAnimatorBool("popup", true);
}

} // namespace vetora::CrossPromotion
