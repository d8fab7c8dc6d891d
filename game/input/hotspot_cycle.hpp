#pragma once
// What the cycling button steps through: the places a player without a pointer can jump the
// cursor to. In play, every interactive object of the scene (the camera scrolls to one out of
// view); in an open close-up, its pointer areas; where neither exists or the game is paused (the
// menus, the pause panel, the map), the widgets that take a press.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.hpp"

namespace vg {
class World;
class SceneObject;
}  // namespace vg

namespace veldgrim {

struct Hotspot {
    vg::Ref<vg::SceneObject> object;
    // Where the cursor goes: world units on the play field, screen pixels for a widget.
    glm::vec2 point{0.0f};
    bool widget = false;
};

// The hotspots: on the play field left to right (top first at one x), widgets row by row.
std::vector<Hotspot> CollectHotspots(vg::World& world);

// A point inside the object's own pointer area where a tap finds it first (another clickable or a
// widget may cover the rest); none when no such point exists.
std::optional<glm::vec2> ReachablePoint(vg::World& world, vg::SceneObject& object);

}  // namespace veldgrim
