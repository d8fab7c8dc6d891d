#pragma once
// The name of the interactive object under the pointer, shown beside it: while a mouse hovers
// over the object, and for a moment after a finger's first tap on it (a finger cannot hover). It
// sits on the cursor's canvas next to the CursorController, so every scene has it.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class LocalizedText;

class HoverNameLabel : public vg::Component {
  public:
    // The caption's text; its parent is the panel behind it, moved and sized to fit.
    vg::Ref<LocalizedText> Label;
    // Seconds the name stays after a tap with a finger.
    float TouchSeconds = 1.5f;

    bool Showing() const { return _Shown; }
    const std::string& ShownKey() const { return _Key; }

    void Start() override;
    void LateUpdate() override;

  private:
    void Show(const std::string& key, glm::vec2 screen);
    void Hide();

    bool _Shown = false;
    std::string _Key;
    float _TouchLeft = 0.0f;
    vg::Ref<vg::Component> _LastTapped;
};

}  // namespace veldgrim
