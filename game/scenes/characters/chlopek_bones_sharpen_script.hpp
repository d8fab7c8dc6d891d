#pragma once
// The hero grinding bones (registered as "ChłopekbonesSharpenScript"): each grind sharpens up to
// two bones in the inventory, and every two sharpened bones turn one pile by the stone from blunt
// to sharp.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class ChlopekBonesSharpenScript : public vg::Component {
  public:
    static constexpr const char* kBone = "Bone";
    static constexpr const char* kSharpBone = "SharpBone";
    static constexpr int kBonesPerGrind = 2;
    static constexpr int kBonesPerPile = 2;

    // Bones sharpened so far.
    int bonessharpen = 0;
    // Pile i swaps once bonessharpen reaches kBonesPerPile * (i + 1); "Apparent" shows a pile.
    std::vector<vg::Ref<vg::Animator>> Bones;
    std::vector<vg::Ref<vg::Animator>> SharpBones;
    vg::Ref<vg::SceneObject> Misc;

    // Animation events.
    void BonesSharpen();
    void AppearMisc();
};

}  // namespace veldgrim
