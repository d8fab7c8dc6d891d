#pragma once
// A piece of a bird's picture that disappears together with the piece it copies.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class SpriteRenderer;
}

namespace veldgrim {

class BirdPiecesDisabler : public vg::Component {
  public:
    vg::Ref<vg::SpriteRenderer> CopyActive;

    void DisableMe();

    void Update() override;
};

}  // namespace veldgrim
