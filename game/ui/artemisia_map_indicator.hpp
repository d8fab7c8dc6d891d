#pragma once
// The map's marks of the collectables found: entry i marks where collectable id i was found.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class ArtemisiaMapIndicator : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SpriteRenderer>> _ArtemisiaEnabled;

    // Shows exactly the entries of the collected ids; ids without an entry are skipped.
    void Refresh();
};

}  // namespace veldgrim
