#pragma once
// The socket of the bat altar: once the candles, the hand and the ball are all in place it takes
// the bat's blood, and a second later the candles light and the book can be opened.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Collider2D;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class BatSocketScript : public UsableItem {
  public:
    static constexpr const char* kBlood = "BatBlood";
    static constexpr const char* kSound = "PickUpSound";
    static constexpr float kDelay = 1;

    vg::Ref<vg::SceneObject> BatDust;
    std::vector<vg::Ref<vg::SceneObject>> CandleLights;
    vg::Ref<vg::Collider2D> OpenBook;
    vg::Ref<vg::SceneObject> BookParticles;
    std::vector<vg::Ref<vg::SpriteRenderer>> Candles;
    vg::Ref<vg::SpriteRenderer> Hand;
    vg::Ref<vg::SpriteRenderer> Ball;

    // The blood is selected.
    bool IsActive() const override;
    void Use() override;

    void Update() override;

  private:
    friend struct BatSocketScriptDescription;
    bool AllInPlace() const;
    void Light();
    bool _Used = false;
};

}  // namespace veldgrim
