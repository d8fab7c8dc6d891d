/*
 * Plans the three camera moves of the swipe tutorial from the view's edges and the scroll limits,
 * and formats their shares for the log.
 */
#include "game/input/tutorial_slide.hpp"

#include <cmath>
#include <limits>

namespace veldgrim {
namespace {

// A side without a marker would send the camera to the end of the number line.
bool IsLimit(float boundary) {
    return std::isfinite(boundary) && std::fabs(boundary) < std::numeric_limits<float>::max();
}

std::string Percent(float part, float total) {
    // Each part is rounded by itself, so the sum can miss 100: parts of 5, 20 and 15 print as "13%
    // | 50% | 38%".
    const long value = total > 0 ? std::lround(part / total * 100.0f) : 0;
    return std::to_string(value) + "%";
}

}  // namespace

std::string TutorialSlide::PercentagesText() const {
    return Percent(first, total) + " | " + Percent(second, total) + " | " + Percent(third, total);
}

TutorialSlide PlanTutorialSlide(float cameraX, float halfViewWidth, float rightmostLeftBoundary,
                                float leftmostRightBoundary) {
    // The limits bound the view's edges, not its centre. With the camera at 10, a half width of 5
    // and limits 0 and 30, the edges 5 and 15 are 5 and 15 away, so the camera goes to 5, then 25,
    // then back: 5 + 20 + 15 = 40.
    const float leftEdge = cameraX - halfViewWidth;
    const float rightEdge = cameraX + halfViewWidth;
    const float leftDelta =
        IsLimit(rightmostLeftBoundary) ? std::fabs(rightmostLeftBoundary - leftEdge) : 0;
    const float rightDelta =
        IsLimit(leftmostRightBoundary) ? std::fabs(leftmostRightBoundary - rightEdge) : 0;
    TutorialSlide slide;
    slide.leftDest = cameraX - leftDelta;
    slide.rightDest = cameraX + rightDelta;
    slide.first = std::fabs(cameraX - slide.leftDest);
    slide.second = std::fabs(slide.leftDest - slide.rightDest);
    slide.third = std::fabs(slide.rightDest - cameraX);
    slide.total = slide.first + slide.second + slide.third;
    return slide;
}

}  // namespace veldgrim
