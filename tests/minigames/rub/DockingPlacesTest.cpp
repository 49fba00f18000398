/*
 * Checks the shipped rubbing, washing and disinfection templates against every patient look,
 * without starting a game. It first instantiates the minigame templates and keeps those of the two
 * docking kinds, then creates the looks one after another and searches their marker tables for the
 * places the games name. The games stay alive until all looks are done, because the list holds
 * plain pointers into them.
 */
#include "app/Components.h"
#include "core/body/AnimalObjects.h"
#include "engine/scene/Template.h"
#include "minigames/disinfection/MinigameDisinfection.h"
#include "minigames/rub/RubbingMinigame.h"
#include "platform/camera/CameraTarget.h"
#include "support/SceneTest.h"

#include <fmt/format.h>

namespace vetora {
namespace {

class DockingPlaces : public SceneTest {
protected:
    DockingPlaces() : SceneTest(true) { RegisterAllComponents(registry); }
};

// Every rubbing, washing and disinfection template finds its marker and a close-up camera of its place on every
// look, so that no patient that can need one of them leaves it without a place for its props.
TEST_F(DockingPlaces, EveryLookHasThePlacesOfEveryRubWashAndDisinfection) {
    std::vector<std::pair<std::string, const DockingMinigame*>> games;
    // Holds every instantiated template, including those that are neither kind of game, so that
    // the end of the test can destroy them all.
    std::vector<Object*> made;
    for (std::size_t value = 1; value < IndexOf(TherapyID::COUNT); ++value) {
        const auto therapy = static_cast<TherapyID>(static_cast<int>(value));
        const Asset<Template> original = Asset<Template>::Find("minigames/" + NameOf(therapy));
        if (!original)
            continue;
        Object& game = original->Instantiate();
        made.push_back(&game);
        if (const DockingMinigame* docking = game.Get<RubbingMinigame>())
            games.emplace_back(NameOf(therapy), docking);
        else if (const DockingMinigame* dabbing = game.Get<MinigameDisinfection>())
            games.emplace_back(NameOf(therapy), dabbing);
    }
    // Without this count a renamed or missing template would merely shorten the list, and the
    // loops below would pass with less checked.
    ASSERT_EQ(games.size(), 13U);
    for (const std::string& name : resources.List("animals/patients", Template::assetKind)) {
        Object& patient = resources.Load<Template>(name)->Instantiate();
        const auto& markers = patient.Require<AnimalObjects>();
        for (const auto& [therapy, game] : games) {
            SCOPED_TRACE(fmt::format("{} on {}", therapy, name));
            const Ref<AnimalObject>& marker =
                markers.Objects().at(IndexOf(game->dockingPositionType)).at(IndexOf(game->dockingPosition));
            // The table is indexed by type, then by position. This entry may be empty: the
            // close-up camera can sit on the marker itself or on the docking point of the same
            // position, and one of them is enough.
            const Ref<AnimalObject>& dock =
                markers.Objects().at(IndexOf(AnimalObjectType::dockingPoint)).at(IndexOf(game->dockingPosition));
            ASSERT_TRUE(marker);
            EXPECT_TRUE(marker->GetObject().Get<CameraTarget>() || (dock && dock->GetObject().Get<CameraTarget>()));
            // Fatal, since front() on an empty list is undefined.
            ASSERT_FALSE(game->itemTargets.empty());
            EXPECT_EQ(game->itemTargets.front(), game->dockingPosition) << "the item goes where the props stand";
        }
        patient.Destroy();
        Step();
    }
    for (Object* game : made)
        game->Destroy();
}

} // namespace
} // namespace vetora
