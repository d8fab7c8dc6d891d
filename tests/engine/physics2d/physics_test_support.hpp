#pragma once
// Fixture components and helpers for the physics tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"

namespace vg::test {

// "label.Event(other object name)" for every contact and pointer callback, in call order.
std::vector<std::string>& PhysicsEvents();

class ContactLog : public Component {
  public:
    std::string Label = "log";
    // Runs after recording, to act from inside a callback.
    std::function<void(const std::string& event, Collider2D& other)> React;
    Collision2D LastCollision;

    void OnTriggerEnter2D(Collider2D& other) override { Record("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Record("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Record("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override { Collision("CollisionEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Collision("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Collision("CollisionExit", c); }

    void OnPointerDown() override { Pointer("Down"); }
    void OnPointerUp() override { Pointer("Up"); }
    void OnPointerClick() override { Pointer("Click"); }
    void OnPointerEnter() override { Pointer("Enter"); }
    void OnPointerOver() override { Pointer("Over"); }
    void OnPointerExit() override { Pointer("Exit"); }

  private:
    void Record(const std::string& event, Collider2D& other);
    void Collision(const std::string& event, const Collision2D& c);
    void Pointer(const std::string& event);
};

// Events of one label only, without the label: {"TriggerEnter(B)", ...}.
std::vector<std::string> EventsOf(const std::string& label);

SceneObject& AddBoxObject(World& world, const std::string& name, glm::vec2 position, glm::vec2 size,
                          bool trigger = false);
// Runs whole frames of 5 ms until `n` more fixed steps of 20 ms have run (one per frame at most).
void RunFixedSteps(World& world, int n);

}  // namespace vg::test
