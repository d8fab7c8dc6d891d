/*
 * Throw creates a copy of the template and raises _ThrowStarted; Update then carries the copy
 * toward Target and destroys it on arrival, clearing both the reference and the flag. Target is
 * read anew each frame, so the flight follows a target that moves.
 */
#include "game/walking/hero/chlopek_throw_stuff.hpp"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

namespace {
// The engine's vector equality: within 1e-5 along every axis.
bool SamePoint(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = glm::abs(a - b);
    return d.x < 1e-5f && d.y < 1e-5f && d.z < 1e-5f;
}
}  // namespace

void ChlopekThrowStuff::Throw() {
    if (!StuffTemplate || !ThrowStartPosition) return;
    vg::SceneObject& stuff = GetWorld().Instantiate(*StuffTemplate);
    stuff.GetTransform().SetPosition(ThrowStartPosition->GetTransform().Position());
    // The copy keeps the template's rotation; the start object gives just the place.
    stuff.GetTransform().SetRotation(StuffTemplate->GetTransform().Rotation());
    stuff.SetActive(true);
    _TheStuff.Reset(&stuff);
    _ThrowStarted = true;
}

void ChlopekThrowStuff::SetThrowSpeed(float speed) {
    // Without SpeedUp the request is ignored and ThrowStrength keeps its value.
    if (SpeedUp) ThrowStrength = speed;
}

void ChlopekThrowStuff::Update() {
    if (!_ThrowStarted || !_TheStuff || !Target) return;
    vg::Transform& stuff = _TheStuff->GetTransform();
    glm::vec3 target = Target->GetTransform().Position();
    // The flight stays in the plane: a target at another depth is never reached.
    glm::vec2 from(stuff.Position());
    glm::vec2 delta = glm::vec2(target) - from;
    float length = glm::length(delta);
    // The last step lands on the target instead of overshooting: at strength 0.5 a distance of 1.2
    // shrinks to 0.7, then 0.2, then 0. Taking the target directly also avoids dividing by a zero
    // length.
    glm::vec2 to =
        length <= ThrowStrength ? glm::vec2(target) : from + delta / length * ThrowStrength;
    stuff.SetPosition({to, 0.0f});
    // Unlike the movement, the spin is scaled by frame time: 360 degrees per second over 0.02 s
    // turns the copy by 7.2 degrees.
    if (RotateStuff)
        stuff.SetRotation(
            glm::angleAxis(glm::radians(RotationOfStuff * GetWorld().GetTime().deltaTime),
                           glm::vec3(0, 0, 1)) *
            stuff.Rotation());
    if (SamePoint(stuff.Position(), target)) {
        _ThrowStarted = false;
        // The reference is needed for the destruction, so it is reset afterwards.
        GetWorld().Destroy(*_TheStuff);
        _TheStuff.Reset();
    }
}

struct ChlopekThrowStuffDescription {
    static void Describe(vg::TypeBuilder<ChlopekThrowStuff>& t) {
        t.Field("StuffTemplate", &ChlopekThrowStuff::StuffTemplate);
        t.Field("ThrowStartPosition", &ChlopekThrowStuff::ThrowStartPosition);
        t.Field("Target", &ChlopekThrowStuff::Target);
        t.Field("ThrowStrength", &ChlopekThrowStuff::ThrowStrength);
        t.Field("RotateStuff", &ChlopekThrowStuff::RotateStuff);
        t.Field("RotationOfStuff", &ChlopekThrowStuff::RotationOfStuff);
        t.Field("SpeedUp", &ChlopekThrowStuff::SpeedUp);
        t.Field("_TheStuff", &ChlopekThrowStuff::_TheStuff);
        t.Field("_ThrowStarted", &ChlopekThrowStuff::_ThrowStarted);
        t.Method("Throw", &ChlopekThrowStuff::Throw);
        t.Method("SetThrowSpeed", &ChlopekThrowStuff::SetThrowSpeed);
    }
};

VG_COMPONENT(ChlopekThrowStuff, vg::Component) { ChlopekThrowStuffDescription::Describe(t); }

}  // namespace veldgrim
