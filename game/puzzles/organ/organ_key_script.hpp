#pragma once
// One key of the pipe organ. Pressing it (the hero in the scene, or a button of the keyboard
// close-up) plays the hero's pressing animation; the key's own animation then goes down, sounds
// its pipe and comes up again. A key whose pipe must be filled only clacks until the pipe's fill
// space has been used.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
}  // namespace vg

namespace veldgrim {

class BasicPickupItemScript;
class ParticleEffect;
class PipeOrganController;

class OrganKeyScript : public UsableItem {
  public:
    static constexpr const char* kWobble = "Wobble";

    vg::Ref<vg::Animator> Pipe;
    std::string AnimType = "PickMed";
    vg::SpritePtr Key1;
    vg::SpritePtr Key2;
    bool HasToBeFilled = false;
    vg::Ref<BasicPickupItemScript> MyFillSpace;
    bool Tracker = false;
    vg::Ref<ParticleEffect> Dust;
    // The key's note, and the dull clack of a pipe that cannot sound yet: sounds by name.
    std::string NoteSound;
    std::string MutedSound = "OrganMutedKey";

    void Use() override;
    // Animation events.
    void KeyPressed();
    void KeyGoUp();
    void TriggerThePipe();
    void TuningForkWobble();

    // The pipe sounds when the key is pressed.
    bool CanSound() const;

    void Start() override;

  private:
    friend struct OrganKeyScriptDescription;
    void ShowKey(const vg::SpritePtr& sprite);
    vg::Ref<PipeOrganController> _Controller;
};

}  // namespace veldgrim
