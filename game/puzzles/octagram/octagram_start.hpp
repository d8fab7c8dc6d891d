#pragma once
// Opens or closes the octagram board like a close-up: the hero keeps only item use, the holes
// and the closing area take taps while it is open, the opening hotspot while it is shut.
#include <string>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class BoxCollider2D;
class PolygonCollider2D;
}  // namespace vg

namespace veldgrim {

class OctagramController;
class PipeSlotsManager;

class OctagramStart : public UsableItem {
  public:
    static constexpr const char* kOpenHotspot = "StartOctagram";
    static constexpr const char* kCloseArea = "EndOctagram";

    vg::Ref<OctagramController> Controller;
    vg::Ref<vg::SceneObject> ControllerObject;
    bool IStart = true;
    bool Activates = false;
    bool IHaveHoles = true;
    vg::Ref<PipeSlotsManager> Manager;
    std::string MyIndex;

    // The board may be opened and closed whatever the hands hold.
    bool IsActive() const override { return true; }
    void Use() override;
    void StartOctagram(bool activation);

    void Start() override;

  protected:
    friend struct OctagramStartDescription;
    vg::Ref<vg::BoxCollider2D> _BoxCol;
    vg::Ref<vg::PolygonCollider2D> _PolyCol;
};

// The fish board's starter: only its hotspot is looked up; the board and the closing area come
// from the scene data.
class OctagramStartFish : public OctagramStart {
  public:
    void Start() override;
};

}  // namespace veldgrim
