#pragma once
// Places and scales the inventory bar from the tuning values, every frame, so testers see their
// changes at once.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class RectTransform;
}  // namespace vg

namespace veldgrim {

class UIScale : public vg::Component {
  public:
    void Update() override;

    static void Describe(vg::TypeBuilder<UIScale>& t);

  private:
    // This widget's rectangle unless the scene names another.
    vg::Ref<vg::RectTransform> _Rect;
};

}  // namespace veldgrim
