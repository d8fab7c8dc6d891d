#pragma once
// Fixture components that record what the world calls on them.
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace vg::test {

// A static inside an inline function is one object for the whole program, so probe.cpp and every
// test file share the same list.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Probe : public Component {
  public:
    std::string Label = "probe";
    int Counter = 0;
    float Speed = 1.5f;
    Ref<SceneObject> Target;
    Ref<Probe> Peer;
    std::vector<Ref<SceneObject>> Targets;

    // Uses the label of the moment: callbacks that run before a test sets Label are recorded under
    // "probe".
    void Record(const std::string& what) { Calls().push_back(Label + "." + what); }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void Ping() { Record("Ping"); }
    // Changes Counter without recording, so message tests check the number rather than the call
    // list.
    void Add(int n) { Counter += n; }
    void Named(std::string s) { Record("Named:" + s); }
    void Aim(SceneObject* target) {
        Record("Aim");
        Target.Reset(target);
    }
};

// Looks for another object by name or path when it wakes, as start-up code does.
class Seeker : public Probe {
  public:
    std::string Seek;
    void Awake() override { Record((GetWorld().Find(Seek) ? "found " : "missed ") + Seek); }
};

// Waits in a routine and has a delayed call pending from the moment it wakes, as many scene
// objects do.
class Waiter : public Component {
  public:
    void Awake() override {
        StartRoutine(Wait());
        Invoke("Ring", 100.0f);
    }
    void Ring() {}

  private:
    static Routine Wait() { co_await WaitSeconds{100.0f}; }
};

// Updates before Probe.
class EarlyProbe : public Probe {};

class PauseProbe : public Probe {
  public:
    void OnApplicationPause(bool paused) override { Record(paused ? "Paused" : "Resumed"); }
    void OnApplicationQuit() override { Record("Quit"); }
};

// No per-frame callbacks at all: never enters the update lists.
class Quiet : public Component {
  public:
    // Differs from the 9 in the probes scene, so a test can tell a loaded value from the default.
    int Value = 3;
};

class ProbeSettings : public DataAsset {
  public:
    bool DisableIntro = false;
};

inline void ClearCalls() { Calls().clear(); }
std::vector<std::string> CallsMatching(const std::string& fragment);

}  // namespace vg::test
