/*
 * Adds the types for what draws the player onward: daily rewards, events, the lexicon, photos,
 * postcards, quests, seasons and the wheel. Some of them live in namespaces of their own, but
 * their strings share one flat set of names with the rest of the game. The actions are mostly
 * presses on single entries and slots.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "progression/daily/DailyReward.h"
#include "progression/daily/DailyRewardEntry.h"
#include "progression/events/EventButton.h"
#include "progression/events/EventButtons.h"
#include "progression/lexicon/Lexicon.h"
#include "progression/lexicon/LexiconEntry.h"
#include "progression/lexicon/LexiconUI.h"
#include "progression/photo/PhotoPerspective.h"
#include "progression/photo/PhotoStudio.h"
#include "progression/postcards/Postcard.h"
#include "progression/postcards/Postcards.h"
#include "progression/postcards/PostcardsUI.h"
#include "progression/quests/QuestCompletionReporter.h"
#include "progression/quests/QuestSlot.h"
#include "progression/quests/QuestSystem.h"
#include "progression/quests/RewardLabel.h"
#include "progression/seasons/SeasonManager.h"
#include "progression/seasons/SeasonalActive.h"
#include "progression/seasons/SeasonalMaterial.h"
#include "progression/seasons/SeasonalSprite.h"
#include "progression/seasons/TimedIds.h"
#include "progression/wheel/WheelOfFortune.h"
#include "progression/wheel/WheelOfFortuneEntry.h"
#include "progression/wheel/WheelRewardEntry.h"
#include "progression/wheel/WheelTimer.h"

namespace vetora {

void RegisterProgressionComponents(ComponentRegistry& registry) {
    registry.Add<DailyReward>("DailyReward");
    registry.Add<DailyRewardEntry>("DailyRewardEntry");
    // The first of three classes with an "OnCollect"; QuestSlot and WheelOfFortune follow.
    // Searching for the string alone finds all three, so look at the member pointer to see which
    // reward is collected.
    registry.AddAction("OnCollect", &DailyRewardEntry::OnCollect);
    registry.Add<EventButton>("EventButton");
    // Postcard adds the same name below, and CrossPromoSingleBanner does so among the store's
    // types.
    registry.AddAction("OnClick", &EventButton::OnClick);
    registry.Add<EventButtons>("EventButtons");
    registry.Add<Lexicon>("Lexicon");
    registry.Add<LexiconEntry>("LexiconEntry");
    registry.Add<LexiconUI>("LexiconUI");
    // The string drops the namespace Photography. A type of the same name in another namespace
    // would therefore need a different string.
    registry.Add<Photography::PhotoPerspective>("PhotoPerspective");
    registry.Add<Photography::PhotoStudio>("PhotoStudio");
    registry.Add<Postcard>("Postcard");
    registry.AddAction("OnClick", &Postcard::OnClick);
    registry.Add<Postcards>("Postcards");
    registry.Add<PostcardsUI>("PostcardsUI");
    registry.Add<QuestCompletionReporter>("QuestCompletionReporter");
    registry.Add<QuestSlot>("QuestSlot");
    registry.AddAction("OnCollect", &QuestSlot::OnCollect);
    registry.Add<QuestSystem>("QuestSystem");
    registry.Add<RewardLabel>("RewardLabel");
    // The four types from Seasonal are also registered without their namespace, so moving one to
    // another namespace changes the type here but need not change content.
    registry.Add<Seasonal::SeasonManager>("SeasonManager");
    registry.Add<Seasonal::SeasonalActive>("SeasonalActive");
    registry.Add<Seasonal::SeasonalMaterial>("SeasonalMaterial");
    registry.Add<Seasonal::SeasonalSprite>("SeasonalSprite");
    // Comes from the seasons folder like the four above, yet is named without Seasonal.
    registry.Add<TimedIds>("TimedIds");
    registry.Add<WheelOfFortune>("WheelOfFortune");
    // The wheel has three actions, for closing, collecting and trying again, all on
    // WheelOfFortune; its entries and its timer have none. CrossPromoPopup also uses the name
    // "Close".
    registry.AddAction("Close", &WheelOfFortune::Close);
    registry.AddAction("OnCollect", &WheelOfFortune::OnCollect);
    registry.AddAction("OnRetryClicked", &WheelOfFortune::OnRetryClicked);
    registry.Add<WheelOfFortuneEntry>("WheelOfFortuneEntry");
    registry.Add<WheelRewardEntry>("WheelRewardEntry");
    registry.Add<WheelTimer>("WheelTimer");
}

} // namespace vetora
