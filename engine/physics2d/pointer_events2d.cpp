/*
 * Turns each frame's pointer state into component callbacks. Dispatch asks ColliderAt about a
 * moment of the frame; that consults the blocking predicate, then has ColliderUnder turn the
 * matching screen position into a world point for the overlap query. The hovered and pressed
 * colliders carry over between frames in Refs, which are read again after handlers have run, as a
 * handler may destroy objects.
 */
#include "engine/physics2d/pointer_events2d.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/render/camera.hpp"

namespace vg {
namespace {

enum class PointerCall { Down, Up, Click, Enter, Over, Exit };

// The Ref is tested before the object is touched in each round, since a handler may destroy it. An
// index with a freshly read size still works if a handler grows the list.
void Send(Collider2D& collider, PointerCall call) {
    SceneObject& object = collider.Object();
    Ref<SceneObject> alive(&object);
    for (size_t i = 0; alive && i < object.Components().size(); ++i) {
        Component& c = *object.Components()[i];
        if (!c.Enabled()) continue;
        switch (call) {
            case PointerCall::Down:
                c.OnPointerDown();
                break;
            case PointerCall::Up:
                c.OnPointerUp();
                break;
            case PointerCall::Click:
                c.OnPointerClick();
                break;
            case PointerCall::Enter:
                c.OnPointerEnter();
                break;
            case PointerCall::Over:
                c.OnPointerOver();
                break;
            case PointerCall::Exit:
                c.OnPointerExit();
                break;
        }
    }
}

}  // namespace

Collider2D* PointerEvents2D::ColliderUnder(glm::vec2 screen) const {
    Camera* camera = Camera::Main(world_);
    if (!camera) return nullptr;
    const PixelRect rect = camera->GetPixelRect();
    if (screen.x < rect.x || screen.y < rect.y || screen.x >= rect.x + rect.width ||
        screen.y >= rect.y + rect.height)
        return nullptr;
    // Two points on the pointer's ray; where it crosses z = 0 is the point in the play plane
    // (an orthographic ray keeps x and y along its length).
    const glm::vec3 a = camera->ScreenToWorldPoint({screen, 1.0f});
    const glm::vec3 b = camera->ScreenToWorldPoint({screen, 2.0f});
    glm::vec2 point(a);
    // With a.z = -9 and b.z = -8 the factor is 9, which lands on z = 0. A ray parallel to the
    // plane never crosses it, so a's x and y serve.
    if (std::abs(b.z - a.z) > 1e-6f) point = glm::vec2(a + (b - a) * (-a.z / (b.z - a.z)));
    return physics_.OverlapPoint(point, LayerMask::kDefaultRaycastLayers);
}

Collider2D* PointerEvents2D::ColliderAt(PointerMoment moment) const {
    if (blocked_ && blocked_(moment)) return nullptr;
    const Input& input = world_.GetInput();
    switch (moment) {
        case PointerMoment::Press:
            return ColliderUnder(input.PressPosition());
        case PointerMoment::Release:
            return ColliderUnder(input.ReleasePosition());
        case PointerMoment::Now:
            break;
    }
    return ColliderUnder(input.PointerPosition());
}

void PointerEvents2D::Dispatch() {
    const Input& input = world_.GetInput();
    Ref<Collider2D> hit(ColliderAt(PointerMoment::Now));

    if (hovered_.Get() != hit.Get()) {
        Ref<Collider2D> left = hovered_;
        // Stored before any handler runs; `left` keeps the old collider for its Exit.
        hovered_ = hit;
        if (Collider2D* c = left.Get()) Send(*c, PointerCall::Exit);
        if (Collider2D* c = hit.Get()) Send(*c, PointerCall::Enter);
    }
    if (Collider2D* c = hovered_.Get()) Send(*c, PointerCall::Over);

    // Press is handled before release so that a tap within one frame finds pressed_ already set.
    if (input.PointerPressed()) {
        pressed_.Reset(ColliderAt(PointerMoment::Press));
        if (Collider2D* c = pressed_.Get()) Send(*c, PointerCall::Down);
    }
    if (input.PointerReleased()) {
        Ref<Collider2D> released = pressed_;
        pressed_.Reset();
        if (Collider2D* c = released.Get()) {
            // Looked up before Up is sent, so a handler that moves things can't change whether
            // Click follows.
            Ref<Collider2D> under(ColliderAt(PointerMoment::Release));
            Send(*c, PointerCall::Up);
            // Up may destroy the collider, leaving both Refs null and equal, hence the separate
            // null test.
            if (released.Get() && released.Get() == under.Get())
                Send(*released.Get(), PointerCall::Click);
        }
    }
}

}  // namespace vg
