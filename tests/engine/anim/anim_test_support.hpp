#pragma once
// A world whose data directory is tests/fixtures (controllers in fixtures/animators/), an
// animated object with a receiver of event calls, and frame stepping in exact binary steps.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "tests/engine/core/fixture_paths.hpp"

namespace vg::test {

// Records every animation event that reaches it.
class AnimEventLog : public Component {
  public:
    std::vector<std::string> calls;
    void Mark(std::string what) { calls.push_back(what); }
    void Ping() { calls.push_back("ping"); }
    void Count(int n) { calls.push_back("int:" + std::to_string(n)); }
    void Scale(float f) { calls.push_back("float:" + std::to_string(f)); }
    void PlayLoop() {
        calls.push_back("play");
        GetComponent<Animator>()->Play("Loop");
    }
};

class AnimatorTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.125f;  // exact in binary: state times land on keys

    World world{WorldConfig{Fixture(""), true}};
    SceneObject& hero = Character("Hero");
    AnimEventLog* log = hero.GetComponent<AnimEventLog>();
    SceneObject& body = *hero.GetTransform().Find("Body");

    // An object with a receiver of events and the "Body" child the hero's curves drive.
    SceneObject& Character(const std::string& name) {
        SceneObject& o = world.CreateObject(name);
        o.AddComponent<AnimEventLog>();
        world.CreateObject("Body", &o);
        return o;
    }

    Animator& Animate(const std::string& controller, SceneObject* on = nullptr) {
        Animator* a = (on ? *on : hero).AddComponent<Animator>();
        a->Controller = controller;
        return *a;
    }
    SceneObject& Child(const std::string& name, SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent ? parent : &hero);
    }
    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i)
            world.Step(dt);
    }
    // Frames until the state's time reaches `seconds` more (whole frames).
    void Seconds(float seconds, float dt = kFrame) { Frames(int(seconds / dt + 0.5f), dt); }
};

}  // namespace vg::test
