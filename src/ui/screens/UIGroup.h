#pragma once

#include "core/session/IGlobal.h"
#include "engine/animation/Animator.h"
#include "ui/screens/IAnimEventsListener.h"
#include "ui/screens/UIStateID.h"

#include <string>

namespace vetora {

/// A panel of the interface with its own show and hide animation. The state machine shows and hides it; its animator
/// reports back, with the bools "show" and "hide_instant" and the states "hidden", "visible" and "visible2".
class UIGroup : public IGlobal, public IAnimEventsListener {
public:
    static constexpr std::string_view stateHashHidden = "hidden";
    static constexpr std::string_view stateHashVisible = "visible";
    static constexpr std::string_view stateHashVisible2 = "visible2";

    /// The group's own animator when none is set.
    Ref<Animator> animator;
    /// The state that was current when the group was last shown from inactive.
    UIStateID prevState = UIStateID::undef;

    VETORA_FIELDS(IGlobal, animator)

public:
    /// The last show request.
    bool uiShow() const { return show; }
    /// From the show request of an inactive group until its hide has finished.
    bool uiActive() const { return active; }

    void Init() override;
    /// Plays the button sound; groups handle their own ids and call this.
    virtual void OnButton(const std::string& id);
    virtual void Reset() {}
    virtual void ResetAnimator();
    virtual void Show(bool show, UIStateID newState, UIStateID lastState, bool instant);
    void OnAnimEvent(UIAnimEventType type) override;
    virtual void OnAnimEvent(UIAnimEventType type, bool instant);

protected:
    void OnCreated() override;
    /// Catches the ends of animations that reported nothing. A group with its own frame calls it from there.
    void Poll();

    void SetActive(bool on) { active = on; }
    void SetAnimatorBool(std::string_view name, bool value) const;

private:
    void OnFrame() override { Poll(); }

    bool show = false;
    bool active = false;
};

} // namespace vetora
