#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "progression/quests/QuestCategory.h"
#include "progression/quests/QuestSaveData.h"
#include "progression/seasons/ISeasonal.h"
#include "ui/screens/Switchable.h"

#include <string>
#include <vector>

namespace vetora {

class QuestSlot;

/// The quest log: it counts what the game reports on every quest that asks for it, chooses and starts the next
/// quests, pays the collected ones, and is the screen that lists the running quests. Reports arrive through the
/// static `OnAction` forms; without a quest log in the scene they only go to analytics.
class QuestSystem final : public Switchable, public Seasonal::ISeasonal {
public:
    static inline Ref<QuestSystem> instance;
    /// The running quests that are done or not yet seen: the count on the quest button.
    static inline int numCompleted = 0;
    static inline Event<int> OnNumCompletedChanged;
    /// A quest's id and its current count over its target, for every report that counts on it.
    static inline Event<const std::string&, float> onQuestProgressUpdated;
    static inline Event<const std::string&> onQuestCollected;
    /// Started quests that wait for a slot on the shown screen.
    static inline std::vector<QuestInfo*> pending;

    /// Running quests of the categories that count for it, together.
    int maxQuests = 3;
    /// Seconds between two quests that slide onto the screen.
    float newQuestDelay = 0.2F;
    /// Switched off; each slot is a copy of it beside it.
    Ref<Object> slotTemplate;
    std::vector<QuestCategory> questCategories;

    VETORA_FIELDS(Switchable, maxQuests, newQuestDelay, slotTemplate, questCategories)

public:
    QuestSystemSaveData savedata = QuestSystemSaveData::New();

    // The reports. What a form does not take is `undef`, and the value is 1 unless it is given.
    static bool OnAction(ActionType action, AnimalCertificate animal, const std::string& animalVariation,
                         DiseaseID disease, TherapyType therapy, RoomType room, HelperType helper, LootBoxType lootType,
                         ItemVariation item, int value);
    static bool OnAction(ActionType action, int value = 1);
    static bool OnAction(ActionType action, AnimalCertificate animal, const std::string& animalVariation);
    static bool OnAction(ActionType action, AnimalCertificate animal, const std::string& animalVariation,
                         DiseaseID disease, TherapyType therapy);
    static bool OnAction(ActionType action, AnimalCertificate animal, const std::string& animalVariation,
                         ItemVariation item);
    static bool OnAction(ActionType action, AnimalCertificate animal, const std::string& animalVariation,
                         RoomType room);
    static bool OnAction(ActionType action, RoomType room, int value);
    static bool OnAction(ActionType action, HelperType helper);
    static bool OnAction(ActionType action, LootBoxType lootType);

    /// Logs an error for an unknown id.
    static QuestInfo* GetInfo(std::string_view questId);
    /// Says nothing of an unknown id.
    static QuestInfo* Find(std::string_view questId);
    /// -1 for an unknown id.
    static int GetCompletionCount(std::string_view questId);
    static int GetQuestValue(std::string_view key, int defaultValue);
    void SetQuestValue(std::string_view key, int value);
    /// Recounts the running quests that are done or unseen.
    static void UpdateCompleted();

    // Choosing, starting and collecting.
    static void StartNextQuests(bool addSlot);
    static bool StartQuest(QuestInfo& info, bool addSlot, bool isNew);
    static bool StartQuest(std::string_view questId, bool addSlot, bool isNew);
    /// Pays a running quest, its rewards flying from `position`; false if it is unknown or not running.
    static bool CollectRewards(std::string_view questID, Vec2 position);
    /// A newly generated patient moves the story on.
    static void OnAnimalSpawned();
    static void UpdateQuestID();
    static int CountActiveMainPoolQuests();

    // The screen.
    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;
    static void AddSlot(QuestInfo& info, bool isNew);
    QuestSlot* FindSlot(std::string_view questId) const;
    static void OnSlotHidden(QuestSlot& slot);
    void OnHolidayUpdate(Holiday holiday, TimeSpan timeElapsed, TimeSpan timeLeft,
                         const std::string& timeLeftString) override;
    void OnSeasonUpdate(Season /*season*/, Holiday /*holiday*/) override {}

    // The save document.
    void Init() override;
    void SetSaveData(const std::string& data, int version) override;
    void SetSaveDataFinished() override;
    std::string GetSaveData() override;
    void InitSaveGame() override;

    /// Sets the authored quests up again, as at creation: for content that a test changes afterwards.
    void SetUpCategories();
    const std::vector<QuestCategory*>& SortedCategories() const { return questCategoriesSorted; }
    const std::vector<Ref<QuestSlot>>& Slots() const { return slots; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void OnCoinsAdded(int amount);
    void Count(const QuestReport& report);
    void ValidateContent() const;
    void ReadRecord(const std::string& data);
    /// Every quest, category by category in authored order.
    template <class Visit>
    void ForEachQuest(Visit visit);

    std::vector<Ref<QuestSlot>> slots;
    float pendingCounter = 0;
    QuestCategory mainPool;
    std::vector<QuestCategory*> questCategoriesSorted;
};

} // namespace vetora
