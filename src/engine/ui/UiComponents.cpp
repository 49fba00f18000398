/*
 * Enters the UI component classes into a registry, each under a name that equals its class name.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace vetora {

// The names are plain strings, so renaming a class leaves its registered name as it was. Bases
// such as `Control` and `Graphic` are not entered, and a new component needs a line of its own
// here.
void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<Canvas>("Canvas");
    registry.Add<Rect>("Rect");
    registry.Add<Group>("Group");
    registry.Add<ClipRect>("ClipRect");
    registry.Add<HitArea>("HitArea");
    registry.Add<Image>("Image");
    registry.Add<Text>("Text");
    registry.Add<Row>("Row");
    registry.Add<Column>("Column");
    registry.Add<Grid>("Grid");
    registry.Add<Button>("Button");
    registry.Add<Slider>("Slider");
    registry.Add<ScrollView>("ScrollView");
}

} // namespace vetora
