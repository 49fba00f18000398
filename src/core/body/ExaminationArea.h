#pragma once

#include "core/body/AnimalObjectPosition.h"
#include "core/body/ExaminationTestPoint.h"

#include <string>
#include <vector>

namespace vetora {

/// A place of the body that the examination can find, seen through the best of its test points.
struct ExaminationArea {
    /// For the authors only.
    std::string editorID;
    AnimalObjectPosition position = AnimalObjectPosition::undef;
    std::vector<ExaminationTestPoint> testPoints;
    /// Where the screen shows the area's icon.
    Ref<Object> displayPoint;

    VETORA_RECORD(ExaminationArea, editorID, position, testPoints, displayPoint)

    float lastBestRelVal = 0;
    bool visible = false;
    bool relevant = false;
    bool found = false;
    Ref<CameraTarget> bestCamPos;
    Ref<Object> bestFxPosition;

    /// Clears `found`.
    void Init(bool isRelevant);
    /// Only a relevant area can be visible; one that is not keeps its best values.
    bool Test(Vec3 towardsCamera);
};

} // namespace vetora
