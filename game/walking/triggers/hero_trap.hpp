#pragma once
// A hazard of the scene (a crumbling ledge, a thorn pit): when the hero's feet enter its 2D
// trigger area he stops there and `Trigger` fires on his animator, whose death animation then
// calls the death handler; `Effect`, when given, is played by name. Entries while the hero is
// already dying (a death state playing, or the restart under way) are ignored, so stepping in
// again cannot start a second death.
#include <string>

#include "engine/core/component.hpp"

namespace veldgrim {

class HeroTrap : public vg::Component {
  public:
    static constexpr const char* kHeroFeet = "PlayerCollider";
    static constexpr const char* kDeathTag = "Death";  // the tag of the hero's death states

    std::string Trigger = "Die";
    std::string Effect;  // a sound object of the scene; empty: silent

    int Springs() const { return _Springs; }

    void OnTriggerEnter2D(vg::Collider2D& other) override;

  private:
    friend struct HeroTrapDescription;
    int _Springs = 0;
};

}  // namespace veldgrim
