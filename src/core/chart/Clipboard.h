#pragma once

#include "core/chart/AnimalStatusList.h"
#include "core/chart/ClipboardStamp.h"
#include "core/chart/ClipboardTherapyStep.h"
#include "core/chart/IVideoTarget.h"
#include "core/chart/VideoButton.h"
#include "core/diseases/TherapyID.h"
#include "engine/base/Enum.h"
#include "engine/content/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "platform/loca/LocaText.h"
#include "ui/popups/PopupType.h"
#include "ui/screens/UIGroup.h"
#include "ui/widgets/DisplayCosts.h"
#include "world/rooms/RoomType.h"

#include <functional>
#include <string>
#include <vector>

namespace vetora {

class AnimalData;
class Room;
struct DiseaseInfo;
struct Therapy;
class Routine;

/// The patient chart: who the patient of the selected room is, what ails it, which steps its treatment has and where
/// it stands, what it will be paid, and the buttons that take it on: the next step, the room a step needs, a referral,
/// admitting an unbought species, the personal helper, skipping a wait by video, and at the end the payout and stamp.
class Clipboard final : public UIGroup, public IVideoTarget {
public:
    /// Apart from `therapy`, also the bottom frame's animator "state".
    VETORA_NESTED_ENUM(Mode, undef, therapy, referral, discharge, unpurchased);

    /// The name of a room type, for the texts that say which room is missing.
    struct RoomName {
        RoomType type = RoomType::undef;
        std::string loca;

        VETORA_RECORD(RoomName, type, loca)

        bool Is(RoomType other) const { return type == other; }
        std::string ReplaceLocaWithName(const std::string& textLoca, const std::string& placeholder) const;
    };

    static inline Ref<Clipboard> instance;

    Ref<Image> icon;
    Ref<Text> txtType;
    Ref<Text> txtName;
    Ref<Text> txtAge;
    Ref<Object> txtWeightHigh;
    Ref<Object> txtWeightOk;
    Ref<Object> txtWeightLow;
    Ref<Text> txtDiagnosis;
    Ref<Text> txtRewardCoins;
    Ref<Text> txtRewardDiamonds;
    /// Has "%ANIMALS%".
    Ref<LocaText> locaTextUnpurchased;
    /// The diamonds of the bonus video.
    Ref<ClipboardCollectObject> diamondsCollect;
    Ref<Object> objMale;
    Ref<Object> objFemale;
    Ref<ClipboardTherapyStep> stepTemplateDone;
    Ref<ClipboardTherapyStep> stepTemplateTodo;
    Ref<ClipboardTherapyStep> stepTemplateCurrent;
    Ref<ClipboardTherapyStep> stepTemplateCurrentPassive;
    /// Only hidden; never copied.
    Ref<ClipboardTherapyStep> stepTemplateCurrentSkipable;
    Ref<ClipboardTherapyStep> stepTemplateImpossible;
    Ref<ClipboardTherapyStep> stepTemplateUnknown;
    Ref<ClipboardTherapyStep> stepTemplateCurrentWait;
    Ref<ClipboardTherapyStep> stepTemplateCurrentWaitSkipable;
    Asset<Sprite> iconStepUnkown;
    Ref<AnimalStatusList> statusList;
    Ref<DisplayCosts> costsHelper;
    Ref<DisplayCosts> costsNewAnimal;
    Ref<Object> objHelperActive;
    Ref<Object> objHelperInactive;
    Ref<Object> objHint;
    Ref<ClipboardStamp> stamp;
    Ref<Animator> bottomAnimator;
    Ref<Object> objBadgeReferral;
    Ref<Object> objBadgeHealed;
    Ref<Object> objBadgePreventive;
    /// Carries the base reward.
    Ref<ClipboardCollectObject> badgeCollect;
    Ref<VideoButton> btnVideoAnimal;
    Ref<VideoButton> btnVideoReward;
    std::vector<RoomName> roomNames;
    Ref<Text> txtRoomMissingStep;
    std::string locaRoomMissingStep;
    Ref<Text> txtRoomMissingFrame;
    std::string locaRoomMissingFrame;
    /// Seconds before the payout counts the first reward, and between the others.
    float collectFirstAssetDelay = 1;
    float collectAssetsDelay = 0.5F;
    /// Only placed in the scene.
    Ref<Object> objHelperFrame;
    Ref<Object> objRewardFrame;
    Ref<Object> objReferralFrame;
    Ref<Object> objButtonCollect;

