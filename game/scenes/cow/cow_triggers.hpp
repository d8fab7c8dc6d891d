#pragma once
// Animation events of the cow's body: its pull on the chain and its kicks.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CowTriggers : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Chain;

    void CowPull(bool isPulling);
    void CowKick();
};

}  // namespace veldgrim
