#pragma once
// A lane's answer to a tap (its clickable skips the walk to it): a stroke is heard at once and
// the hero swims to the lane's "GoTo" point, so that even a tap on the lane he is on answers.
#include <string>

#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class SwimStroke : public UsableItem {
  public:
    std::string Sound = "SwimStrokeSound";

    void Use() override;
};

}  // namespace veldgrim
