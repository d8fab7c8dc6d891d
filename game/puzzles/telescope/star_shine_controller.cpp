/*
 * Builds one star per outline point and then steers the group in two ways: Highlight and
 * UnHighlight set a bool on the stars' animators, while Update switches the star objects on and
 * off to follow the collider. Update stands aside while _Highlit is set, so the two do not
 * compete. MakeStars runs from Awake and from SetShine, and the first call does the work.
 */
#include "game/puzzles/telescope/star_shine_controller.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"

namespace veldgrim {

void StarShineController::MakeStars() {
    if (_Made) return;
    // Set before the tests below, so a missing outline or a missing original is not tried again on
    // a later call.
    _Made = true;
    _MyCollider.Reset(GetComponent<vg::PolygonCollider2D>());
    const vg::PolygonCollider2D* outline = _MyCollider.Get();
    if (!outline) return;
    StarPositions.clear();
    // Points are relative to the collider's offset: point (1, 2) with offset (0.5, 0) gives a star
    // at (1.5, 2) in local space.
    for (const glm::vec2& point : outline->Points)
        StarPositions.push_back(point + outline->Offset);
    const vg::SceneObject* original = StarShine.Get();
    if (!original) return;
    for (const glm::vec2& point : StarPositions) {
        vg::SceneObject& star = GetWorld().Instantiate(*original, &Object());
        star.GetTransform().SetLocalPosition({point, 0.0f});
        Stars.emplace_back(&star);
    }
}

void StarShineController::SetShine(bool shine) {
    MakeStars();
    for (const vg::Ref<vg::SceneObject>& star : Stars)
        if (star)
            if (auto* animator = star->GetComponent<vg::Animator>())
                animator->SetBool(kShineBool, shine);
    _Highlit = shine;
}

void StarShineController::Highlight() { SetShine(true); }

void StarShineController::UnHighlight() { SetShine(false); }

void StarShineController::Awake() { MakeStars(); }

void StarShineController::Update() {
    if (_Highlit) return;
    const vg::PolygonCollider2D* outline = _MyCollider.Get();
    // A missing outline counts as disabled, which hides the stars.
    const bool shown = outline && outline->Enabled();
    for (const vg::Ref<vg::SceneObject>& star : Stars)
        if (star && star->ActiveSelf() != shown) star->SetActive(shown);
}

struct StarShineControllerDescription {
    static void Describe(vg::TypeBuilder<StarShineController>& t) {
        using S = StarShineController;
        t.Field("StarShine", &S::StarShine);
        t.Field("StarPositions", &S::StarPositions);
        t.Field("Stars", &S::Stars);
        t.Field("_MyCollider", &S::_MyCollider);
        t.Field("_Highlit", &S::_Highlit);
        t.Method("Highlight", &S::Highlight);
        t.Method("UnHighlight", &S::UnHighlight);
    }
};

VG_COMPONENT(StarShineController, vg::Component) { StarShineControllerDescription::Describe(t); }

}  // namespace veldgrim
