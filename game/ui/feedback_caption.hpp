#pragma once
// A short line that says what just happened (why a tap was refused), shown for a few seconds
// through the caption beside it (a StoryCaption driving its LocalizedText). It lives on the
// persistent cursor canvas, so every scene has it without authoring one.
#include <string>

#include "engine/core/component.hpp"

namespace veldgrim {

class FeedbackCaption : public vg::Component {
  public:
    // Seconds a line stays, in real time: a refusal during a slowed game still reads.
    float Duration = 3.0f;

    // The scene's caption, when one is loaded.
    static FeedbackCaption* Find(vg::World& world);

    void Show(const std::string& term);
    void Hide();
    bool Showing() const { return _Left > 0.0f; }
    const std::string& ShownTerm() const { return _Term; }

    void Start() override;
    void Update() override;

  private:
    float _Left = 0.0f;
    std::string _Term;
};

}  // namespace veldgrim
