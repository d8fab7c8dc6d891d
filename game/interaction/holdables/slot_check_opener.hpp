#pragma once
// A scene's answer to a solved slot arrangement: on "OnSlotCheck" from the slot checker on the
// same object it opens ways and shows and hides objects.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class Edge;

class SlotCheckOpener : public vg::Component {
  public:
    std::vector<vg::Ref<Edge>> EdgesToOpen;
    std::vector<vg::Ref<vg::SceneObject>> ObjectsToShow;
    std::vector<vg::Ref<vg::SceneObject>> ObjectsToHide;

    void OnSlotCheck();
};

}  // namespace veldgrim
