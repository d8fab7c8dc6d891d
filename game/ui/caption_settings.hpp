#pragma once
// The settings' captions row: reading captions aloud on or off, and the size of captions and
// names (normal, large, largest). Each press saves the settings at once, as the other switches do.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class SceneObject;
}

namespace veldgrim {

class LocalizedText;

class CaptionSettings : public vg::Component {
  public:
    // The read-aloud button's two labels, one shown at a time.
    vg::Ref<vg::SceneObject> ReadAloudOn;
    vg::Ref<vg::SceneObject> ReadAloudOff;
    // The size button's label.
    vg::Ref<LocalizedText> SizeLabel;

    void SwitchReadAloud();
    void NextCaptionSize();
    // Shows what the settings hold.
    void Refresh();

    void OnEnable() override { Refresh(); }
};

}  // namespace veldgrim
