#pragma once
// A location marker of the map: a box trigger area with sprites at and below it. Once faded in it
// takes taps (the map passes them on through its own camera); a tap loads the location's scene,
// and only the first tap of a map's life does, so a double tap loads once.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace vg {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class MapLocation : public vg::Component {
  public:
    // The scene's file, for people reading the data; the scene loaded is Id.
    std::string Scene;
    int Id = 0;
    static inline bool _CanBeClicked = true;

    void SetVisibility(float alpha, float time, float delay, float colorVal, bool enableCollider);
    void KillTween();
    void OnSetVisibilityHandler(bool enableCollider);
    void OnPointerEntered();
    void OnPointerExited();
    void OnPointerPressed();

    void Awake() override;

  private:
    vg::Ref<vg::BoxCollider2D> Collider();

    std::vector<vg::Ref<vg::SpriteRenderer>> _SpriteRenderer;
    std::vector<vg::TweenHandle> _Fades;
};

}  // namespace veldgrim
