#pragma once

#include "core/body/AnimalObjects.h"
#include "core/body/ExaminationArea.h"

#include <array>
#include <vector>

namespace vetora {

/// The examination areas of a patient. While active it decides each frame, from the way the camera looks, which areas
/// the player can see: only the touches of visible areas that matter for the diagnosis are on.
class ExaminationAreas final : public Component {
public:
    /// As authored; several may not share a position.
    std::vector<ExaminationArea> areas;
    bool active = false;

    VETORA_FIELDS(Component, areas, active)

public:
    void SetActive(bool on) { active = on; }
    int NumAreas() const { return static_cast<int>(areas.size()); }
    AnimalObjects* Objects() const { return objects.Get(); }

    /// Every area becomes not relevant and not found.
    void Reset();
    /// Also clears `found`.
    void SetRelevant(AnimalObjectPosition pos, bool relevant);
    void SetFound(AnimalObjectPosition pos, bool found);
    void UpdateHintProgress() const;
    void Check();

    ExaminationArea* GetArea(AnimalObjectPosition pos) const;
    ExaminationArea* GetArea(int pos) const;
    bool IsRelevant(AnimalObjectPosition pos) const;
    bool WasFound(AnimalObjectPosition pos) const;
    bool IsVisible(AnimalObjectPosition pos) const;
    float GetRelValue(AnimalObjectPosition pos) const;
    Vec3 GetDisplayPosition(AnimalObjectPosition pos) const;
    CameraTarget* GetCamPosition(AnimalObjectPosition pos) const;
    /// This object when there is no area at `pos`.
    Object* GetFxPosition(AnimalObjectPosition pos) const;
    /// `undef` for an index outside the authored list.
    AnimalObjectPosition GetPosition(int index) const;
    /// True while a relevant area is still to be found.
    bool LeftRelevants() const;

private:
    /// Refuses an area that could never be seen or found: one without a place, a second at its place, one without
    /// test points, or a point without its direction, its close-up camera or a limit above 0.
    void CheckContent() const override;
    void OnStarted() override;
    void OnFrame() override;
    void SetUp();

    std::array<ExaminationArea*, AnimalObjects::positionCount> byPosition{};
    Ref<AnimalObjects> objects;
    bool setUp = false;
};

} // namespace vetora
