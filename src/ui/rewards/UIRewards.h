#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"
#include "ui/rewards/FlyingObjectType.h"
#include "ui/rewards/RewardIcon.h"
#include "ui/screens/UIGroup.h"

#include <array>

namespace vetora {

class Animator;
enum class ItemVariation : int;

/// Shows rewards as icons that fly from where they were earned to their counters, and credits each at its moment:
/// items and decorations as they pop up, coins, diamonds and experience as they land, unlocks as they go.
class UIRewards final : public UIGroup {
public:
    static constexpr float timeToFlyMax = 1.2F;
    static constexpr float timeBetweenItems = 0.1F;
    static constexpr float percentageLinearFlight = 0.2F;
    static constexpr float randRadius = 20;
    static constexpr float waitEndUnlock = 0;

    static inline Ref<UIRewards> instance;
    static inline Vec2 screenCenter{};
    /// Raised when the last icon has gone.
    static inline Event<> onEmpty;

    Asset<Sound> soundCoin;
    Asset<Sound> soundDiamond;
    Asset<Sound> soundXP;
    Asset<Sound> soundItem;
    /// Marks where rewards start by default; it goes at `Init`.
    Ref<Object> centerObj;
    int maxValuePerCoin = 3;
    int maxValuePerDiamond = 3;
    int maxValuePerStar = 1;
    int maxAtOnce = 20;

    std::array<Ref<RewardIcon>, IndexOf(FlyingObjectType::COUNT)> prefabs{};
    /// In the order in which they were added.
    std::vector<Ref<RewardIcon>> objects;
    bool playCoinSound = false;
    bool playDiamondSound = false;
    bool playXPSound = false;

    VETORA_FIELDS(UIGroup, soundCoin, soundDiamond, soundXP, soundItem, centerObj, maxValuePerCoin, maxValuePerDiamond,
                  maxValuePerStar, maxAtOnce)

public:
    static float screenDiagonal() { return diagonal; }
    static bool isEmpty() { return !instance || instance->objects.empty(); }

    static void Add(FlyingObjectType type, int count);
    static void Add(FlyingObjectType type, int count, Vec2 pos);
    static void Add(FlyingObjectType type, const std::string& id, const Asset<Sprite>& icon, int count, Vec2 pos);
    static void AddItem(ItemVariation item, int count, Vec2 pos);
    static void AddStatus(FlyingObjectType type, Vec2 pos);
    /// Credits at once what has not been credited; the icons finish their flights all the same.
    static void CollectAll(bool save = false);
    static void OnAnimationDone(const Animator& animator, bool visible);

    void Init() override;

private:
    /// A kind without its template would lose its rewards.
    void CheckContent() const override;
    void OnCreated() override;
    void OnDestroyed() override;
    /// What still flies when the game ends, over the start menu say, is paid and kept rather than lost.
    void OnAppQuit() override;
    void OnFrame() override;

    void Spawn(FlyingObjectType type, const std::string& id, const Asset<Sprite>& icon, int count, int value, Vec2 pos);
    RewardIcon* Instantiate(FlyingObjectType type);
    static Vec2 GetTarget(FlyingObjectType type);
    bool OnTheWay(FlyingObjectType type) const;
    void Step(RewardIcon& icon, std::size_t index);
    void Arrive(RewardIcon& icon);
    void PlaySound(const Asset<Sound>& sound) const;

    static inline float diagonal = 1;
    Ref<AudioSource> audio;
};

} // namespace vetora
