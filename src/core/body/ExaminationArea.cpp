/*
 * Scores how squarely each test point faces the camera and keeps the best score for the area.
 * `Init` must run before `Test`, since it fills the `invAngle` that scales the score.
 */
#include "core/body/ExaminationArea.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vetora {

bool ExaminationTestPoint::Test(Vec3 towardsCamera) {
    const Vec3 out = orientationIndicator ? orientationIndicator->Forward() : Vec3{};
    const double lengths = static_cast<double>(glm::length(towardsCamera)) * static_cast<double>(glm::length(out));
    if (lengths < 1e-15)
        lastAngle = 0;
    else {
        // Rounding can push the quotient just past 1, where `acos` gives NaN.
        const double cosine = std::clamp(static_cast<double>(glm::dot(towardsCamera, out)) / lengths, -1.0, 1.0);
        lastAngle = static_cast<float>(std::acos(cosine) * 180 / std::numbers::pi);
    }
    // With a limit of 50, 25 degrees give about 0.5 and 60 give -1.
    lastRelVal = lastAngle <= maxAngleToCam ? 1 - (lastAngle * invAngle) : -1;
    return lastRelVal >= 0;
}

void ExaminationArea::Init(bool isRelevant) {
    for (ExaminationTestPoint& point : testPoints)
        point.invAngle = 1 / point.maxAngleToCam;
    relevant = isRelevant;
    found = false;
}

bool ExaminationArea::Test(Vec3 towardsCamera) {
    if (!relevant)
        return false;
    lastBestRelVal = -1;
    // Equal scores keep the earlier point; if no point passes, the previous best positions stay.
    for (ExaminationTestPoint& point : testPoints)
        if (point.Test(towardsCamera) && point.lastRelVal > lastBestRelVal) {
            lastBestRelVal = point.lastRelVal;
            bestCamPos = point.camPosition;
            bestFxPosition = point.fxPosition;
        }
    return lastBestRelVal > 0;
}

} // namespace vetora
