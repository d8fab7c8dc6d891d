#include "game/scenes/characters/chlopek_bones_sharpen_script.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "game/inventory/inventory.hpp"

namespace veldgrim {

namespace {

void SetApparent(const std::vector<vg::Ref<vg::Animator>>& piles, std::size_t index, bool shown) {
    if (index >= piles.size()) return;
    if (vg::Animator* pile = piles[index].Get()) pile->SetBool("Apparent", shown);
}

}  // namespace

void ChlopekBonesSharpenScript::BonesSharpen() {
    Inventory* inventory = Inventory::Get();
    if (!inventory) return;
    // The grind is shown only while a bone is in hand; the check comes before the bone turns.
    const bool boneInHand = inventory->HasItem(kBone);
    for (int grind = 0; grind < kBonesPerGrind; ++grind) {
        const int before = inventory->GetItemsQuantity(kBone);
        if (before == 0) break;
        inventory->RemoveItem(kBone);
        if (inventory->GetItemsQuantity(kBone) == before) break;
        inventory->AddItem(kSharpBone);
        ++bonessharpen;
    }
    if (!boneInHand) return;
    // Every pile whose count is reached, so a grind that skipped a threshold catches up.
    const std::size_t piles = std::max(Bones.size(), SharpBones.size());
    for (std::size_t pile = 0; pile < piles; ++pile) {
        if (bonessharpen < kBonesPerPile * static_cast<int>(pile + 1)) break;
        SetApparent(Bones, pile, false);
        SetApparent(SharpBones, pile, true);
    }
}

void ChlopekBonesSharpenScript::AppearMisc() {
    if (vg::SceneObject* misc = Misc.Get()) misc->SetActive(true);
}

struct ChlopekBonesSharpenScriptDescription {
    static void Describe(vg::TypeBuilder<ChlopekBonesSharpenScript>& t) {
        t.Field("bonessharpen", &ChlopekBonesSharpenScript::bonessharpen);
        t.Field("Bones", &ChlopekBonesSharpenScript::Bones);
        t.Field("SharpBones", &ChlopekBonesSharpenScript::SharpBones);
        t.Field("Misc", &ChlopekBonesSharpenScript::Misc);
        t.Method("BonesSharpen", &ChlopekBonesSharpenScript::BonesSharpen);
        t.Method("AppearMisc", &ChlopekBonesSharpenScript::AppearMisc);
    }
};

// The registered name keeps the letter the C++ name cannot hold.
[[maybe_unused]] static const bool kBonesSharpenRegistered =
    vg::RegisterType<ChlopekBonesSharpenScript, vg::Component>(
        "ChłopekbonesSharpenScript", vg::TypeCategory::Component,
        &ChlopekBonesSharpenScriptDescription::Describe);

}  // namespace veldgrim
