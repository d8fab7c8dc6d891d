#pragma once
// The bony bird that flies across: over the main menu again and again, in play once after a
// moment. Its animation handles the hourglass it carries.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class SpriteRenderer;
}

namespace veldgrim {

class BonyBird : public vg::Component {
  public:
    static constexpr float kFirstFlightInPlay = 5;
    static constexpr float kShrunk = 0.75f;

    float MainMenuflyDelay = 14;
    std::vector<vg::Ref<vg::SpriteRenderer>> Hourglass;
    vg::Ref<vg::SceneObject> HourglassPlace;

    // Animation events.
    void HideHourglass();
    void ShrinkHourglass();
    void PlaceHourglass();

    void Update() override;

  private:
    friend struct BonyBirdDescription;
    bool InMainMenu() const;
    float _Timer = 0;
    bool _FlownInPlay = false;
};

}  // namespace veldgrim
