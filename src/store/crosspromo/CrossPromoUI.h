#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "store/crosspromo/CrossPromoBanner.h"
#include "store/crosspromo/CrossPromoPopup.h"
#include "store/crosspromo/Options.h"
#include "store/crosspromo/PlatformID.h"

#include <memory>
#include <string>
#include <vector>

namespace vetora {
class Texture;
}

namespace vetora::CrossPromotion {

/// A banner on the list.
struct uiBanner {
    /// The picture's file name; the key.
    std::string name;
    Ref<Object> obj;
    Ref<CrossPromoBanner> banner;
    /// The picture's file.
    std::string path;
    std::string link;
    /// Its picture is set.
    bool loaded = false;
};

/// The list of banners, in an animated panel with a title, the publisher's page and an exit. Its animator has the
/// bools "show", the list is open, and "popup", the parental gate is open.
class CrossPromoUI final : public Component {
public:
    Ref<Text> textTitleBanner;
    Ref<CrossPromoPopup> popup;
    Ref<Animator> animator;
    Ref<Object> objBtnFacebook;
    Ref<Object> objBtnExit;
    Ref<Object> bannerGroup;
    Ref<Object> bannerTemplate;

    VETORA_FIELDS(Component, textTitleBanner, popup, animator, objBtnFacebook, objBtnExit, bannerGroup, bannerTemplate)

public:
    /// In the order they were added.
    std::vector<uiBanner> banners;
    /// Of the banner tapped last.
    std::string selectedLink;
    Options options;

    void Init(const Options& moduleOptions);
    /// False if there is no such file.
    bool AddBanner(const std::string& name, const std::string& link, const std::string& path, int index);
    void SetIndex(const std::string& name, int index, const std::string& link);
    void RemoveBanner(const std::string& name);
    void Show(bool show);
    /// Closes the gate, else the list; whether the list was open.
    bool OnBackButton();
    void OnClosePopup();
    /// `obj` is the tapped button's object.
    void OnClick(Object* obj);
    /// For the buttons of the panel: "exit" or "facebook".
    void OnButton(const std::string& id);
    void LoadBanner();
    void UnloadBanner();
    RetVal LoadSingleBanner(std::shared_ptr<Texture>& texture, std::string& link, std::string& name) const;

    /// A damaged file leaves `texture` a blank 2 by 2.
    static RetVal LoadTexture(std::shared_ptr<Texture>& texture, const std::string& path);
    static RetVal LoadSprite(Asset<Sprite>& sprite, const std::string& path);

    bool IsShown() const { return animator && animator->GetBool("show"); }
    bool IsPopupShown() const { return animator && animator->GetBool("popup"); }

private:
    void SetAnimatorBool(std::string_view name, bool value) const;
    void OpenGate(const std::string& link);
};

} // namespace vetora::CrossPromotion
