#pragma once
// The spyglass' lens: it shows what lies out at sea under the symbol the panel has set.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class SpyGlassScript : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SceneObject>> Views;  // one for each symbol number

    void Refresh(int symbol);
    int Showing() const { return _Showing; }

  private:
    int _Showing = -1;
};

}  // namespace veldgrim
