/*
 * Checks the collector that counts boxes with a waiting treatment, shows the number on the event
 * bar and takes the player to such a box on a tap. The fixture adds an event bar and a collector
 * to the clinic and puts a cat in need of an x-ray into its box. Tests let the three-second count
 * run, raise the tap by hand and read the bar's entry or the selected room.
 */
#include "core/diseases/Diseases.h"
#include "core/session/Game.h"
#include "progression/events/EventButton.h"
#include "progression/events/EventButtons.h"
#include "ui/ingame/AvailableTreatmentCollector.h"
#include "ui/ingame/IngameUI.h"
#include "world/ClinicScene.h"

namespace vetora {
namespace {

/// The clinic with an event bar, and a collector that counts its boxes.
class TreatmentCollector : public ClinicScene {
protected:
    // The x-ray step needs its symbol, so the sprite is registered before the list that names it.
    // The game is marked as playing last, when the whole scene stands.
    TreatmentCollector() {
        resources.Add("xraySign", Sprite::assetKind, "");
        Build("object diseases\n  Diseases\n    therapyList\n      - id=xray type=xray rooms=xray symbol=xraySign");
        Build("object bar\n  EventButtons\n  object Ready\n    EventButton treatmentReady");
        Build("object collector\n  AvailableTreatmentCollector");
        bar = &world.Find("bar")->Require<EventButtons>();
        Game::isPlaying = true;
    }

    /// The count on the bar's treatment button, or 0 without one.
    int Shown() const {
        // A button already marked for removal counts as gone, although its entry is still in the
        // list.
        for (const EventButtonInfo& entry : bar->activeButtons)
            if (entry.type == EventButtonType::treatmentReady && entry.button && !entry.button->remove)
                return entry.count;
        return 0;
    }

    AnimalData& WaitingCat() {
        AnimalData& cat = Patient(AnimalClass::small_cat);
        Room& box = room<AnimalBox>("CatBox");
        box.SetAnimal(&cat, true);
        // Fed, watered and clean, so that the waiting treatment is what its sign tells.
        Slot(box, RoomEquipmentType::food).SetItem(&ItemOf(ItemVariation::food_std), 1, true);
        Slot(box, RoomEquipmentType::water).SetItem(&ItemOf(ItemVariation::water_std), 1, true);
        Slot(box, RoomEquipmentType::clean).SetItem(&ItemOf(ItemVariation::clean_std), 1, true);
        cat.nextTherapy = TherapyID::xray;
        return cat;
    }

    // Gives the test the patient back after WaitingCat, whose result it did not keep.
    static std::vector<AnimalData*> Patients() { return Facility::GetAllAnimals(false); }

    EventButtons* bar = nullptr;
};

TEST_F(TreatmentCollector, CountsEveryThreeSecondsTheBoxesThatWaitButNotTheSelectedOne) {
    // The first count falls within this second and finds nothing. The cat comes at 1 s, is still
    // uncounted at 2 s, and is found by 4.5 s.
    Run(1);
    EXPECT_EQ(Shown(), 0);
    WaitingCat();
    Run(1);
    EXPECT_EQ(Shown(), 0) << "the next count is three seconds after the last";
    Run(2.5F);
    EXPECT_EQ(Shown(), 1);

    // The cat still waits, but the player is already in its box.
    Room::selected = &room("CatBox");
    Run(3.5F);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(TreatmentCollector, ATapWithNothingWaitingHidesTheButtonAndGoesNowhere) {
    WaitingCat();
    Run(3.5F);
    ASSERT_EQ(Shown(), 1);
    Patients().front()->nextTherapy = TherapyID::undef;
    // Brings the box's sign up to date with the therapy just removed. The bar still shows 1, so
    // the tap arrives with an outdated count.
    room("CatBox").UpdateIndicators();
    IngameUI::actionOnEventButton.Raise(EventButtonType::treatmentReady);
    Step();
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(Room::selected);
}

TEST_F(TreatmentCollector, ATapTakesThePlayerToTheWaitingBox) {
    WaitingCat();
    Run(3.5F);
    auto& collector = world.Find("collector")->Require<AvailableTreatmentCollector>();
    Room::selected = &room("Xray");
    IngameUI::actionOnEventButton.Raise(EventButtonType::treatmentReady);
    // The room left behind is remembered while the overlay closes, and forgotten when the journey
    // is over.
    EXPECT_EQ(collector.oldRoom, &room("Xray"));
    // The overlay covers the screen, and then goes.
    facility().OnTeleport(false);
    // The two calls stand for the overlay's callback: false when it covers the screen, true when
    // it clears it.
    facility().OnTeleport(true);
    EXPECT_EQ(Room::selected, &room("CatBox"));
    EXPECT_FALSE(collector.oldRoom);
}

} // namespace
} // namespace vetora
