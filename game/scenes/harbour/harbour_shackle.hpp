#pragma once
// The lady's shackle on the quay: prised open with the sword's hilt, it sets her free, and the
// tentacle that lurked for her lashes down on the quay ("Strike") and sinks.
#include <string>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class HarbourShackle : public UsableItem {
  public:
    static constexpr const char* kTool = "SwordHandle";
    // The lady's animator plays her freeing ("Free"), whose event hands over to LadyFreeScript.
    vg::Ref<vg::SceneObject> Lady;
    vg::Ref<vg::SceneObject> Tentacle;
    void Use() override;
    bool Opened() const { return _Opened; }

  private:
    friend struct HarbourShackleDescription;
    bool _Opened = false;
};

}  // namespace veldgrim
