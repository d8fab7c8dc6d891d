#pragma once
// Shows and hides the language selection screen; the back key hides it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class LocalizationSelectScreen : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> LanguageSelectScreen;

    void ShowLanguageSelectScreen();
    void HideLanguageSelectScreen();

    void Update() override;
};

}  // namespace veldgrim
