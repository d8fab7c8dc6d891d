#pragma once
// Marks a component whose object carries template edges: edges below it are not part of the
// scene's graph but are spliced in by PathManager::AddEdge while the owner rests on a slot.
// HoldableItem and SlotForHeldItem (issue 5's inventory follow-up, slots and held items) derive
// from it; nothing else should.

namespace veldgrim {

class EdgeTemplateOwner {
  public:
    virtual ~EdgeTemplateOwner() = default;
};

}  // namespace veldgrim
