#pragma once
// Base of the controls (button, toggle, slider): the interactable flag, and the state shown by
// tinting the target graphic (normal, highlighted under the pointer, pressed, disabled).
// A control that is not interactable, by its own flag or by a transparency group above it, still
// catches the pointer but does nothing.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_events.hpp"

namespace vg {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
  public:
    bool Interactable = true;
    Ref<Graphic> TargetGraphic;  // the graphic on the same object when not given
    glm::vec4 NormalColor{1.0f};
    glm::vec4 HighlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void SetInteractable(bool interactable) { Interactable = interactable; }
    // The own flag and every transparency group above.
    bool IsInteractable() const;
    SelectionState State() const;
    // Tints the target graphic for the current state (the widget layer does it before drawing).
    void ApplyStateTint() const;

    void Awake() override;
    void OnDisable() override;
    void OnPointerEntered(PointerEvent& e) override;
    void OnPointerExited(PointerEvent& e) override;
    void OnPointerPressed(PointerEvent& e) override;
    void OnPointerReleased(PointerEvent& e) override;

  protected:
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }

  private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace vg

VG_ENUM_NAMES(vg::SelectionState, "Normal", "Highlighted", "Pressed", "Disabled");
