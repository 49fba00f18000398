#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Fields.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/content/Asset.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "progression/wheel/WheelOfFortuneEntry.h"
#include "progression/wheel/WheelOfFortuneSoundID.h"
#include "progression/wheel/WheelRewardEntry.h"

#include <string>
#include <vector>

namespace vetora {

VETORA_ENUM(WheelOfFortuneState, undef, start, hold, rotate, collect, video, close, closed, retry);

/// The wheel of fortune: a full-screen overlay whose wheel the player grabs and flings round its centre. It slows
/// down by itself, and the segment under the pointer when it stops is the win, collected by a tap. After a collect a
/// rewarded video may spin it again, a few times an opening. When a spin is free is the wheel timer's business.
class WheelOfFortune final : public Component, public PressHandler, public DragHandler {
public:
    using State = WheelOfFortuneState;

    /// One item of a win: "coins", "diamonds", "xp" or a store item.
    struct RewardItem {
        std::string id;
        int count = 0;
        Asset<Sprite> icon;
        VETORA_RECORD(RewardItem, id, count, icon)
    };

    struct RewardPoolItem {
        std::string id;
        Asset<Sprite> icon;
        VETORA_RECORD(RewardPoolItem, id, icon)
    };

    /// Items of which a segment draws a few at random.
    struct RewardPool {
        std::string id;
        std::vector<RewardPoolItem> entries;
        VETORA_RECORD(RewardPool, id, entries)

        /// `num` distinct entries in the order drawn; all of them in order when it asks for as many or more.
        std::vector<RewardPoolItem> GetItems(int num) const;
    };

    struct RewardPoolReward {
        std::string poolID;
        /// Distinct items to draw, each `itemsPerEntry` times.
        int numItems = 0;
        int itemsPerEntry = 0;
        VETORA_RECORD(RewardPoolReward, poolID, numItems, itemsPerEntry)
    };

    /// One segment of the wheel.
    struct Reward {
        bool isJackpot = false;
        Asset<Sprite> icon;
        std::vector<RewardItem> itemRewards;
        std::vector<RewardPoolReward> poolRewards;
        VETORA_RECORD(Reward, isJackpot, icon, itemRewards, poolRewards)
    };

    /// The angles, in degrees of the wheel's rotation, at which a segment is under the pointer.
    struct EntryData {
        Ref<WheelOfFortuneEntry> entry;
        float rotStart = 0;
        float rotEnd = 0;
        Reward reward;
    };

    static inline Ref<WheelOfFortune> instance;

    static inline Event<WheelOfFortuneSoundID> OnSound;
    static inline Event<> OnRetry;
    /// A spin begins; true when a video paid for it.
    static inline Event<bool> OnStarted;
    static inline Event<> OnStopped;
    static inline Event<> OnCollected;
    /// Once for each won item, at the collect, from where its icon is shown.
    static inline Event<const std::string&, int, Vec2> OnReward;
    static inline Event<bool> OnShow;

    std::vector<RewardPool> rewardPools;
    /// The segments, in order round the wheel.
    std::vector<Reward> rewards;
    /// The overlay: bool "show".
    Ref<Animator> animator;
    /// The wheel: int "state" and bool "jackpot".
    Ref<Animator> animatorUI;
    Ref<WheelOfFortuneEntry> prefabEntry;
    int numLights = 24;
    /// Lights at even and odd places round the rim.
    Ref<Object> prefabLight1;
    Ref<Object> prefabLight2;
    /// Turns; its position is the centre.
    Ref<Object> rectTransWheel;
    Ref<Button> btnClose;
    Ref<Image> rewardIcon;
    Ref<WheelRewardEntry> prefabReward;
    Ref<Object> buttonCollect;
    Ref<Object> buttonRetry;
    /// Degrees per second: the least speed of a release, and the cap while dragging and top of the slowing.
    float startSpeedMin = 1;
    float startSpeedMax = 10;
    /// Degrees per second squared, at low and at top speed.
    float decelerationMin = 1;
    float decelerationMax = 4;
    float speedStop = 0.08F;
    float speedRand = 0.05F;
    /// The gap between neighbouring segments, in degrees.
    float spacingAngle = 2;
    /// Seconds before the wheel closes itself after the last collect.
    float waitOnExit = 2;
    /// Degrees between two ticks.
    float clickAngle = 10;
    int maxRetries = 2;
    std::vector<Asset<Sound>> clickSounds;

    VETORA_FIELDS(Component, rewardPools, rewards, animator, animatorUI, prefabEntry, numLights, prefabLight1,
                  prefabLight2, rectTransWheel, btnClose, rewardIcon, prefabReward, buttonCollect, buttonRetry,
                  startSpeedMin, startSpeedMax, decelerationMin, decelerationMax, speedStop, speedRand, spacingAngle,
                  waitOnExit, clickAngle, maxRetries, clickSounds)

public:
    /// Builds the wheel once; false when there is one already.
    bool Init(bool sounds);
    static void Show();
    /// Closes the overlay; true when it took the back key, which it refuses while the wheel turns.
    static bool OnBack();
    void Close();
    static void SetSound(bool sound);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override { OnItemDrag(&pointer); }
    void OnItemDrag(const PointerEvent* pointer);
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnCollect();
    void OnRetryClicked();
    void OnVideoDone(bool success);

    /// The segment record under the pointer at that rotation, or -1 in a gap.
    int GetEntryIndex(float rotation) const;
    /// What slows the wheel at that speed.
    float Deceleration(float speed) const;

    State state = State::undef;
    bool show = false;
    bool sounds = false;
    int retryCounter = 0;
    int rewardIndex = -1;
    bool rewardIsJackpot = false;
    Vec2 wheelCenter{};
    Vec2 vecDiffStart{};
    float wheelStartRotation = 0;
    float wheelCurrentRotation = 0;
    float wheelCurrentSpeed = 0;
    float wheelLastRotation = 0;
    int wheelLastDiv = 0;
    float rotDiff = 0;
    float closeTimer = 0;
    float invClickAngle = 0;
    std::vector<Ref<Object>> lights;
    std::vector<EntryData> entryData;
    std::vector<Ref<WheelRewardEntry>> curRewardIcons;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    void SwitchState(State next);
    void Turn(float dt);
    void SetRotation(float rotation);
    void CheckTicks();
    void CreateReward(const Reward& reward);
    void AddRewardEntry(const std::string& id, const Asset<Sprite>& icon, int count);
    Routine CollectAtEndOfFrame();

    Ref<AudioSource> audioSource;
    /// Ticks are picked from a stream of their own, so that they never change what the wheel pays.
    RandomStream tickChance{7};
};

} // namespace vetora
