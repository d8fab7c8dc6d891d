/*
 * Turns taps on the organ's keyboard into key presses and shows or hides the close-up. A tap uses
 * the linked key, takes a lock shared by every button and dips the picture, while Update mirrors
 * that lock into each button's state. The triggers ignore taps during a swipe or a pause.
 */
#include "game/puzzles/organ/ui_organs.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/input/swipe_component.hpp"
#include "game/puzzles/organ/organ_key_script.hpp"

namespace veldgrim {

namespace {
const glm::vec4 kDipTint{0.8f, 0.8f, 0.8f, 1.0f};
const glm::vec3 kDipScale{0.95f, 0.95f, 1.0f};

bool Paused(vg::World& world) { return world.GetTime().timeScale == 0; }

// The image may go away while the tween runs, so the getter and setter test the reference on every
// call.
vg::TweenHandle Tint(vg::Image& image, glm::vec4 to, float seconds) {
    vg::Ref<vg::Image> target(&image);
    return vg::Tweens::Of(image.GetWorld())
        .To([target] { return target ? target->Color : glm::vec4(1.0f); },
            [target](glm::vec4 colour) {
                if (target) target->Color = colour;
            },
            to, seconds)
        .SetTarget(&image)
        .SetAliveCheck([target] { return static_cast<bool>(target); });
}
}  // namespace

void UIOrgans::OnPointerReleased(vg::PointerEvent& /*e*/) {
    // The button's own state follows the lock only in Update, so a tap arriving before that is
    // stopped here.
    if (_LockedStatic) return;
    if (OrganKeyScript* key = _OrganKey.Get()) key->Use();
    _LockedStatic = true;
    // The 1.5 seconds equal the two 0.75-second halves of the dip. The flag is static, so the
    // callback captures nothing of this button.
    ComponentExtensions::Invoke(
        *this, [] { _LockedStatic = false; }, kLockSeconds);
    Dip();
}

// Join runs beside the step appended before it: shrink with grey, then grow with white. The end
// values are absolute, so the picture finishes at scale 1 and plain white wherever it began.
void UIOrgans::Dip() {
    vg::Image* image = _Container.Get();
    if (!image) return;
    vg::SceneObject& picture = image->Object();
    vg::Tweens::Of(GetWorld())
        .CreateSequence()
        .Append(vg::Tweens::Scale(picture, kDipScale, kDipSeconds))
        .Join(Tint(*image, kDipTint, kDipSeconds))
        .Append(vg::Tweens::Scale(picture, glm::vec3(1.0f), kDipSeconds))
        .Join(Tint(*image, glm::vec4(1.0f), kDipSeconds))
        .SetTarget(&picture);
}

void UIOrgans::Update() {
    if (vg::Button* button = _Button.Get()) button->SetInteractable(!_LockedStatic);
}

// Being static, the lock would outlive this button, so it is released here without waiting for the
// delayed call.
void UIOrgans::OnDisable() { _LockedStatic = false; }

void PipeOrganTrigger::OnPointerReleased(vg::PointerEvent& /*e*/) {
    vg::World& world = GetWorld();
    const auto* swipe = world.FindObjectOfType<SwipeComponent>();
    if ((swipe && swipe->IsProcessing()) || Paused(world)) return;
    if (vg::SceneObject* closeUp = _OrgansMiniScene.Get()) closeUp->SetActive(_IsVisible);
}

void PipeOrganTrigger::Update() {
    vg::SceneObject* closeUp = _OrgansMiniScene.Get();
    auto* group = closeUp ? closeUp->GetComponent<vg::CanvasGroup>() : nullptr;
    // Writes both flags every frame, so values set on the group elsewhere do not last.
    if (group) group->Interactable = group->BlocksRaycasts = !Paused(GetWorld());
}

VG_COMPONENT(UIOrgans, vg::Component) {
    t.Field("_OrganKey", &UIOrgans::_OrganKey);
    t.Field("_Button", &UIOrgans::_Button);
    t.Field("_Container", &UIOrgans::_Container);
}

VG_COMPONENT(PipeOrganTrigger, vg::Component) {
    t.Field("_OrgansMiniScene", &PipeOrganTrigger::_OrgansMiniScene);
    t.Field("_IsVisible", &PipeOrganTrigger::_IsVisible);
}

}  // namespace veldgrim
