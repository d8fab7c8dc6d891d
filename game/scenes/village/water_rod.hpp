#pragma once
// The rod's use reaction of a scene whose rod walk takes the controls away: it names the edges the
// hero walks with the rod held out. Only the list is read yet, by the input enabler.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class Edge;

class WaterRod : public UsableItem {
  public:
    std::vector<vg::Ref<Edge>> EdgesChange;
};

}  // namespace veldgrim
