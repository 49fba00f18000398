/*
 * Copies the game's counters into a snapshot and notes the hour at which each goal was first met.
 * Update takes the snapshot; Line, Score and Complete work from the last one and from the healed
 * diseases, which OnHealed adds. So Update has to run before their numbers mean anything.
 */
#include "bot/Progress.h"

#include "core/diseases/Diseases.h"
#include "core/patients/AnimalFactory.h"
#include "core/player/PlayerData.h"
#include "engine/scene/World.h"
#include "store/IngameStore.h"
#include "world/deco/DecoContainer.h"
#include "world/deco/DecoManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace vetora {

void Progress::Update(double hours) {
    level = PlayerData::playerLevel + 1;
    xp = PlayerData::playerXP();
    coins = Store::IngameStore::coins;
    diamonds = Store::IngameStore::diamonds;

    // Counted afresh on each Update, or the sums would grow with every call.
    roomsBuilt = roomLevels = roomLevelsMax = roomCount = 0;
    for (const DecoContainer* slot : World::Get().FindAll<DecoContainer>(Search::all)) {
        if (!slot->isRoom() || !DecoManager::instance)
            continue;
        const DecoInfo* info = DecoManager::instance->GetInfo(slot->decoType);
        const int top = info ? info->maxLevel() : 0;
        ++roomCount;
        // Capped at the top level, so a slot at 5 with a top of 3 adds 3 and roomLevels cannot
        // pass roomLevelsMax.
        roomLevels += std::min(slot->level(), top);
        roomLevelsMax += top;
        roomsBuilt += slot->level() >= top ? 1 : 0;
    }
    if (AnimalFactory::instance)
        std::tie(speciesOwned, speciesCount) = AnimalFactory::instance->CountCertificates();
    speciesCount += speciesOwned;
    // Only the first Update sets this baseline: 3 species then and 5 now make SpeciesBought 2.
    if (!startSpecies)
        startSpecies = speciesOwned;
    diseaseCount = 0;
    for (const auto& disease : Diseases::diseases)
        diseaseCount += disease && !disease->disabled ? 1 : 0;

    Reach("first patient healed", !healed.empty(), hours);
    Reach("level 10", level >= 10, hours);
    if (!startLevels)
        startLevels = roomLevels;
    Reach("a new room", roomLevels > *startLevels, hours);
    // With no rooms found, 0 == 0 would count as done, hence the test for more than none.
    Reach("every room at top level", roomCount > 0 && roomsBuilt == roomCount, hours);
    Reach("every species", speciesCount > 0 && speciesOwned == speciesCount, hours);
    Reach("every disease healed", diseaseCount > 0 && DiseasesHealed() >= diseaseCount, hours);
}

std::vector<std::string> Progress::DiseasesLeft() const {
    std::vector<std::string> left;
    for (const auto& disease : Diseases::diseases)
        if (disease && !disease->disabled && !healed.contains(NameOf(disease->id)))
            left.push_back(NameOf(disease->id));
    return left;
}

bool Progress::Complete() const {
    // Tests the present counts, not the milestones, which stay met once set.
    return roomCount > 0 && roomsBuilt == roomCount && speciesOwned == speciesCount && diseaseCount > 0 &&
           DiseasesHealed() >= diseaseCount;
}

long long Progress::Score() const {
    // Coins and diamonds are left out, so earning alone does not move it. 500 xp, 2 room levels, 3
    // species and 1 disease give 13,200,500; the LL factors keep the products from overflowing an
    // int.
    return xp + roomLevels * 100000LL + speciesOwned * 1000000LL + DiseasesHealed() * 10000000LL;
}

std::string Progress::Line(double hours) const {
    return fmt::format("{:7.2f} h  level {:2} ({} xp)  coins {:6}  diamonds {:4}  rooms {}/{} (levels {}/{})  "
                       "species {}/{}  diseases {}/{}",
                       hours, level, xp, coins, diamonds, roomsBuilt, roomCount, roomLevels, roomLevelsMax,
                       speciesOwned, speciesCount, DiseasesHealed(), diseaseCount);
}

void Progress::Reach(const std::string& name, bool reached, double hours) {
    auto found = std::ranges::find(milestones, name, &Milestone::name);
    // A goal is added on its first call even when unmet, so the report can list it as not reached.
    if (found == milestones.end())
        found = milestones.insert(milestones.end(), {name, std::nullopt});
    if (reached && !found->hours)
        found->hours = hours;
}

} // namespace vetora
