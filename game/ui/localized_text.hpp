#pragma once
// A text widget whose content is the translation of Term in the current text language, updated
// when the language changes.
#include <string>

#include "engine/core/component.hpp"

namespace veldgrim {

class LocalizedText : public vg::Component {
  public:
    std::string Term;

    void Start() override;
    void LateUpdate() override;

  private:
    void Apply();
    std::string _AppliedLanguage;
    bool _Applied = false;
};

}  // namespace veldgrim
