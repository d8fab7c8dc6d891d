#pragma once
// A line of the story on the screen. It hands its term to the LocalizedText beside it, which
// translates it into the current language (again whenever the language changes) and gives it the
// font and size the language needs.
#include <string>

#include "engine/core/component.hpp"

namespace veldgrim {

class StoryCaption : public vg::Component {
  public:
    std::string Term;

    void Show(const std::string& term);

    void Start() override { Show(Term); }
};

}  // namespace veldgrim
