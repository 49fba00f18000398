/*
 * Runs the wheel as a state machine fed by pointer, button, video and frame callbacks. Init lays
 * out the lights and segment records and enters start; a press leads to hold, dragging sets
 * rotation and speed, and a release leads to rotate. OnFrame then slows the wheel until a segment
 * lies under the pointer, which fixes the win and enters collect. OnCollect pays it and goes on to
 * retry or close. The pointer, collect and retry handlers test the state first, so input in
 * another state is ignored. Show, OnBack and SetSound act through instance, which Init sets, so
 * they do nothing before it.
 */
#include "progression/wheel/WheelOfFortune.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "platform/analytics/EventTracker.h"
#include "platform/services/OnlineTester.h"
#include "store/ads/AdManager.h"

#include <algorithm>
#include <cmath>

namespace vetora {

namespace {

constexpr float fullTurn = 360;

} // namespace

std::vector<WheelOfFortune::RewardPoolItem> WheelOfFortune::RewardPool::GetItems(int num) const {
    if (num <= 0)
        return {};
    if (static_cast<std::size_t>(num) >= entries.size())
        return entries;
    // Drawing without replacement: a picked entry leaves the copy, so asking for 2 of 5 draws
    // first from five and then from the remaining four.
    std::vector<RewardPoolItem> left = entries;
    std::vector<RewardPoolItem> picked;
    for (int i = 0; i < num; ++i) {
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(left.size())));
        picked.push_back(left[index]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return picked;
}

void WheelOfFortune::OnCreated() {
    // The templates are scene objects beside which their clones are placed, so they are hidden
    // here, and the code that makes a clone switches it on.
    for (Object* prefab : {prefabEntry ? &prefabEntry->GetObject() : nullptr, prefabLight1.Get(), prefabLight2.Get(),
                           prefabReward ? &prefabReward->GetObject() : nullptr})
        if (prefab)
            prefab->SetActive(false);
}

void WheelOfFortune::OnDestroyed() {
    // A second wheel, whose Init returned false, may be destroyed too and must not take the
    // working one's registration with it.
    if (instance == this)
        instance = nullptr;
}

bool WheelOfFortune::Init(bool withSounds) {
    if (instance)
        return false;
    instance = this;
    GetObject().SetActive(true);
    rewardIndex = -1;

    for (int i = 0; i < numLights && prefabLight1; ++i) {
        // Odd places take the second light when there is one. With 24 lights they stand 15 degrees
        // apart.
        const Ref<Object>& prefab = i % 2 == 1 && prefabLight2 ? prefabLight2 : prefabLight1;
        Object& light = prefab->Clone(prefabLight1->Parent());
        light.SetName(std::to_string(i));
        light.SetLocalEuler({0, 0, static_cast<float>(i) * fullTurn / static_cast<float>(numLights)});
        light.SetActive(true);
        lights.emplace_back(&light);
    }

    wheelCenter = Vec2(rectTransWheel ? rectTransWheel->Position() : GetObject().Position());
    entryData.clear();
    if (!rewards.empty()) {
        const auto n = static_cast<int>(rewards.size());
        const float width = fullTurn / static_cast<float>(n);
        const float half = width / 2 - spacingAngle / 2;
        // One record more than there are segments, because the first segment lies across zero and
        // needs a range at both ends of the turn. With 8 segments and a spacing of 2, width is 45
        // and half is 21.5: record 0 covers 0 to 21.5, record 1 covers 23.5 to 66.5, and record 8
        // covers 338.5 to 360 with the reward of segment 0.
        for (int i = 0; i <= n; ++i) {
            EntryData data;
            data.rotStart = std::max(0.F, static_cast<float>(i) * width - half);
            data.rotEnd = std::min(fullTurn, static_cast<float>(i) * width + half);
            data.reward = rewards[static_cast<std::size_t>(i % n)];
            if (i == n) {
                data.entry = entryData.front().entry;
            } else if (prefabEntry) {
                Object& visual = prefabEntry->GetObject().Clone(prefabEntry->GetObject().Parent());
                visual.SetName(std::to_string(i));
                visual.SetActive(true);
                data.entry = visual.Get<WheelOfFortuneEntry>();
                // The visual is turned the opposite way, so that a wheel rotation of i * width,
                // the middle of this record's range, cancels it.
                data.entry->Init(-static_cast<float>(i) * width, data.reward.icon);
            }
            entryData.push_back(std::move(data));
        }
    }

    sounds = withSounds;
    // Zero switches the ticks off without a division by zero: CheckTicks then gets division 0 at
    // any angle.
    invClickAngle = clickAngle > 0 ? 1 / clickAngle : 0;
    audioSource = GetObject().GetBelow<AudioSource>();
    SwitchState(State::start);
    return true;
}

void WheelOfFortune::Show() {
    if (!instance)
        return;
    WheelOfFortune& wheel = *instance;
    if (!wheel.GetObject().IsActiveSelf())
        wheel.GetObject().SetActive(true);
    wheel.show = true;
    if (wheel.animator)
        wheel.animator->SetBool("show", true);
    EventTracker::OnEvent("WheelOfFortuneShow");
    // A win that was not collected before the overlay closed is still in rewardIndex, so this
    // opening leads back to collecting it instead of to a new spin.
    if (wheel.rewardIndex < 0) {
        wheel.retryCounter = 0;
        wheel.SwitchState(State::start);
    } else {
        wheel.StartRoutine(wheel.CollectAtEndOfFrame());
    }
    OnShow.Raise(true);
}

Routine WheelOfFortune::CollectAtEndOfFrame() {
    // Waiting lets Show finish first, so OnShow is raised before the OnStopped that entering
    // collect raises.
    co_await EndOfFrame{};
    SwitchState(State::collect);
}

bool WheelOfFortune::OnBack() {
    if (!instance || !instance->show)
        return false;
    WheelOfFortune& wheel = *instance;
    // While turning, the key is refused with a sound but still reported as taken, so the caller
    // does not pass it on.
    if (wheel.state == State::rotate) {
        OnSound.Raise(WheelOfFortuneSoundID::notPossible);
        return true;
    }
    // Set directly, without the entry effects of SwitchState. OnFrame and the pointer handlers do
    // nothing in closed, so the wheel rests until Show picks a state again.
    wheel.state = State::closed;
    wheel.show = false;
    if (wheel.animator)
        wheel.animator->SetBool("show", false);
    OnShow.Raise(false);
    return true;
}

void WheelOfFortune::Close() {
    OnSound.Raise(WheelOfFortuneSoundID::button);
    OnBack();
}

void WheelOfFortune::SetSound(bool sound) {
    if (instance)
        instance->sounds = sound;
}

void WheelOfFortune::OnPointerDown(const PointerEvent& pointer) {
    if (state != State::start)
        return;
    // The layout may have moved the wheel since it was built, on another screen size.
    if (rectTransWheel)
        wheelCenter = Vec2(rectTransWheel->Position());
    // Drags are measured against this vector from the centre to the grab point, not against the
    // previous pointer position, so rounding does not add up over a long drag.
    vecDiffStart = pointer.position - wheelCenter;
    SwitchState(State::hold);
}

void WheelOfFortune::OnItemDrag(const PointerEvent* pointer) {
    if (state != State::hold)
        return;
    if (!pointer) {
        Log::Error("OnDrag data == null!");
        return;
    }
    const Vec2 current = pointer->position - wheelCenter;
    const Vec2 grab = vecDiffStart;
    const float lengths = std::sqrt(glm::dot(grab, grab) * glm::dot(current, current));
    // A pointer on the centre has no direction and counts as angle 0. The clamp is needed because
    // rounding can push the cosine just past 1, where acos gives NaN.
    const float unsignedAngle =
        lengths < 1e-15F ? 0 : std::acos(std::clamp(glm::dot(grab, current) / lengths, -1.F, 1.F)) * degreesPerRadian;
    // acos gives only 0 to 180 degrees, so the sign of the cross product tells the side. A drag of
    // 30 degrees with a positive cross product gives angle 330 and a rotation of start - 330,
    // which is start + 30 less a whole turn.
    const float cross = grab.x * current.y - grab.y * current.x;
    const float angle = cross > 0 ? fullTurn - unsignedAngle : unsignedAngle;
    const float rotation = wheelStartRotation - angle;
    // Across the grab direction the angle jumps by a whole turn, which is no movement of the finger.
    rotDiff = DeltaAngle(wheelCurrentRotation, rotation);
    // A frame without elapsed time keeps the former speed instead of dividing by zero.
    if (const float dt = Time::Delta(); dt > 0)
        wheelCurrentSpeed = std::clamp(rotDiff / dt, -startSpeedMax, startSpeedMax);
    SetRotation(rotation);
}

void WheelOfFortune::OnPointerUp(const PointerEvent& /*pointer*/) {
    if (state != State::hold)
        return;
    float speed = wheelCurrentSpeed;
    // A release that is too slow is lifted to the least speed in its own direction; a wheel let go
    // at standstill turns the positive way.
    if (speed >= 0 && speed < startSpeedMin)
        speed = startSpeedMin;
    else if (speed < 0 && speed > -startSpeedMin)
        speed = -startSpeedMin;
    // The random part is centred on zero: a speedRand of 0.05 shifts the speed by up to 0.025
    // either way, so the result may lie slightly under startSpeedMin.
    wheelCurrentSpeed = speed + Random::Range(0.F, speedRand) - speedRand / 2;
    SwitchState(State::rotate);
}

void WheelOfFortune::OnCollect() {
    if (state != State::collect)
        return;
    // What is paid is read from the entries that CreateReward laid out, so the random pool draws
    // paid are the ones the player was shown.
    for (const Ref<WheelRewardEntry>& entry : curRewardIcons)
        if (entry)
            OnReward.Raise(entry->id(), entry->count(), entry->GetAnchor());
    // Cleared once paid, or the next Show would offer the same win again.
    rewardIndex = -1;
    // A retry needs a connection, a ready video and a count below maxRetries; with 2, the third
    // collect of an opening leads to close.
    if (OnlineTester::online() && AdManager::IsRewardedVideoAdAvailable() && retryCounter < maxRetries) {
        SwitchState(State::retry);
    } else {
        closeTimer = waitOnExit;
        SwitchState(State::close);
    }
    OnSound.Raise(WheelOfFortuneSoundID::collect);
    OnCollected.Raise();
    EventTracker::OnEvent("WheelOfFortuneCollect");
}

void WheelOfFortune::OnRetryClicked() {
    if (state != State::retry)
        return;
    // The state changes before the video is asked for, so a second tap is ignored and a callback
    // that comes at once is not overwritten.
    SwitchState(State::video);
    EventTracker::OnEvent("WheelOfFortuneRetry");
    EventTracker::OnEvent("WheelVideoStarted");
    // The video may end after the wheel is gone, so the callback holds a Ref and tests it.
    const auto done = [self = Ref<WheelOfFortune>(this)](bool success) {
        if (self)
            self->OnVideoDone(success);
    };
    AdManager::ShowRewardedVideoAd([done] { done(true); }, [done](const std::string& /*error*/) { done(false); });
    OnSound.Raise(WheelOfFortuneSoundID::button);
    OnRetry.Raise();
}

void WheelOfFortune::OnVideoDone(bool success) {
    EventTracker::OnEvent("WheelVideoDone", "success", EventTracker::YesNo(success));
    // A failed video costs no retry and brings the button back. A successful one raises the count,
    // which also makes SwitchState report the next spin as paid by video.
    if (!success) {
        SwitchState(State::retry);
        return;
    }
    retryCounter += 1;
    SwitchState(State::start);
    rewardIndex = -1;
}

int WheelOfFortune::GetEntryIndex(float rotation) const {
    // fmod keeps the sign of its input, so negative rotations are lifted into the range of the
    // records: -30 becomes 330. The result indexes entryData, which has one element more than
    // rewards.
    float angle = std::fmod(rotation, fullTurn);
    while (angle < 0)
        angle += fullTurn;
    for (std::size_t i = 0; i < entryData.size(); ++i)
        if (entryData[i].rotStart <= angle && angle <= entryData[i].rotEnd)
            return static_cast<int>(i);
    return -1;
}

float WheelOfFortune::Deceleration(float speed) const {
    // Blends linearly between the two decelerations by where the speed lies from speedStop to
    // startSpeedMax. With the default fields a speed of 5.04 is halfway, so t is 0.5 and the
    // result 2.5. Equal limits would divide by zero and yield the minimum instead.
    const float t = speedStop == startSpeedMax
                        ? 0
                        : std::clamp((std::abs(speed) - speedStop) / (startSpeedMax - speedStop), 0.F, 1.F);
    return decelerationMin + (decelerationMax - decelerationMin) * t;
}

void WheelOfFortune::OnFrame() {
    const float dt = Time::Delta();
    switch (state) {
    case State::hold:
        // Drag events set the speed, and this wears it down each frame, so a finger that rests
        // before letting go does not release the wheel at its earlier pace.
        wheelCurrentSpeed *= 0.98F;
        CheckTicks();
        break;
    case State::rotate: Turn(dt); break;
    case State::close:
        if (!show)
            break;
        // Only counted while the overlay shows; Close leaves this state through OnBack, so it
        // fires once.
        closeTimer -= dt;
        if (closeTimer <= 0)
            Close();
        break;
    default: break;
    }
}

void WheelOfFortune::Turn(float dt) {
    const float speed = wheelCurrentSpeed;
    const float deceleration = Deceleration(speed);
    const float sign = speed < 0 ? -1.F : 1.F;
    float slower = speed - sign * deceleration * dt;
    // A long frame must not carry the wheel through standstill into the other direction.
    if (slower * sign < 0)
        slower = 0;
    wheelCurrentSpeed = slower;
    if (std::abs(slower) <= speedStop) {
        rewardIndex = GetEntryIndex(wheelCurrentRotation);
        if (rewardIndex < 0) {
            // In a gap it creeps on until a segment is under the pointer.
            wheelCurrentSpeed = speed;
        } else {
            // The jackpot flag and the reward entries must be ready before SwitchState, which
            // picks the stop sound by the flag and raises OnStopped.
            const Reward& reward = entryData[static_cast<std::size_t>(rewardIndex)].reward;
            if (rewardIcon)
                rewardIcon->SetSprite(reward.icon);
            rewardIsJackpot = reward.isJackpot;
            if (animatorUI)
                animatorUI->SetBool("jackpot", rewardIsJackpot);
            CreateReward(reward);
            wheelCurrentSpeed = 0;
            SwitchState(State::collect);
        }
    }
    // On a win the speed is already 0, so the wheel stays at the very rotation for which the
    // segment was looked up.
    SetRotation(std::fmod(wheelCurrentRotation + wheelCurrentSpeed * dt, fullTurn));
    CheckTicks();
}

void WheelOfFortune::SetRotation(float rotation) {
    wheelCurrentRotation = rotation;
    if (rectTransWheel)
        rectTransWheel->SetLocalEuler({0, 0, rotation});
}

void WheelOfFortune::CheckTicks() {
    if (!sounds)
        return;
    const float step = std::fmod(wheelCurrentRotation - wheelLastRotation, fullTurn);
    // Rotation is cut into steps of clickAngle, and entering another step clicks. With 10 degrees,
    // going from 19 to 21 changes the division from 1 to 2. floor keeps -5 and 5 in different
    // steps, where truncation would merge them. A call plays at most one click, however many steps
    // it crossed.
    const auto division = static_cast<int>(std::floor((wheelLastRotation + step) * invClickAngle));
    if (division != wheelLastDiv && audioSource && !clickSounds.empty()) {
        const auto pick = tickChance.Range(0, static_cast<int>(clickSounds.size()));
        audioSource->PlayOneShot(clickSounds[static_cast<std::size_t>(pick)]);
    }
    wheelLastDiv = division;
    wheelLastRotation = wheelCurrentRotation;
}

void WheelOfFortune::CreateReward(const Reward& reward) {
    // The former win's icons stay on screen through collect and retry and are removed only when
    // the next win is fixed.
    for (const Ref<WheelRewardEntry>& entry : curRewardIcons)
        if (entry)
            entry->GetObject().Destroy();
    curRewardIcons.clear();
    for (const RewardItem& item : reward.itemRewards)
        AddRewardEntry(item.id, item.icon, item.count);
    // A pool reward with numItems 2 and itemsPerEntry 3 adds two entries with a count of 3. The
    // search does not stop at the first match, so pools that share an id are all drawn from; pools
    // without an id are passed over.
    for (const RewardPoolReward& poolReward : reward.poolRewards)
        for (const RewardPool& pool : rewardPools)
            if (!pool.id.empty() && pool.id == poolReward.poolID)
                for (const RewardPoolItem& item : pool.GetItems(poolReward.numItems))
                    AddRewardEntry(item.id, item.icon, poolReward.itemsPerEntry);
}

void WheelOfFortune::AddRewardEntry(const std::string& id, const Asset<Sprite>& icon, int count) {
    if (!prefabReward)
        return;
    Object& display = prefabReward->GetObject().Clone(prefabReward->GetObject().Parent());
    display.SetName(std::to_string(curRewardIcons.size()));
    display.SetActive(true);
    WheelRewardEntry* entry = display.Get<WheelRewardEntry>();
    entry->Set(id, icon, count);
    curRewardIcons.emplace_back(entry);
}

void WheelOfFortune::SwitchState(State next) {
    Log::Info("WheelOfFortune: switch state from {0} to {1}", NameOf(state), NameOf(next));
    const auto showButtons = [this](bool collect, bool retry) {
        if (buttonCollect)
            buttonCollect->SetActive(collect);
        if (buttonRetry)
            buttonRetry->SetActive(retry);
    };
    const auto setUiState = [this](int value) {
        if (animatorUI)
            animatorUI->SetInt("state", value);
    };
    // The effects of entering run before the state is stored, so listeners of OnStarted and
    // OnStopped still see the former state, and a state switch made from inside them would be
    // overwritten below.
    switch (next) {
    case State::start: setUiState(0); break;
    case State::hold:
        setUiState(1);
        // Starting from zero speed means that a press without a drag is released at the least
        // speed. The rotation kept here is the base to which OnItemDrag applies its angle.
        wheelCurrentSpeed = 0;
        wheelStartRotation = wheelCurrentRotation;
        break;
    case State::rotate:
        setUiState(2);
        OnStarted.Raise(retryCounter > 0);
        OnSound.Raise(WheelOfFortuneSoundID::start);
        break;
    case State::collect:
        setUiState(3);
        OnStopped.Raise();
        OnSound.Raise(rewardIsJackpot ? WheelOfFortuneSoundID::stopJackpot : WheelOfFortuneSoundID::stop);
        showButtons(true, false);
        break;
    case State::retry:
        setUiState(4);
        showButtons(false, true);
        break;
    case State::close: setUiState(5); break;
    default: break;
    }
    state = next;
    // Matches OnBack, which refuses to close while the wheel turns.
    if (btnClose)
        btnClose->SetInteractable(next != State::rotate);
}

} // namespace vetora
