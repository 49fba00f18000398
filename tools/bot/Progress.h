#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vetora {

/// What the bot has reached so far, read from the running game, and when each goal was first met.
class Progress {
public:
    struct Milestone {
        std::string name;
        std::optional<double> hours;
    };

    /// Reads the game as it is now, `hours` into the run.
    void Update(double hours);
    /// A patient went home healed of this disease.
    void OnHealed(const std::string& disease) { healed.insert(disease); }

    bool Complete() const;
    /// Changes when anything that counts towards the end moves on.
    long long Score() const;
    std::string Line(double hours) const;
    const std::vector<Milestone>& Milestones() const { return milestones; }
    int Level() const { return level; }
    int RoomsBuilt() const { return roomsBuilt; }
    int SpeciesOwned() const { return speciesOwned; }
    /// Species owned since the start of the run.
    int SpeciesBought() const { return speciesOwned - startSpecies.value_or(speciesOwned); }
    int DiseasesHealed() const { return static_cast<int>(healed.size()); }
    /// The diseases of the game that no patient has gone home healed of yet.
    std::vector<std::string> DiseasesLeft() const;

private:
    void Reach(const std::string& name, bool reached, double hours);

    int level = 0;
    int xp = 0;
    int coins = 0;
    int diamonds = 0;
    int roomsBuilt = 0;
    int roomLevels = 0;
    int roomLevelsMax = 0;
    int roomCount = 0;
    /// The room levels that a new game comes with.
    std::optional<int> startLevels;
    int speciesOwned = 0;
    /// The species that a new game comes with.
    std::optional<int> startSpecies;
    int speciesCount = 0;
    int diseaseCount = 0;
    std::set<std::string> healed;
    std::vector<Milestone> milestones;
};

} // namespace vetora
