/*
 * Adds the minigames and the parts they are built from, such as the manager, help screens and
 * single targets. Components are all it registers: no method of a minigame gets an action name
 * here. The list starts with the shared types and goes on with the separate games.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "minigames/Button3D.h"
#include "minigames/DummyHeal.h"
#include "minigames/IMinigame.h"
#include "minigames/MinigameAnimatorEvents.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameUI.h"
#include "minigames/SimpleHelpScreen.h"
#include "minigames/bandage/MinigameBandage.h"
#include "minigames/cardio/MinigameCardio.h"
#include "minigames/disinfection/DisinfectionPoint.h"
#include "minigames/disinfection/DisinfectionSet.h"
#include "minigames/disinfection/MinigameDisinfection.h"
#include "minigames/examination/ExaminationScreen.h"
#include "minigames/examination/MinigameExamination.h"
#include "minigames/itemdrop/DockingMinigame.h"
#include "minigames/itemdrop/MinigameSimpleItemDrop.h"
#include "minigames/pick/MinigamePick.h"
#include "minigames/rub/MinigameRub.h"
#include "minigames/spirometry/MinigameSpirometry.h"
#include "minigames/stroke/MinigameStroke.h"
#include "minigames/suture/MinigameSuturation.h"
#include "minigames/ultrasound/MinigameUltrasonic.h"
#include "minigames/ultrasound/MinigameUltrasonicTarget.h"
#include "minigames/wash/BubblePosition.h"
#include "minigames/wash/MinigameWash.h"
#include "minigames/weighing/MinigameWeigh.h"
#include "minigames/xray/MinigameXRay.h"

namespace vetora {

void RegisterMinigameComponents(ComponentRegistry& registry) {
    registry.Add<MinigameManager>("MinigameManager");
    // IMinigame has a string of its own, as IMinigameScreen has below, so content can name these
    // two directly and not just the types made for one game.
    registry.Add<IMinigame>("IMinigame");
    registry.Add<MinigameUI>("MinigameUI");
    registry.Add<IMinigameScreen>("IMinigameScreen");
    registry.Add<SimpleHelpScreen>("SimpleHelpScreen");
    // No header in the list above bears this name, nor that of IMinigameScreen. Both come in
    // through a header named after something else, so an include that looks unused may still be
    // needed.
    registry.Add<HelpScreenPick>("HelpScreenPick");
    registry.Add<Button3D>("Button3D");
    registry.Add<DummyHeal>("DummyHeal");
    // The one type here that goes through AddBehaviour.
    registry.AddBehaviour<MinigameAnimatorEvents>("MinigameAnimatorEvents");
    registry.Add<MinigameExamination>("MinigameExamination");
    registry.Add<ExaminationScreen>("ExaminationScreen");
    registry.Add<MinigameStroke>("MinigameStroke");
    registry.Add<MinigameSimpleItemDrop>("MinigameSimpleItemDrop");
    registry.Add<DockingMinigame>("DockingMinigame");
    registry.Add<MinigameCardio>("MinigameCardio");
    registry.Add<MinigameXRay>("MinigameXRay");
    registry.Add<MinigameSpirometry>("MinigameSpirometry");
    registry.Add<MinigameUltrasonic>("MinigameUltrasonic");
    // A second component beside MinigameUltrasonic, with its own string. Washing is split in the
    // same way with BubblePosition, and disinfection with its set and its points.
    registry.Add<MinigameUltrasonicTarget>("MinigameUltrasonicTarget");
    registry.Add<MinigameWeigh>("MinigameWeigh");
    registry.Add<MinigameRub>("MinigameRub");
    registry.Add<MinigameWash>("MinigameWash");
    registry.Add<BubblePosition>("BubblePosition");
    registry.Add<MinigameDisinfection>("MinigameDisinfection");
    registry.Add<DisinfectionSet>("DisinfectionSet");
    registry.Add<DisinfectionPoint>("DisinfectionPoint");
    registry.Add<MinigameBandage>("MinigameBandage");
    registry.Add<MinigamePick>("MinigamePick");
    // A new minigame needs a line like this besides its include. Without the line the program
    // still builds, but content cannot name the type.
    registry.Add<MinigameSuturation>("MinigameSuturation");
}

} // namespace vetora
