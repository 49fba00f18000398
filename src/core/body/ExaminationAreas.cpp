/*
 * Decides from the camera's direction which examination areas are visible and switches their
 * colliders to match. `SetUp` indexes the authored areas by position, turns the colliders off and
 * resets the areas; it runs once, from `OnStarted` or from the first `Check`. While `active` is
 * set, `OnFrame` calls `Check`, and the getters return what its last run left in the areas.
 */
#include "core/body/ExaminationAreas.h"

#include "engine/render/Camera.h"
#include "minigames/MinigameUI.h"
#include "platform/camera/CamControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vetora {

void ExaminationAreas::CheckContent() const {
    // One flag for each position: `exchange` returns true when a second area claims the same
    // place.
    std::array<bool, AnimalObjects::positionCount> taken{};
    for (const ExaminationArea& area : areas) {
        const auto index = static_cast<std::size_t>(area.position);
        const std::string place = NameOf(area.position);
        if (area.position == AnimalObjectPosition::undef || index >= taken.size())
            throw std::runtime_error("an examination area needs a place of the body");
        if (std::exchange(taken.at(index), true))
            throw std::runtime_error("two examination areas at " + place);
        if (area.testPoints.empty())
            throw std::runtime_error("the examination area at " + place + " has no testPoints");
        for (const ExaminationTestPoint& point : area.testPoints) {
            if (!point.orientationIndicator || !point.camPosition)
                throw std::runtime_error("a test point at " + place +
                                         " needs an orientationIndicator and a camPosition");
            // Written as a negation so that NaN is refused along with 0 and below; `Init` divides
            // by this value.
            if (!(point.maxAngleToCam > 0))
                throw std::runtime_error("a test point at " + place + " needs a maxAngleToCam above 0");
        }
    }
}

void ExaminationAreas::OnStarted() {
    SetUp();
}

void ExaminationAreas::SetUp() {
    if (setUp)
        return;
    setUp = true;
    // The index holds addresses of elements of `areas`, so the vector must not grow or be
    // reordered from here on.
    byPosition.fill(nullptr);
    for (ExaminationArea& area : areas) {
        const auto index = static_cast<std::size_t>(area.position);
        if (index >= byPosition.size())
            continue;
        // The first area at a position keeps it; a later one is only logged, and lookups by
        // position do not reach it.
        if (byPosition.at(index))
            Log::Error("ExaminationAreas.Start - area already set: {}", NameOf(area.position));
        else
            byPosition.at(index) = &area;
    }
    objects = GetObject().Get<AnimalObjects>();
    if (!objects)
        Log::Error("ExaminationAreas.Start - AnimalObjects not found in {}", GetObject().Name());
    else
        objects->EnableAllColliders(false);
    Reset();
}

void ExaminationAreas::OnFrame() {
    if (active)
        Check();
}

// Leaves `visible`, the best values and the colliders as they are; the next `Check` brings
// `visible` and the colliders into line.
void ExaminationAreas::Reset() {
    for (ExaminationArea& area : areas)
        area.Init(false);
}

void ExaminationAreas::SetRelevant(AnimalObjectPosition pos, bool relevant) {
    if (ExaminationArea* area = GetArea(pos))
        area->Init(relevant);
}

// The area need not be relevant, but the progress counts only those that are.
void ExaminationAreas::SetFound(AnimalObjectPosition pos, bool found) {
    if (ExaminationArea* area = GetArea(pos))
        area->found = found;
    UpdateHintProgress();
}

void ExaminationAreas::UpdateHintProgress() const {
    int relevant = 0;
    int found = 0;
    for (const ExaminationArea& area : areas)
        if (area.relevant) {
            ++relevant;
            found += area.found ? 1 : 0;
        }
    // With nothing to find, the bar stays empty rather than dividing by nothing.
    const float share = relevant == 0 ? 0 : static_cast<float>(found) / static_cast<float>(relevant);
    // With 3 relevant areas and 1 of them found, the bar gets a third and the text reads 1/3.
    MinigameUI::ShowHintProgress(share, fmt::format("{}/{}", found, relevant));
}

void ExaminationAreas::Check() {
    SetUp();
    // Only the camera's direction counts, not its place. The factor turns the direction round; its
    // size of 10 drops out when `Test` divides by the lengths.
    const Vec3 towardsCamera = CamControl::GetCamera().GetObject().Forward() * -10.F;
    for (ExaminationArea& area : areas) {
        area.visible = area.Test(towardsCamera);
        // Without a marker table there are no touches to switch.
        if (objects)
            objects->EnableCollider(area.position, area.visible);
    }
}

ExaminationArea* ExaminationAreas::GetArea(AnimalObjectPosition pos) const {
    return GetArea(static_cast<int>(pos));
}

// Here `pos` is the numeric value of a position, unlike the list index that `GetPosition` takes.
// Null outside the range and for a position without an area.
ExaminationArea* ExaminationAreas::GetArea(int pos) const {
    if (pos < 0 || pos >= static_cast<int>(byPosition.size()))
        return nullptr;
    return byPosition.at(static_cast<std::size_t>(pos));
}

bool ExaminationAreas::IsRelevant(AnimalObjectPosition pos) const {
    const ExaminationArea* area = GetArea(pos);
    return area && area->relevant;
}

bool ExaminationAreas::WasFound(AnimalObjectPosition pos) const {
    const ExaminationArea* area = GetArea(pos);
    return area && area->found;
}

bool ExaminationAreas::IsVisible(AnimalObjectPosition pos) const {
    const ExaminationArea* area = GetArea(pos);
    return area && area->visible;
}

float ExaminationAreas::GetRelValue(AnimalObjectPosition pos) const {
    const ExaminationArea* area = GetArea(pos);
    return area ? area->lastBestRelVal : 0;
}

Vec3 ExaminationAreas::GetDisplayPosition(AnimalObjectPosition pos) const {
    const ExaminationArea* area = GetArea(pos);
    return area && area->displayPoint ? area->displayPoint->Position() : Vec3{};
}

// Null without an area, and also until one of the area's points has passed its test.
CameraTarget* ExaminationAreas::GetCamPosition(AnimalObjectPosition pos) const {
    const ExaminationArea* area = GetArea(pos);
    return area ? area->bestCamPos.Get() : nullptr;
}

// An area gives null as long as no point has passed, or when its best point has no `fxPosition`.
Object* ExaminationAreas::GetFxPosition(AnimalObjectPosition pos) const {
    const ExaminationArea* area = GetArea(pos);
    return area ? area->bestFxPosition.Get() : &GetObject();
}

AnimalObjectPosition ExaminationAreas::GetPosition(int index) const {
    if (index < 0 || index >= NumAreas())
        return AnimalObjectPosition::undef;
    return areas.at(static_cast<std::size_t>(index)).position;
}

bool ExaminationAreas::LeftRelevants() const {
    return std::ranges::any_of(areas, [](const ExaminationArea& area) { return area.relevant && !area.found; });
}

} // namespace vetora
