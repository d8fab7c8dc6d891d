#pragma once
// What the village tells the player and the moments that tie its pieces together: a caption for
// what to do next, the villagers running to the spring once it flows, the baker's loaf left there
// in thanks, and the gate of the hill path opening once the child has the bread.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class ChildHelpsScript;
class Edge;
class MiniPersonController;
class StoryCaption;
class WaterSpoutScript;

class VillageStory : public vg::Component {
  public:
    static constexpr float kMudCaptionTime = 4;
    static constexpr float kNearChild = 1.2f;
    static constexpr const char* kBreadSound = "PickUpSound";

    vg::Ref<StoryCaption> Caption;
    std::vector<vg::Ref<WaterSpoutScript>> Spouts;
    vg::Ref<MiniPersonController> Baker;
    // Moved beside the spring: where the villagers gather.
    vg::Ref<vg::SceneObject> Gathering;
    vg::Ref<vg::SceneObject> Bread;
    vg::Ref<ChildHelpsScript> Child;
    vg::Ref<Edge> HillPath;
    vg::Ref<vg::SceneObject> GateClosed;
    vg::Ref<vg::SceneObject> GateOpen;

    void Update() override;

  private:
    friend struct VillageStoryDescription;
    const char* Term() const;
    void OnSpring(WaterSpoutScript& spout);
    float Now() const;

    vg::Ref<WaterSpoutScript> _Spring;
    bool _BreadLeft = false;
    int _MudCount = 0;
    float _MudTime = -100;
};

}  // namespace veldgrim
