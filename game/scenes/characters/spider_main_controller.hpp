#pragma once
// The spiders' nest. The spider of the stretch the hero walks on comes out of its hiding place and
// the others hide, so the spiders follow him through the cave. Bait laid by the nest draws the
// spider of the last stretch onto it; poisoned bait kills them all and the gate opens.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class AudioSource;
class Collider2D;
}  // namespace vg

namespace veldgrim {

class SpiderManScript;
class SpiderSecondaryController;

class SpiderMainController : public UsableItem {
  public:
    std::vector<vg::Ref<SpiderSecondaryController>> Spiders;
    int PlayerPos = 0;
    bool UpdateSpiders = false;
    vg::Ref<vg::SceneObject> IsThereMeat;
    vg::Ref<vg::SceneObject> IsMeatPoisoned;
    bool GoingToDie = false;
    bool Guarding = false;
    vg::Ref<vg::Collider2D> Gate;
    vg::Ref<vg::Collider2D> MeatFactory1;
    vg::Ref<vg::Collider2D> MeatPosition;
    vg::Ref<vg::SceneObject> MeatFactory2;
    std::string animtype;
    vg::Ref<vg::AudioSource> SpiderSFX;
    // Spiders lurking elsewhere in the cave that the poison kills too.
    std::vector<vg::Ref<SpiderManScript>> Lurkers;

    bool IsActive() const override { return true; }
    void Use() override;
    // The spiders' sound fades from the level it has now.
    void StartFadeOut();
    bool Dead() const { return _Dead; }
    int LastActiveSpider() const { return _LastActiveSpider; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    friend struct SpiderMainControllerDescription;
    SpiderSecondaryController* SpiderAt(int index) const;
    void ShowOnly(int index);
    void Die();

    int _LastActiveSpider = 0;
    float _Volume = 1;
    bool _FadeOut = false;
    bool _Initialize = true;
    bool _Dead = false;
};

}  // namespace veldgrim
