#pragma once
// A piece of a clickable's picture with a trigger area of its own (a bird's neck below its head):
// the pointer over the piece counts as over the clickable above it, so an item dragged onto the
// piece makes the whole glow.
#include "engine/core/component.hpp"

namespace veldgrim {

class ClickableItem;

class ClickablePiece : public vg::Component {
  public:
    void OnPointerEnter() override;
    void OnPointerOver() override;
    void OnPointerExit() override;

  private:
    ClickableItem* Owner() const;
};

}  // namespace veldgrim
