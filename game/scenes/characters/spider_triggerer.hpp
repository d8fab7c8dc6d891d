#pragma once
// The animation events of a lurking spider's animated body, passed on to its script and its edge.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class Edge;
class SpiderManScript;

class SpiderTriggerer : public vg::Component {
  public:
    vg::Ref<Edge> MyEdge;
    vg::Ref<SpiderManScript> Spider;

    void StopAttack();
    // The drop landed: a hero below is hit.
    void SpiderChaos();
    void ActivateEdge();
    void DeactivateEdge();
    void UnscarePlayer();
};

}  // namespace veldgrim
