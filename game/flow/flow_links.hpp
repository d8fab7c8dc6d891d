#pragma once
// What the scene flow needs from subsystems that later issues build: the in-game interface (the
// scene's UI controller hides its elements while a scene finishes), the collectables check that
// decides the ending, and the inventory's item checks. Those classes implement the interfaces
// below or fill the links of the world's FlowLinks service; until they do, an empty link answers
// "no" and does nothing.
#include <functional>
#include <string>

namespace vg {
class World;
}  // namespace vg

namespace veldgrim {

// The scene's interface as a finish sees it (UIController).
class FinishInterface {
  public:
    virtual ~FinishInterface() = default;
    virtual void EnableElementsWhileFinishScript(bool enabled) = 0;
};

// Whether the player earned the true ending (the collectables check).
class TrueEndingSource {
  public:
    virtual ~TrueEndingSource() = default;
    virtual bool TrueEndingChosen() const = 0;
};

struct FlowLinks {
    static FlowLinks& Of(vg::World& world);

    std::function<bool(const std::string&)> InInventory;  // Inventory.InInventory
    std::function<void(const std::string&)> RemoveItem;   // Inventory.RemoveItem
    std::function<void(const std::string&)> AddItem;      // Inventory.AddItem

    bool Holds(const std::string& item) const { return InInventory && InInventory(item); }
    void Remove(const std::string& item) const {
        if (RemoveItem) RemoveItem(item);
    }
    void Add(const std::string& item) const {
        if (AddItem) AddItem(item);
    }
};

}  // namespace veldgrim
