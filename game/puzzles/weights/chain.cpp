/*
 * Keeps a chain's height, container angle, swing and weight pictures in line with weightAmount.
 * Use changes the count at once through TryAddWeight or TryRemoveWeight and lets Refresh follow
 * after a delay. Refresh stops the running tweens, starts new ones for the present load and can
 * broadcast the change. Swing then keeps itself going by starting the opposite swing whenever one
 * completes.
 */
#include "game/puzzles/weights/chain.hpp"

#include <array>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/object_tweens.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/puzzles/weights/clickable_role.hpp"
#include "game/scenes/bridge/most_scene_logic.hpp"

namespace veldgrim {

namespace {
// Equal to the height in the first row of kHangs, so an empty chain starts where Refresh would
// move it.
constexpr float kEmptyHeight = 1.3f;
constexpr float kRefreshDelay = 0.6f;

// The row index is the weight count: two weights select the third row, height 0.25 and container
// angle -86.
struct Hang {
    float height;
    float containerAngle;
    vg::Ease ease;
};
// Chain height and container angle by the number of weights on it.
constexpr std::array<Hang, 4> kHangs = {{{1.3f, -80.0f, vg::Ease::InOutQuad},
                                         {0.7f, -83.0f, vg::Ease::InOutQuad},
                                         {0.25f, -86.0f, vg::Ease::InOutQuad},
                                         {-0.2f, -90.0f, vg::Ease::OutCubic}}};
}  // namespace

void Chain::Start() {
    vg::Application& app = GetWorld().App();
    // Drawn once per chain, so chains differ in how far and how fast they swing. The first value
    // is the full amplitude with no load, the second the time of one swing from side to side.
    _RandomRotation = app.RandomRange(3.0f, 5.0f);
    _RandomDuration = app.RandomRange(1.0f, 3.0f);
    _InitRotationAngle = _StartRotationZ - _RandomRotation;
    // Only an empty chain is put at its height at once; a loaded one is moved there by the tween
    // in Refresh.
    if (weightAmount == 0) {
        glm::vec3 p = GetTransform().LocalPosition();
        p.y = kEmptyHeight;
        GetTransform().SetLocalPosition(p);
    }
    vg::Tweens::Kill(Object());
    vg::Tweens::LocalRotate(Object(), {0, 0, _InitRotationAngle}, 0.25f).OnComplete([this] {
        Swing(true);
    });
    Refresh(true);
    _Clickable.Reset(GetComponent<ClickableItem>());
    _Polycol.Reset(GetComponent<vg::PolygonCollider2D>());
    _Boxcol.Reset(GetComponent<vg::BoxCollider2D>());
}

void Chain::Swing(bool right) {
    // The amplitude is read afresh at every turn. With a rest angle of 4 and a _RandomRotation of
    // 4, an empty chain swings between 0 and 8, and one with a single weight between 2 and 6.
    const float angle = _StartRotationZ + (right ? SwingAmplitude() : -SwingAmplitude());
    vg::Tweens::LocalRotate(Object(), {0, 0, angle}, _RandomDuration)
        .SetEase(vg::Ease::InOutQuad)
        .OnComplete([this, right] { Swing(!right); });
}

void Chain::Use() {
    UsableItem::Use();
    // Read once and captured, because moving a weight to or from the stock concerns what the
    // player carries, and the delayed call must still know which way this tap went.
    const bool adding = MostSceneLogic::IsPlayerCarriesWeight;
    // A full chain or an empty one refuses, and then there is no refresh, sound or broadcast.
    if (!(adding ? TryAddWeight() : TryRemoveWeight())) return;
    ComponentExtensions::Invoke(
        *this,
        [this, adding] {
            Refresh(true);
            if (adding) AudioController::MakeSound("HangStone");
        },
        kRefreshDelay);
}

// The count changes before the scene logic is told, so anything that reads the chain from there
// sees the new load.
bool Chain::TryAddWeight() {
    if (weightAmount >= _WeightCapacity) return false;
    ++weightAmount;
    if (MostSceneLogic* logic = MostSceneLogic::Instance.Get()) logic->DropWeightToStock();
    return true;
}

bool Chain::TryRemoveWeight() {
    if (weightAmount <= 0) return false;
    --weightAmount;
    if (MostSceneLogic* logic = MostSceneLogic::Instance.Get()) logic->PickUpWeightFromStock();
    return true;
}

void Chain::Refresh(bool dispatchevent) {
    // The old swing has to be stopped before Swing is called below, or two endless swings would
    // turn the same object.
    vg::Tweens::Kill(Object());
    vg::SceneObject* container = WeightsContainer.Get();
    if (container) vg::Tweens::Kill(*container);
    // The swing goes on away from the side the chain leans to now.
    Swing(GetTransform().LocalEulerAngles().z <= _StartRotationZ);
    // A count outside the table leaves height and container angle alone. The default capacity of 3
    // fits the four rows; a larger one needs more rows.
    if (weightAmount >= 0 && weightAmount < static_cast<int>(kHangs.size())) {
        const Hang& hang = kHangs[static_cast<size_t>(weightAmount)];
        vg::Tweens::LocalMoveY(Object(), hang.height, 2.0f).SetEase(vg::Ease::InOutCubic);
        if (container)
            vg::Tweens::LocalRotate(*container, {0, 0, hang.containerAngle}, 0.75f)
                .SetEase(hang.ease);
    }
    ShowWeights(weightAmount);
    // Comes last, so listeners run after the pictures are set and the new tweens are started.
    if (dispatchevent) OnChainUpdateEv.Invoke();
}

void Chain::ShowWeights(int amount) {
    // With an amount of 2 the first two pictures show and the rest are hidden; an amount beyond
    // the list shows them all.
    for (size_t i = 0; i < WeightRenderers.size(); ++i)
        if (vg::SpriteRenderer* picture = WeightRenderers[i].Get())
            picture->SetEnabled(static_cast<int>(i) < amount);
}

void Chain::Update() {
    // An empty chain has nothing to pick, so it takes weights even while the hero's hands are
    // free.
    SetCombineTarget(_Clickable.Get(), weightAmount == 0 || MostSceneLogic::IsPlayerCarriesWeight);
    // The polygon follows the box: it is on only with a load and while the box is enabled, so
    // switching the box off closes both.
    if (vg::PolygonCollider2D* weights = _Polycol.Get())
        weights->SetEnabled(weightAmount > 0 && _Boxcol && _Boxcol->Enabled());
}

struct ChainDescription {
    static void Describe(vg::TypeBuilder<Chain>& t) {
        using C = Chain;
        t.Field("WeightRenderers", &C::WeightRenderers);
        t.Field("WeightsContainer", &C::WeightsContainer);
        t.Field("weightAmount", &C::weightAmount);
        t.Field("_WeightCapacity", &C::_WeightCapacity);
        t.Field("_StartRotationZ", &C::_StartRotationZ);
        t.Field("_RandomRotation", &C::_RandomRotation);
        t.Field("_RandomDuration", &C::_RandomDuration);
        t.Field("_InitRotationAngle", &C::_InitRotationAngle);
        t.Field("_Clickable", &C::_Clickable);
        t.Field("_Polycol", &C::_Polycol);
        t.Field("_Boxcol", &C::_Boxcol);
        t.Method("Use", &C::Use);
    }
};

VG_COMPONENT(Chain, UsableItem) { ChainDescription::Describe(t); }

}  // namespace veldgrim
