#pragma once
// Both glows of the game's sprite material: the highlight-all, a few slow pulses of every sprite
// drawn with it (the global parameters), and the drag glow of one object's parts while an
// inventory item hovers over it (their own material copies). Owned by the game controller.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"
#include "game/interaction/pulse_curve.hpp"

namespace veldgrim {

class InteractiveHighlight;

class SpriteHiglightController : public vg::Component {
  public:
    glm::vec4 _Color{1.0f};
    PulseCurve _Pulse;
    float _Frequency = 1;
    float _Base = 0;
    float _MultiplyFactor = 0;
    float _AdditiveFactor = 1;
    // One cycle, in curve time.
    float _Period = 2;
    // Given to drag-glowing parts; its name contains "Single".
    vg::MaterialPtr _SingleMaterial;
    vg::MaterialPtr _SharedMaterial;

    // Cycles of the highlight-all (a tuning value, read each time).
    static int _PulseCount();

    // The highlight-all; cuts off any glow in progress.
    void Pulse();
    // The drag glow of one object's parts, until the drag no longer hovers over objName.
    void Highlight(const std::string& objName, const std::vector<InteractiveHighlight*>& rend);
    // Writes the constant parameters again (after an edit of the values).
    void ApplyConstants() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    vg::Routine PulseRoutine(int count);
    vg::Routine GlowRoutine(std::string objName, std::vector<vg::Ref<InteractiveHighlight>> parts);
};

}  // namespace veldgrim
