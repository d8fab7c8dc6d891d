/*
 * Moves objects along a sine curve about a stored rest position, and lets other components stop
 * them or change their amplitude. Start must run before Update or Stop, because both place the
 * object from _Rest.
 */
#include "game/scenes/props/floating.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

void Floating::Start() { _Rest = GetTransform().LocalPosition(); }

void Floating::Update() {
    // A zero Period would divide by zero below.
    if (!Floats || Period <= 0) return;
    _Time += GetWorld().GetTime().deltaTime;
    const float phase = 2 * std::numbers::pi_v<float> * _Time / Period;
    // Computed from _Rest and not from the current position, so errors don't add up. With
    // Amplitude 0.05 and Period 2, the offset is 0.05 after half a second and back to 0 after one.
    GetTransform().SetLocalPosition(_Rest + glm::vec3(0, Amplitude * std::sin(phase), 0));
}

void Floating::Stop() {
    // Cleared so that the next Update doesn't lift the object off its rest position again.
    Floats = false;
    GetTransform().SetLocalPosition(_Rest);
}

namespace {
// Each floating thing among `targets`.
template <typename F>
void EachFloating(const std::vector<vg::Ref<vg::SceneObject>>& targets, F act) {
    for (const auto& target : targets)
        if (target)
            if (auto* floating = target->GetComponent<Floating>()) act(*floating);
}
}  // namespace

void StopFloating::Stop() {
    EachFloating(Targets, [](Floating& f) { f.Stop(); });
}

void WavesChangeScript::Change() {
    EachFloating(Targets, [this](Floating& f) { f.Amplitude = Amplitude; });
}

VG_COMPONENT(Floating, vg::Component) {
    t.Field("Amplitude", &Floating::Amplitude);
    t.Field("Period", &Floating::Period);
    t.Field("Floats", &Floating::Floats);
    t.Method("Stop", &Floating::Stop);
}
VG_COMPONENT(Wave, Floating) {}
VG_COMPONENT(FloatingPiecesScript, Floating) {}
VG_COMPONENT(RealRaftScript, Floating) {}
VG_COMPONENT(StopFloating, vg::Component) {
    t.Field("Targets", &StopFloating::Targets);
    t.Method("Stop", &StopFloating::Stop);
}
VG_COMPONENT(WavesChangeScript, vg::Component) {
    t.Field("Targets", &WavesChangeScript::Targets);
    t.Field("Amplitude", &WavesChangeScript::Amplitude);
    t.Method("Change", &WavesChangeScript::Change);
}

}  // namespace veldgrim
