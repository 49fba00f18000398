/*
 * Turns rewards into icons and runs each through its states. The Add methods split an amount into
 * icons, and Spawn clones a template for each and queues it in objects. OnFrame steps the waiting,
 * the flight and the removal, while the grow and shrink phases end when the animator reports
 * through OnAnimationDone. Each kind is paid at its own step, and the collected flag of the icon
 * keeps CollectAll and the normal course from paying twice.
 */
#include "ui/rewards/UIRewards.h"

#include "core/items/Inventory.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "platform/services/Options.h"
#include "ui/ingame/IngameUI.h"
#include "ui/rewards/RewardIcon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vetora {

namespace {

bool IsCurrency(FlyingObjectType type) {
    return type == FlyingObjectType::coin || type == FlyingObjectType::diamond;
}

/// Evenly over the disc of that radius.
Vec2 Scatter(float radius) {
    const float angle = Random::Range(0.F, 2 * pi);
    // The root makes the spread even: half of the area lies beyond 0.71 of the radius, and without
    // it the icons would crowd in the middle.
    const float distance = std::sqrt(Random::Value()) * radius;
    return {std::cos(angle) * distance, std::sin(angle) * distance};
}

// Relies on the order of the enum: a kind placed between these two counts as a status, which pays
// nothing.
bool IsStatus(FlyingObjectType type) {
    return type >= FlyingObjectType::foodQualityPlus && type <= FlyingObjectType::comfortPlus;
}

} // namespace

void UIRewards::CheckContent() const {
    const std::vector<RewardIcon*> templates = GetObject().GetAllBelow<RewardIcon>(Search::all);
    for (const FlyingObjectType type : EnumValues<FlyingObjectType>())
        if (type != FlyingObjectType::undef &&
            std::ranges::none_of(templates, [type](const RewardIcon* icon) { return icon->type == type; }))
            throw std::runtime_error("there is no icon for the reward " + NameOf(type));
}

void UIRewards::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
    audio = GetObject().Get<AudioSource>();
    for (RewardIcon* icon : GetObject().GetAllBelow<RewardIcon>(Search::all)) {
        // Stored by kind, so that Instantiate finds a template by its index; of two templates of
        // one kind the later one wins.
        prefabs.at(IndexOf(icon->type)) = icon;
        icon->InitPrefab();
    }
}

void UIRewards::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

void UIRewards::Init() {
    const Vec2 size = Screen::Size();
    // Icons divide by this diagonal to get their flight time, so it has to be set before rewards
    // are spawned.
    diagonal = std::sqrt(size.x * size.x + size.y * size.y);
    if (centerObj) {
        const Vec3 center = centerObj->Position();
        screenCenter = {center.x, center.y};
        centerObj->Destroy();
    }
    playCoinSound = playDiamondSound = playXPSound = false;
    UIGroup::Init();
}

void UIRewards::Add(FlyingObjectType type, int count) {
    if (count > 0)
        Add(type, count, screenCenter);
}

// Splits the amount so that the icons' values add up to exactly count. With the default values, 10
// coins become three icons of 3 and one of 1. 100 coins would need 33 icons, more than the 20
// allowed, so each carries 5 and 20 icons fly.
void UIRewards::Add(FlyingObjectType type, int count, Vec2 pos) {
    if (!instance || count < 1)
        return;
    int perIcon = 1;
    if (type == FlyingObjectType::coin)
        perIcon = instance->maxValuePerCoin;
    else if (type == FlyingObjectType::diamond)
        perIcon = instance->maxValuePerDiamond;
    else if (type == FlyingObjectType::xp)
        perIcon = instance->maxValuePerStar;
    perIcon = std::max(perIcon, 1);
    const int maxAtOnce = std::max(instance->maxAtOnce, 1);
    if (count / perIcon > maxAtOnce)
        perIcon = count / maxAtOnce;
    const int whole = count / perIcon;
    instance->Spawn(type, {}, {}, whole, perIcon, pos);
    if (const int rest = count - whole * perIcon; rest > 0)
        instance->Spawn(type, {}, {}, 1, rest, pos);
}

