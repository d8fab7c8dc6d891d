#pragma once
// The moves every prop's use reaction is made of, once: which item is selected or owned, handing
// the prop to the hero's usage component with his trigger and a sound found by name, taking the
// used item, giving one, switching ways of the graph and the prop's own trigger areas.
#include <string>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class Edge;

class PropReaction : public UsableItem {
  protected:
    bool Selected(const std::string& item) const;
    bool Owned(const std::string& item) const;
    // Takes the used item by name; `log` false for the quiet removals of key-frame events.
    void Consume(const std::string& item, bool log = true) const;
    void Give(const std::string& item) const;

    // The hero acts on this prop (or on `prop`): at his key frame its animator gets "Used", `take`
    // (if any) goes into the inventory and the sound object of that name plays.
    void HandToHero(const std::string& trigger, const std::string& sound,
                    vg::SceneObject* take = nullptr, vg::SceneObject* prop = nullptr);
    // This prop's 2D trigger areas, which take its taps.
    void SetAreas(bool enabled);
    vg::Animator* HeroAnimator() const;
    void FireOn(vg::SceneObject* target, const std::string& trigger) const;
    // The picture of an item laid on the prop: its child of the item's name, when it has one.
    void ShowLaid(const std::string& item, bool shown) const;
    static void SetWay(const vg::Ref<Edge>& edge, bool open);
};

}  // namespace veldgrim
