/*
 * Records the callbacks of the physics tests in one program-wide list, and provides the helpers
 * that build boxes, filter that list by label and run fixed steps.
 */
#include "physics_test_support.hpp"

#include "engine/core/fields.hpp"

using vg::test::ContactLog;
VG_COMPONENT(ContactLog, vg::Component) { t.Field("Label", &ContactLog::Label); }

namespace vg::test {

std::vector<std::string>& PhysicsEvents() {
    static std::vector<std::string> events;
    return events;
}

void ContactLog::Record(const std::string& event, Collider2D& other) {
    PhysicsEvents().push_back(Label + "." + event + "(" + other.Object().Name() + ")");
    if (React) React(event, other);
}

void ContactLog::Collision(const std::string& event, const Collision2D& c) {
    // Stored first, so that React can already read it.
    LastCollision = c;
    Record(event, *c.collider);
}

void ContactLog::Pointer(const std::string& event) {
    PhysicsEvents().push_back(Label + "." + event);
}

std::vector<std::string> EventsOf(const std::string& label) {
    std::vector<std::string> out;
    // The dot keeps the label 'zone' from also matching events of 'zone2'.
    const std::string prefix = label + ".";
    for (const auto& e : PhysicsEvents())
        if (e.rfind(prefix, 0) == 0) out.push_back(e.substr(prefix.size()));
    return out;
}

SceneObject& AddBoxObject(World& world, const std::string& name, glm::vec2 position, glm::vec2 size,
                          bool trigger) {
    SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetLocalPosition({position, 0.0f});
    auto* box = o.AddComponent<BoxCollider2D>();
    box->Size = size;
    box->IsTrigger = trigger;
    return o;
}

void RunFixedSteps(World& world, int n) {
    // Aims half a step short of the target so rounding can't cost or add a step: for n = 2 the
    // goal is 0.03 s ahead, passed at 0.04 but not at 0.02.
    const double goal = world.GetTime().fixedTime + (n - 0.5) * Time::kFixedDeltaTime;
    while (world.GetTime().fixedTime < goal)
        world.Step(0.005f);
}

}  // namespace vg::test