    VETORA_FIELDS(UIGroup, icon, txtType, txtName, txtAge, txtWeightHigh, txtWeightOk, txtWeightLow, txtDiagnosis,
                  txtRewardCoins, txtRewardDiamonds, locaTextUnpurchased, diamondsCollect, objMale, objFemale,
                  stepTemplateDone, stepTemplateTodo, stepTemplateCurrent, stepTemplateCurrentPassive,
                  stepTemplateCurrentSkipable, stepTemplateImpossible, stepTemplateUnknown, stepTemplateCurrentWait,
                  stepTemplateCurrentWaitSkipable, iconStepUnkown, statusList, costsHelper, costsNewAnimal,
                  objHelperActive, objHelperInactive, objHint, stamp, bottomAnimator, objBadgeReferral, objBadgeHealed,
                  objBadgePreventive, badgeCollect, btnVideoAnimal, btnVideoReward, roomNames, txtRoomMissingStep,
                  locaRoomMissingStep, txtRoomMissingFrame, locaRoomMissingFrame, collectFirstAssetDelay,
                  collectAssetsDelay, objHelperFrame, objRewardFrame, objReferralFrame, objButtonCollect)

public:
    /// One link of the back-key chain.
    static bool OnBack();

    AnimalData* currentAnimal() const;
    Mode curMode() const { return mode; }
    const std::vector<Ref<ClipboardTherapyStep>>& steps() const { return stepList; }
    /// The rewards not yet counted, in counting order.
    const std::vector<Ref<ClipboardCollectObject>>& collectAssets() const { return toCollect; }
    int coinsReward() const { return coins; }
    int diamondsReward() const { return diamonds; }
    /// The running wait step whose fill shows its progress, or none.
    ClipboardTherapyStep* currentStep() const;

    void Show(bool visible, UIStateID newState, UIStateID lastState, bool instant) override;
    void OnButton(const std::string& id) override;
    void OnVideoButton(VideoButtonState state, const std::string& param) override;
    void OnClose(bool instant);
    void OnStep(ClipboardTherapyStep* step);
    void ShowHint();
    void CloseHint();
    void UpdateValues(Mode wanted);
    void SetMode(Mode wanted);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    void ShowMissingRoom(const AnimalData& patient);
    void FillHeader(const AnimalData& patient, const DiseaseInfo* disease);
    void FillSteps(const AnimalData& patient, const DiseaseInfo& disease, bool possible);
    void AddStepFor(const AnimalData& patient, const Therapy& entry, int i, int phase, bool possible, bool inBox);
    ClipboardTherapyStep* AddStep(const ClipboardTherapyStep& stepTemplate, TherapyID therapy,
                                  const Asset<Sprite>& stepIcon, int value);
    void ClearSteps();
    void UpdateHelperFrame(const AnimalData& patient) const;
    void StartTherapy(AnimalData& patient);
    void GoToRequiredRoom(AnimalData& patient);
    /// The first room not yet bought where the therapy would be given to the patient, or none.
    static Room* UnboughtRoomFor(const Therapy& therapy, const AnimalData& patient);
    ClosePopupRetval OnHelperAnswer(PopupRetval answer, int animalID);

    void ShowCoins() const;
    void CollectAllNow();
    void StartCollecting();
    Routine CollectLoop();
    void Collect();
    void OnStamped();
    /// Hides the button while the video runs and shows it again if the video brings no reward.
    void RequestVideo(const Ref<VideoButton>& button, const std::string& event, std::function<void()> onWatched);
    void OnBonusVideo();
    void RequestSkip();
    ClosePopupRetval OnSkipVideoRequest(PopupRetval answer);
    void OnSkipVideoDone(bool success);

    Ref<AnimalData> animal;
    std::vector<Ref<ClipboardTherapyStep>> stepList;
    float updateCounter = 0;
    Mode mode = Mode::undef;
    std::vector<Ref<ClipboardCollectObject>> toCollect;
    int coins = 0;
    int diamonds = 0;
    int newFrameAnimatorState = 0;
    Ref<ClipboardTherapyStep> runningWait;
    AnyRef collecting;
};

} // namespace vetora
