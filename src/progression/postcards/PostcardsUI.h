#pragma once

#include "engine/base/DateTime.h"
#include "progression/postcards/Postcard.h"
#include "ui/screens/Switchable.h"
#include "ui/widgets/ScrollablePage.h"

#include <vector>

namespace vetora {

/// The postcard album: the postcards newest first, page by page. Tapping one whose coins wait collects them.
class PostcardsUI final : public Switchable {
public:
    static inline Ref<PostcardsUI> instance;

    Ref<ScrollablePage> scrollablePage;
    /// Shown in the place of the cards while the album has none.
    Ref<Object> objEmpty;
    /// The pager makes and fills the cells; a scene may still list some here, and nothing reads them.
    std::vector<Ref<Postcard>> postcards;

    VETORA_FIELDS(Switchable, scrollablePage, objEmpty, postcards)

public:
    /// Forgets the postcards whose pictures are gone, on hiding as well as on showing.
    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;
    void GetData(Object& cell, int index, bool visibleToUser, DateTime time) const;
    void OnPhotoClicked(Postcard& postcard) const;
    static void OnScroll();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace vetora
