#pragma once
// The dungeon: the crate's three-wheel number lock shows as many wheels as the hero holds tongues,
// each tongue carrying the number of its wheel; the right numbers slide the tongues away and open
// the crate. The poison from the crate replaces the torturer's booze on the hero's medium pick,
// and the torturer's keys open the padlock on the gate's chain.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class ChlopekUseItemWithAnimation;
class CrateScript;
class CypherScript;
class SpaceForPoison;

class LochySceneLogic : public vg::Component {
  public:
    static constexpr const char* kTongue = "Tongue";
    static constexpr const char* kPoisonPick = "MD_PickMed";
    static constexpr const char* kSlideSound = "TongueSlideSound";
    static constexpr int kCombination[3] = {4, 1, 2};
    static constexpr float kTongueRaisedY = 160.0f;
    static constexpr float kSteelBallAngle = -18.0f;

    // The scene's controller, set when it is created.
    static inline vg::Ref<LochySceneLogic> Instance;

    vg::Ref<CrateScript> Crate;
    vg::Ref<CypherScript> Cipher_1;
    vg::Ref<CypherScript> Cipher_2;
    vg::Ref<CypherScript> Cipher_3;
    vg::Ref<vg::SceneObject> Tongue_1;
    vg::Ref<vg::SceneObject> Tongue_2;
    vg::Ref<vg::SceneObject> Tongue_3;
    vg::Ref<vg::SceneObject> Padlock;
    vg::Ref<vg::SceneObject> PadlockChain;
    vg::Ref<vg::SceneObject> SteelBall;
    vg::Ref<veldgrim::SpaceForPoison> SpaceForPoison;
    vg::Ref<vg::SceneObject> PoisonBottleGO;
    // The hero's animator; the hero's own when the scene leaves it empty.
    vg::Ref<vg::Animator> ChlopekAnimator;
    // The wheels ignore presses (read by the switches).
    bool DisableCipherInput = false;

    bool IsOpen() const { return _IsOpen; }
    bool IsPoisonBottleReady() const { return _IsPoisonBottleReady; }

    // The crate's number lock opens: as many tongues and wheels show as tongues are held, up to
    // three; more than three show none.
    void OnMiniGameOpenHandler();
    // A wheel turned: the right numbers slide the tongues up and then open the crate.
    void OnCipherSwitch();
    // The hero's use-animation event with the clip it came from.
    void ReplaceAlcoholBottle(const std::string& anim);
    void SetPoisonBottle();
    void OnTorturerGrabPoison();
    void OpenPadlock();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    friend struct LochySceneLogicDescription;
    void OpenCrate();
    void ReleasePadlock();

    vg::Ref<ChlopekUseItemWithAnimation> _HeroUsage;
    int _UsageListener = -1;
    bool _IsOpen = false;
    bool _IsPoisonBottleReady = false;
};

}  // namespace veldgrim
