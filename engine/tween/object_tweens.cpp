/*
 * Starts tweens on a scene object's transform and runs them as part of its world. Each world gets
 * one TweenManager, created by Of on first use together with the hook that steps it in the tween
 * phase. Bind builds the plain tweens from a getter and a setter, while the two shakes call the
 * manager directly. Both ways register the object's address as the target, which Kill and
 * IsTweening search by, and an alive check on a Ref to the object.
 */
#include "engine/tween/object_tweens.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace vg::Tweens {
namespace {

// The world's tweens, stepped after animators and before LateUpdate.
struct WorldTweens {
    TweenManager manager;
};

// The getter and setter receive the Transform anew on each call, reached through the Ref, so no
// Transform reference is stored in the tween. T sets the value type: a float for one axis, a vec3
// for a whole vector.
template <class Get, class Set, class T>
TweenHandle Bind(SceneObject& target, Get get, Set set, T end, float duration) {
    Ref<SceneObject> ref(&target);
    return Of(target.GetWorld())
        .To([ref, get]() { return get(ref->GetTransform()); },
            [ref, set](T v) { set(ref->GetTransform(), v); }, end, duration)
        .SetTarget(&target)
        .SetAliveCheck([ref] { return static_cast<bool>(ref); });
}

}  // namespace

// The service type is local to this file, so other code has to come through here for the manager.
// The early return also keeps the hook from being added twice, which would step each tween twice a
// frame.
TweenManager& Of(World& world) {
    if (auto* existing = world.Service<WorldTweens>()) return existing->manager;
    auto& service = world.SetService(std::make_shared<WorldTweens>());
    service.manager.SetWarningHandler(
        [](std::string_view m) { log::Warning(std::string("Tween: ") + std::string(m)); });
    World* w = &world;
    // The hook refers to the world and to the service without owning them; it relies on the
    // service staying registered in the world that runs the hook.
    world.AddHook(Phase::Tween, [w, &service] {
        // Both the scaled and the unscaled frame time are passed on, as the manager takes the two
        // side by side.
        service.manager.Update(w->GetTime().deltaTime, w->GetTime().unscaledDeltaTime);
    });
    return service.manager;
}

TweenHandle Move(SceneObject& t, glm::vec3 end, float d) {
    return Bind(
        t, [](Transform& x) { return x.Position(); },
        [](Transform& x, glm::vec3 v) { x.SetPosition(v); }, end, d);
}
TweenHandle LocalMove(SceneObject& t, glm::vec3 end, float d) {
    return Bind(
        t, [](Transform& x) { return x.LocalPosition(); },
        [](Transform& x, glm::vec3 v) { x.SetLocalPosition(v); }, end, d);
}
TweenHandle MoveX(SceneObject& t, float end, float d) {
    // The setter reads the whole position again at each step and replaces x alone. A MoveY running
    // at the same time therefore keeps its y, which a position captured at the start would
    // overwrite.
    return Bind(
        t, [](Transform& x) { return x.Position().x; },
        [](Transform& x, float v) {
            glm::vec3 p = x.Position();
            p.x = v;
            x.SetPosition(p);
        },
        end, d);
}
TweenHandle MoveY(SceneObject& t, float end, float d) {
    return Bind(
        t, [](Transform& x) { return x.Position().y; },
        [](Transform& x, float v) {
            glm::vec3 p = x.Position();
            p.y = v;
            x.SetPosition(p);
        },
        end, d);
}
TweenHandle LocalMoveX(SceneObject& t, float end, float d) {
    // As in MoveX, the other two coordinates are read fresh, here from the local position.
    return Bind(
        t, [](Transform& x) { return x.LocalPosition().x; },
        [](Transform& x, float v) {
            glm::vec3 p = x.LocalPosition();
            p.x = v;
            x.SetLocalPosition(p);
        },
        end, d);
}
TweenHandle LocalMoveY(SceneObject& t, float end, float d) {
    return Bind(
        t, [](Transform& x) { return x.LocalPosition().y; },
        [](Transform& x, float v) {
            glm::vec3 p = x.LocalPosition();
            p.y = v;
            x.SetLocalPosition(p);
        },
        end, d);
}
// Rotations tween Euler angles, so a turn from 0 to 270 degrees goes the long way, as authored.
TweenHandle Rotate(SceneObject& t, glm::vec3 end, float d) {
    // Start, end and steps are all in Euler angles: halfway from 0 to 270 with a linear ease is
    // 135, not -45.
    return Bind(
        t, [](Transform& x) { return x.EulerAngles(); },
        [](Transform& x, glm::vec3 v) { x.SetEulerAngles(v); }, end, d);
}
TweenHandle LocalRotate(SceneObject& t, glm::vec3 end, float d) {
    return Bind(
        t, [](Transform& x) { return x.LocalEulerAngles(); },
        [](Transform& x, glm::vec3 v) { x.SetLocalEulerAngles(v); }, end, d);
}
TweenHandle Scale(SceneObject& t, glm::vec3 end, float d) {
    return Bind(
        t, [](Transform& x) { return x.LocalScale(); },
        [](Transform& x, glm::vec3 v) { x.SetLocalScale(v); }, end, d);
}
// One number fills all three axes, so 2 means a local scale of (2, 2, 2), whatever the scale was
// before.
TweenHandle Scale(SceneObject& t, float end, float d) { return Scale(t, glm::vec3(end), d); }

// Shakes the local position, with random numbers drawn from the application's own generator, so a
// shake also advances the sequence for its other users.
TweenHandle ShakePosition(SceneObject& t, float duration, glm::vec3 strength,
                          const ShakeOptions& options) {
    Ref<SceneObject> ref(&t);
    return Of(t.GetWorld())
        .ShakePosition([ref] { return ref->GetTransform().LocalPosition(); },
                       [ref](glm::vec3 v) { ref->GetTransform().SetLocalPosition(v); }, duration,
                       strength, t.GetWorld().App().Random(), options)
        .SetTarget(&t)
        .SetAliveCheck([ref] { return static_cast<bool>(ref); });
}

TweenHandle ShakeRotation(SceneObject& t, float duration, glm::vec3 strength,
                          const ShakeOptions& options) {
    Ref<SceneObject> ref(&t);
    return Of(t.GetWorld())
        .ShakeRotation([ref] { return ref->GetTransform().LocalEulerAngles(); },
                       [ref](glm::vec3 v) { ref->GetTransform().SetLocalEulerAngles(v); }, duration,
                       strength, t.GetWorld().App().Random(), options)
        .SetTarget(&t)
        .SetAliveCheck([ref] { return static_cast<bool>(ref); });
}

// Goes through Of, so calling it in a world without tweens creates the manager and its hook.
int Kill(SceneObject& t, bool complete) { return Of(t.GetWorld()).KillByTarget(&t, complete); }
bool IsTweening(const SceneObject& t) {
    // Asks for the service directly instead of through Of, so a mere query creates nothing; a
    // world without the service has no tweens and the answer is false.
    auto* s = t.GetWorld().Service<WorldTweens>();
    return s && s->manager.IsTweeningTarget(&t);
}

}  // namespace vg::Tweens
