#pragma once
// Walking rules placed into scenes: a trigger area that turns the hero back to a stop point, and
// receivers of the walk-end message "StopOnEdge".
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class PathMover;

class PlayerStopper : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> StopPos;
    vg::Ref<PathMover> Player;

    void OnTriggerEnter2D(vg::Collider2D& other) override;
};

// A receiver placed so that "StopOnEdge" always finds one.
class StopsOnEdge : public vg::Component {
  public:
    void StopOnEdge(const std::string& /*edgeName*/) {}
};

// Closes the way beyond the chest once the hero has stopped at it. Its use is the base one.
class OnEdgeStopper : public UsableItem {
  public:
    void StopOnEdge(const std::string& edgeName);
};

// A go-to point of a ladder whose use does nothing but may switch itself off.
class LadderGoToOverride : public UsableItem {
  public:
    bool DisablesSelf = false;
    void Use() override;
};

}  // namespace veldgrim
