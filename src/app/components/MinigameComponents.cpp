#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "minigames/Button3D.h"
#include "minigames/DummyHeal.h"
#include "minigames/IMinigame.h"
#include "minigames/MinigameAnimatorEvents.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameUI.h"
#include "minigames/SimpleHelpScreen.h"
#include "minigames/examination/ExaminationScreen.h"
#include "minigames/examination/MinigameExamination.h"
#include "minigames/itemdrop/DockingMinigame.h"
#include "minigames/itemdrop/MinigameSimpleItemDrop.h"
#include "minigames/stroke/MinigameStroke.h"

namespace vetora {

void RegisterMinigameComponents(ComponentRegistry& registry) {
    registry.Add<MinigameManager>("MinigameManager");
    registry.Add<IMinigame>("IMinigame");
    registry.Add<MinigameUI>("MinigameUI");
    registry.Add<IMinigameScreen>("IMinigameScreen");
    registry.Add<SimpleHelpScreen>("SimpleHelpScreen");
    registry.Add<HelpScreenPick>("HelpScreenPick");
    registry.Add<Button3D>("Button3D");
    registry.Add<DummyHeal>("DummyHeal");
    registry.AddBehaviour<MinigameAnimatorEvents>("MinigameAnimatorEvents");
    registry.Add<MinigameExamination>("MinigameExamination");
    registry.Add<ExaminationScreen>("ExaminationScreen");
    registry.Add<MinigameStroke>("MinigameStroke");
    registry.Add<MinigameSimpleItemDrop>("MinigameSimpleItemDrop");
    registry.Add<DockingMinigame>("DockingMinigame");
}

} // namespace vetora