void UIRewards::Add(FlyingObjectType type, const std::string& id, const Asset<Sprite>& icon, int count, Vec2 pos) {
    if (instance && count > 0)
        instance->Spawn(type, id, icon, count, 1, pos);
}

void UIRewards::AddItem(ItemVariation item, int count, Vec2 pos) {
    if (count < 1)
        return;
    if (const Item* entry = Inventory::GetItem(item))
        Add(FlyingObjectType::item, entry->storeID, entry->icon, count, pos);
}

void UIRewards::AddStatus(FlyingObjectType type, Vec2 pos) {
    if (instance)
        instance->Spawn(type, {}, {}, 1, 1, pos);
}

void UIRewards::Spawn(FlyingObjectType type, const std::string& id, const Asset<Sprite>& icon, int count, int value,
                      Vec2 pos) {
    for (int i = 0; i < count; ++i) {
        RewardIcon* reward = Instantiate(type);
        if (!reward)
            return;
        // Asked before the new icon joins objects, so only the first of a burst arms the sound,
        // and only when no other of its kind is under way. Arrive plays it at the first landing
        // and disarms it.
        if (Options::playSounds && !OnTheWay(type)) {
            if (type == FlyingObjectType::diamond)
                playDiamondSound = true;
            else if (type == FlyingObjectType::xp)
                playXPSound = true;
            else if (type == FlyingObjectType::coin)
                playCoinSound = true;
        }
        // Icons start one after another: three added to an empty list get -0.1, -0.2 and -0.3
        // seconds. If the last icon is still waiting, a new burst queues up behind it, whatever
        // its kind.
        float counter = -timeBetweenItems;
        if (!objects.empty() && objects.back() && objects.back()->counter < 0)
            counter = objects.back()->counter - timeBetweenItems;
        const Vec2 start = pos + Scatter(randRadius);
        reward->Init(id, icon, value, start, GetTarget(type), &GetObject(), counter, waitEndUnlock);
        objects.emplace_back(reward);
    }
}

RewardIcon* UIRewards::Instantiate(FlyingObjectType type) {
    const auto index = IndexOf(type);
    RewardIcon* prefab = index < prefabs.size() ? prefabs.at(index).Get() : nullptr;
    if (!prefab) {
        Log::Error("UIRewards.Instantiate: prefab not found: {}", NameOf(type));
        return nullptr;
    }
    Object& clone = prefab->GetObject().Clone(&GetObject());
    return clone.Get<RewardIcon>();
}

Vec2 UIRewards::GetTarget(FlyingObjectType type) {
    switch (type) {
    case FlyingObjectType::coin: return IngameUI::targetCoins;
    case FlyingObjectType::xp: return IngameUI::targetXp;
    case FlyingObjectType::diamond: return IngameUI::targetDiamonds;
    // The other kinds do not fly, so their target is not used for movement.
    default: return {};
    }
}

bool UIRewards::OnTheWay(FlyingObjectType type) const {
    return std::ranges::any_of(objects, [type](const Ref<RewardIcon>& icon) {
        // An icon that has shrunk and waits to go has arrived too.
        return icon && icon->type == type && icon->state != RewardIcon::State::shrink &&
               icon->state != RewardIcon::State::waitEnd;
    });
}

void UIRewards::OnFrame() {
    // Backwards, because Step may erase the icon at this index; the ones still to be visited keep
    // their places.
    for (std::size_t index = objects.size(); index-- > 0;)
        if (RewardIcon* icon = objects[index].Get())
            Step(*icon, index);
    Poll();
}

