/*
 * Shows at most one status icon, the most urgent, beside a marker for the current therapy.
 * SetValue records states and picks the icon from them; SetTherapy swaps the marker and reports to
 * SetValue. Two small animation helpers follow, one drawing a random state and one turning an
 * object steadily.
 */
#include "world/rooms/Indicator.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace vetora {

void Indicator::OnCreated() {
    Collect();
}

void Indicator::Collect() {
    // The other methods call this too, so they work before OnCreated. It must run only once,
    // because it hides whatever it collects.
    if (collected)
        return;
    collected = true;
    for (const IndicatorInfo& info : indicators) {
        if (IndexOf(info.type) >= icons.size() || !info.indicator)
            continue;
        Object*& icon = icons[IndexOf(info.type)];
        if (icon) {
            Log::Error("Indicator.OnCreated: Indicator already set: {}", NameOf(info.type));
            continue;
        }
        icon = info.indicator.Get();
        icon->SetActive(false);
    }
    for (TherapyIndicator* marker : GetObject().GetAllBelow<TherapyIndicator>(Search::all)) {
        if (IndexOf(marker->therapy) >= therapyIndicators.size())
            continue;
        Object*& slot = therapyIndicators[IndexOf(marker->therapy)];
        if (slot) {
            Log::Error("Indicator.OnCreated: TherapyIndicator already set: {}", NameOf(marker->therapy));
            continue;
        }
        slot = &marker->GetObject();
        slot->SetActive(false);
    }
}

IndicatorType Indicator::GetMostImportant() const {
    // The order of this list is the ranking: with thirst and hunger both set, thirst is returned.
    for (const IndicatorType type : {IndicatorType::therapy, IndicatorType::privateHelper, IndicatorType::thirst,
                                     IndicatorType::hunger, IndicatorType::dirty})
        if (indicatorStates[IndexOf(type)])
            return type;
    return IndicatorType::none;
}

void Indicator::SetValue(IndicatorType type, bool active, bool updateAll) {
    Collect();
    if (IndexOf(type) >= indicatorStates.size())
        return;
    indicatorStates[IndexOf(type)] = active;
    // Without updateAll the state is only stored, and the icons follow at the next call that has
    // it set.
    if (!updateAll)
        return;
    mostImportant = GetMostImportant();
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i])
            icons[i]->SetActive(static_cast<IndicatorType>(i) == mostImportant);
}

void Indicator::SetTherapy(TherapyType type) {
    Collect();
    if (type == activeTherapy)
        return;
    // The old marker is hidden first, while activeTherapy still names it.
    if (IndexOf(activeTherapy) < therapyIndicators.size() && therapyIndicators[IndexOf(activeTherapy)])
        therapyIndicators[IndexOf(activeTherapy)]->SetActive(false);
    const bool hasMarker = IndexOf(type) < therapyIndicators.size() && therapyIndicators[IndexOf(type)];
    activeTherapy = hasMarker ? type : TherapyType::undef;
    if (Object* marker = therapyIndicators[IndexOf(activeTherapy)])
        marker->SetActive(true);
    // Tests type, not activeTherapy, so a therapy without a marker of its own still raises the
    // therapy icon. Waiting does not.
    SetValue(IndicatorType::therapy, type != TherapyType::undef && type != TherapyType::wait, true);
}

void Indicator::Clear() {
    Collect();
    for (Object* marker : therapyIndicators)
        if (marker)
            marker->SetActive(false);
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i]) {
            icons[i]->SetActive(false);
            indicatorStates[i] = false;
        }
    // Forgetting the therapy keeps SetTherapy from taking the same one for a repeat and returning
    // early.
    activeTherapy = TherapyType::none;
    mostImportant = IndicatorType::none;
}

void RandomAnimationState::OnEnter(Animator& animator, const StateInfo& /*state*/) {
    animator.SetInt("rndState", Random::Range(0, AnimationCount));
}

void SimpleRotationAnimator::OnFrame() {
    // Scaling by the frame time makes the speed independent of the frame rate: 90 on an axis adds
    // 9 in a frame of 0.1. Multiplying on the right turns the object about its own axes.
    if (AnimObject)
        AnimObject->SetLocalRotation(AnimObject->LocalRotation() * FromEuler(Rotation * Time::Delta()));
}

} // namespace vetora
