#pragma once
// The lamps on the organ's music stand: one lights for every note of the melody matched so far,
// so a wrong note or a long pause visibly puts them out; the last one lights with a chime.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"

namespace vg {
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class PipeOrganController;

class OrganMelodyLamps : public vg::Component {
  public:
    vg::Ref<PipeOrganController> Organ;
    std::vector<vg::Ref<vg::SpriteRenderer>> Lamps;
    vg::SpritePtr Lit;
    vg::SpritePtr Dark;
    std::string CompleteSound = "PuzzleDone";

    int LitCount() const { return _Shown; }

    void Update() override;

  private:
    int _Shown = 0;
    bool _Chimed = false;
};

}  // namespace veldgrim
