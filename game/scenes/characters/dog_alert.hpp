#pragma once
// The area around a dog: while the hero is in it without meat held out, the dog is alert.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class DogAlert : public vg::Component {
  public:
    static constexpr const char* kMeat = "Meat";

    vg::Ref<vg::Animator> Dog;

    void Update() override;
    void OnTriggerEnter2D(vg::Collider2D& other) override;
    void OnTriggerExit2D(vg::Collider2D& other) override;

  private:
    friend struct DogAlertDescription;
    bool _PlayerInside = false;
};

}  // namespace veldgrim
