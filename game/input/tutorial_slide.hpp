#pragma once
// The swipe tutorial's slide: from where the camera stands to the left limit, across to the
// right limit and back, as three parts of one move.
#include <string>

namespace veldgrim {

struct TutorialSlide {
    float leftDest = 0, rightDest = 0;
    float first = 0, second = 0, third = 0;
    float total = 0;

    // Seconds of each part when the whole slide takes `seconds`; none without a distance.
    float FirstSeconds(float seconds) const { return Share(first) * seconds; }
    float SecondSeconds(float seconds) const { return Share(second) * seconds; }
    float ThirdSeconds(float seconds) const { return Share(third) * seconds; }
    // "F% | S% | T%", each part as a whole percentage of the total.
    std::string PercentagesText() const;

  private:
    float Share(float part) const { return total > 0 ? part / total : 0; }
};

// `cameraX` and `halfViewWidth` in scene units; the limits as the camera reports them, where the
// lowest and highest float mean "no marker on that side", which gives no slide to that side.
TutorialSlide PlanTutorialSlide(float cameraX, float halfViewWidth, float rightmostLeftBoundary,
                                float leftmostRightBoundary);

}  // namespace veldgrim