void UIRewards::Step(RewardIcon& icon, std::size_t index) {
    using State = RewardIcon::State;
    // Growing and shrinking are not timed here; they last as long as their animations. The counter
    // therefore still stands at 0 when the flight begins.
    if (icon.state == State::wait || icon.state == State::fly || icon.state == State::waitEnd)
        icon.counter += Time::Delta();

    if (icon.state == State::wait && icon.counter >= 0) {
        icon.counter = 0;
        icon.state = State::grow;
        icon.SetTrigger("start");
        icon.SetBool("fly", true);
        if (icon.type == FlyingObjectType::item || icon.type == FlyingObjectType::decoItem) {
            icon.Collect(true);
            if (Options::playSounds)
                PlaySound(soundItem);
        } else if (IsStatus(icon.type)) {
            // A status only shows a change and has nothing to pay; the mark keeps its destruction
            // from logging an error.
            icon.collected = true;
        }
    } else if (icon.state == State::waitEnd && icon.counter > icon.waitEndDuration) {
        // Must come before Destroy, or the unlock would be lost and logged as not collected.
        if (icon.type == FlyingObjectType::unlock)
            icon.Collect(true);
        icon.GetObject().Destroy();
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
        // Raised after the erase, so that listeners already see isEmpty as true.
        if (objects.empty())
            onEmpty.Raise();
    } else if (icon.state == State::fly) {
        if (icon.counter <= icon.flyDuration) {
            const float t = icon.flyDuration > 0 ? icon.counter / icon.flyDuration : 1;
            // Mixes 80 percent of a quadratic start with 20 percent of even speed, so the icon
            // sets off slowly but does not stand still: halfway through the time, t = 0.5 gives
            // 0.25 + 0.25 * 0.2 = 0.3 of the path.
            icon.SetProgress(t * t + (t - t * t) * percentageLinearFlight);
        } else {
            Arrive(icon);
        }
    }
}

void UIRewards::Arrive(RewardIcon& icon) {
    icon.SetProgress(1);
    // Set before OnTheWay is asked below; otherwise the icon would count itself as still flying
    // and the last one would not save.
    icon.state = RewardIcon::State::shrink;
    icon.SetBool("fly", false);
    if (IsCurrency(icon.type)) {
        // Only the last of a burst saves.
        const bool save = !OnTheWay(FlyingObjectType::coin) && !OnTheWay(FlyingObjectType::diamond);
        // CollectAll may have paid this icon in mid-flight; then it lands without a sound.
        if (!icon.Collect(save))
            return;
        bool& due = icon.type == FlyingObjectType::coin ? playCoinSound : playDiamondSound;
        if (due) {
            PlaySound(icon.type == FlyingObjectType::coin ? soundCoin : soundDiamond);
            due = false;
        }
    } else if (icon.type == FlyingObjectType::xp) {
        if (icon.Collect(true) && playXPSound) {
            PlaySound(soundXP);
            playXPSound = false;
        }
    }
}

void UIRewards::PlaySound(const Asset<Sound>& sound) const {
    if (audio && sound)
        audio->PlayOneShot(sound);
}

void UIRewards::CollectAll(bool save) {
    if (!instance)
        return;
    for (const Ref<RewardIcon>& icon : instance->objects)
        if (icon)
            icon->Collect(save);
}

void UIRewards::OnAppQuit() {
    CollectAll(true);
}

// Moves the icon that owns this animator to its next state. A coin goes from grow to fly, and
// after Arrive has set shrink, the next report takes it to waitEnd. An item or a status has no
// flight and goes to waitEnd at once. The icon's own state decides, so the flag is not needed.
void UIRewards::OnAnimationDone(const Animator& animator, bool /*visible*/) {
    if (!instance)
        return;
    for (const Ref<RewardIcon>& icon : instance->objects)
        if (icon && icon->CheckAnimator(animator)) {
            icon->state = icon->HasFlyState() && icon->state != RewardIcon::State::shrink ? RewardIcon::State::fly
                                                                                          : RewardIcon::State::waitEnd;
            return;
        }
}

} // namespace vetora
