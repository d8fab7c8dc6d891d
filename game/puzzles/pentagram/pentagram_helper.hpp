#pragma once
// The candle guide of the pentagram board: while the candle is selected only the free candle spot
// nearest the hero takes taps; the crystal ball, the hand and the blood go to their own spot.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/widget_event.hpp"

namespace vg {
class Collider2D;
}  // namespace vg

namespace veldgrim {

class CandleController;
class Inventory;

class PentagramHelper : public vg::Component {
  public:
    struct CandleGroup {
        vg::Ref<CandleController> Candle;
        vg::Ref<vg::Collider2D> Collider;
    };

    vg::Ref<vg::Collider2D> _BallAndHandCollider;
    std::vector<CandleGroup> _Candles;

    bool CandleSelected() const { return _CandleSelected; }
    void OnSelection(const std::string& item);

    void Start() override;
    void OnDestroy() override;
    void Update() override;

  private:
    friend struct PentagramHelperDescription;
    glm::vec3 _PlayerPosition{0.0f};
    vg::Ref<vg::Collider2D> _NearestCollider;
    bool _CandleSelected = false;
    vg::Ref<Inventory> _Inventory;
    vg::WidgetEvent<std::string>::Id _Listener{};
};

}  // namespace veldgrim
