#pragma once
// A line of the story on the screen: the term shown is translated into the current language, and
// again whenever the language changes.
#include <string>

#include "engine/core/component.hpp"

namespace veldgrim {

class StoryCaption : public vg::Component {
  public:
    std::string Term;

    void Show(const std::string& term);

    void LateUpdate() override;

  private:
    friend struct StoryCaptionDescription;
    std::string _ShownTerm;
    std::string _ShownLanguage;
};

}  // namespace veldgrim
