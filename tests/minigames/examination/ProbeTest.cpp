/*
 * Builds the clinic on its own, hands the facility its save data and prints each room's id, type
 * and whether it has furniture, then the captured errors and warnings. It checks nothing itself;
 * the printed list is the result.
 */
#include "app/Components.h"
#include "core/patients/AnimalData.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"
#include "engine/scene/Template.h"

namespace vetora {
namespace {

class Probe : public SceneTest {
protected:
    Probe() : SceneTest(true) { RegisterAllComponents(registry); }
};

TEST_F(Probe, Clinic) {
    // Has to exist before Build, so that messages logged while the clinic is being built are
    // listed too.
    LogCapture log;
    Build(R"(
        object Scene
          instance clinic/clinic Clinic
    )");
    Step();
    Facility::instance->SetSaveData("", 2);
    Step();
    for (DecoContainer* c : Facility::GetAllDecoContainer())
        if (auto* r = dynamic_cast<Room*>(c)) std::printf("room %s %s furn=%d\n", r->roomID().c_str(), NameOf(r->roomType).c_str(), r->currentFurniture() != nullptr);
    for (auto& e : log.errors) std::printf("E %s\n", e.c_str());
    for (auto& e : log.warnings) std::printf("W %s\n", e.c_str());
}

}
}
