#pragma once
// The old cannon's muzzle takes the ball and the ramrod in the same place, its touch hole the
// tinder: the selected item decides which of the three trigger areas takes taps.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/widget_event.hpp"

namespace vg {
class Collider2D;
}

namespace veldgrim {

class CannonColliderHelper : public vg::Component {
  public:
    vg::Ref<vg::Collider2D> _TinderCollider;
    vg::Ref<vg::Collider2D> _RamrodCollider;
    vg::Ref<vg::Collider2D> _BallCollider;

    void Start() override;
    void OnDestroy() override;
    void Selected(const std::string& item);

  private:
    vg::WidgetEvent<std::string>::Id _Listening{};
    bool _Subscribed = false;
};

}  // namespace veldgrim
