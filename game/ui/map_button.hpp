#pragma once
// The map's close button: its label fades in over _FadeTime seconds of unscaled time and the
// button becomes clickable only at the end, so a tap meant for the map cannot close it at once.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/widget_event.hpp"

namespace vg {
class Button;
class Text;
}  // namespace vg

namespace veldgrim {

class MapButton : public vg::Component {
  public:
    vg::WidgetEvent<> OnButtonDown;
    float _FadeTime = 3;
    float _LerpTime = 0;
    float _LerpCompletion = 0;
    vg::Ref<vg::Text> _TextMesh;
    // The one on the same object when not set.
    vg::Ref<vg::Button> _Button;

    void SetIsInteractive(bool interactive);
    bool IsInteractive() const;
    // The press handler: invoked by the button's click, which only happens while clickable.
    void OnPressed();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace veldgrim
