/*
 * Drives two glows through the same shader parameters. Pulse animates the global amplitude over a
 * number of curve cycles, while Highlight gives one object's parts the single material with their
 * own amplitude and puts a shared material back when the drag leaves. Both run as routines of this
 * component, and Pulse stops all of them first, so a drag glow can be cut off before it restores
 * anything; GlowRoutine allows for such leftovers.
 */
#include "game/interaction/sprite_higlight_controller.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/debug/tuning_options.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/highlight_parameters.hpp"
#include "game/interaction/interactive_highlight.hpp"

namespace veldgrim {

namespace P = HighlightParameters;

namespace {

// Compares names, not objects: another clickable of the same name keeps the glow alive.
bool HoveredByDrag(const std::string& objName) {
    const vg::SceneObject* current = ClickableItem::CurrentClickable.Get();
    return current && current->Name() == objName;
}

void GlowOn(InteractiveHighlight& part, const vg::MaterialPtr& single, float strength) {
    vg::SpriteRenderer* renderer = part.SpriteRenderer();
    if (!renderer) return;
    // The material goes in first, because the two values below are written to the material the
    // renderer holds afterwards.
    renderer->SetMaterial(single);
    vg::Material& own = renderer->GetMaterial();
    own.SetFloat(P::kHideSprite, part.IsVisible() ? 0.0f : 1.0f);
    own.SetFloat(P::kAmplitude, strength);
}

void GlowOff(InteractiveHighlight& part, const vg::MaterialPtr& shared) {
    vg::SpriteRenderer* renderer = part.SpriteRenderer();
    if (!renderer) return;
    renderer->SetSharedMaterial(shared);
    // The hide flag was written to the material just replaced, so it has to be written again.
    part.ApplyVisibility();
}

}  // namespace

int SpriteHiglightController::_PulseCount() { return TuningOptions::Current().HighlightNumber(); }

void SpriteHiglightController::Awake() {
    vg::Material::SetGlobalFloat(P::kAmplitude, 0);
    ApplyConstants();
}

void SpriteHiglightController::ApplyConstants() const {
    vg::Material::SetGlobalColor(P::kColor, _Color);
    vg::Material::SetGlobalFloat(P::kMultiplyFactor, _MultiplyFactor);
    vg::Material::SetGlobalFloat(P::kAdditiveFactor, _AdditiveFactor);
    vg::Material::SetGlobalFloat(P::kBase, _Base);
}

void SpriteHiglightController::OnDestroy() {
    // Globals outlive this component; a pulse stopped halfway would otherwise leave its last
    // strength on the sprites.
    vg::Material::SetGlobalColor(P::kColor, _Color);
    vg::Material::SetGlobalFloat(P::kAmplitude, 0);
}

void SpriteHiglightController::Pulse() {
    StopAllRoutines();
    StartRoutine(PulseRoutine(_PulseCount()));
}

vg::Routine SpriteHiglightController::PulseRoutine(int count) {
    float t = 0;
    // Duration in seconds: a period of 2, a frequency of 2 and 3 pulses last 2 / 2 * 3 = 3
    // seconds, in which curve time runs to 6.
    while (t < _Period / _Frequency * static_cast<float>(count)) {
        // The curve holds one cycle; the pulses repeat it.
        vg::Material::SetGlobalFloat(P::kAmplitude, _Pulse.EvaluateRepeating(_Frequency * t));
        t += GetWorld().GetTime().deltaTime;
        co_await vg::NextFrame{};
    }
}

void SpriteHiglightController::Highlight(const std::string& objName,
                                         const std::vector<InteractiveHighlight*>& rend) {
    if (rend.empty()) return;
    if (!_SingleMaterial) {
        // Without it the parts would lose their material; the glow is skipped instead.
        vg::log::Warning("SpriteHiglightController: no _SingleMaterial, no drag glow for " +
                         objName);
        return;
    }
    // Kept as references and tested before use, since the routine lasts many frames and a part may
    // be gone by its end.
    std::vector<vg::Ref<InteractiveHighlight>> parts(rend.begin(), rend.end());
    StartRoutine(GlowRoutine(objName, std::move(parts)));
}

vg::Routine SpriteHiglightController::GlowRoutine(
    std::string objName, std::vector<vg::Ref<InteractiveHighlight>> parts) {
    vg::SpriteRenderer* first = parts.front() ? parts.front()->SpriteRenderer() : nullptr;
    // Read before GlowOn replaces it. The first part's material stands for the whole object: every
    // part gets this one back.
    vg::MaterialPtr remembered = first ? first->SharedMaterial() : _SharedMaterial;
    const float strength = TuningOptions::Current().DragHighlightStrength();
    for (const vg::Ref<InteractiveHighlight>& part : parts)
        if (part) GlowOn(*part, _SingleMaterial, strength);

    while (HoveredByDrag(objName))
        co_await vg::NextFrame{};

    // Still glowing from a glow that a highlight-all cut off.
    if (remembered && remembered->Name().find("Single") != std::string::npos)
        remembered = _SharedMaterial;
    for (const vg::Ref<InteractiveHighlight>& part : parts)
        if (part) GlowOff(*part, remembered);
}

VG_COMPONENT(SpriteHiglightController, vg::Component) {
    using S = SpriteHiglightController;
    t.Field("_Color", &S::_Color);
    t.Field("_Pulse", &S::_Pulse);
    t.Field("_Frequency", &S::_Frequency);
    t.Field("_Base", &S::_Base);
    t.Field("_MultiplyFactor", &S::_MultiplyFactor);
    t.Field("_AdditiveFactor", &S::_AdditiveFactor);
    t.Field("_Period", &S::_Period);
    t.Field("_SingleMaterial", &S::_SingleMaterial);
    t.Field("_SharedMaterial", &S::_SharedMaterial);
    t.Method("Pulse", &S::Pulse);
}

}  // namespace veldgrim
