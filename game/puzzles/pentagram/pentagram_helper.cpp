/*
 * Decides which spots of the board take taps, following the item selected in the inventory.
 * OnSelection reacts once to a change of item and switches between the candle spots and the shared
 * spot for the other items. While the candle stays selected, Update narrows the choice every frame
 * to the free spot nearest the hero.
 */
#include "game/puzzles/pentagram/pentagram_helper.hpp"

#include <limits>

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/pentagram/candle_controller.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

namespace {
constexpr const char* kCandleItem = "CandleToPickUp";
bool ForBallAndHand(const std::string& item) {
    return item == "CrystalBall" || item == "Hand" || item == "BatBlood";
}
// A group without a candle reference counts as free.
bool CandleStands(const PentagramHelper::CandleGroup& group) {
    return group.Candle && group.Candle->CandleReady;
}
void Enable(const vg::Ref<vg::Collider2D>& area, bool enabled) {
    if (area) area->SetEnabled(enabled);
}
}  // namespace

void PentagramHelper::Start() {
    // Subscribed once every object has woken, so the scene's inventory exists.
    Inventory* inventory = Inventory::Get();
    if (!inventory) return;
    _Inventory.Reset(inventory);
    vg::Ref<PentagramHelper> self(this);
    // The listener holds a reference it tests rather than a bare pointer, so a call after this
    // component is gone does nothing.
    _Listener = inventory->OnSelection.AddListener([self](const std::string& item) {
        if (self) self->OnSelection(item);
    });
}

void PentagramHelper::OnDestroy() {
    // The reference is empty if Start found no inventory or the inventory has gone first; then
    // there is nothing to unsubscribe from.
    if (Inventory* inventory = _Inventory.Get()) inventory->OnSelection.RemoveListener(_Listener);
}

void PentagramHelper::OnSelection(const std::string& item) {
    // Cleared for every item, which stops Update from moving the open spot. An item of neither
    // kind leaves the colliders as they were.
    _CandleSelected = false;
    if (ForBallAndHand(item)) {
        for (const CandleGroup& group : _Candles)
            Enable(group.Collider, false);
        Enable(_BallAndHandCollider, true);
    } else if (item == kCandleItem) {
        _CandleSelected = true;
        Enable(_BallAndHandCollider, false);
        for (const CandleGroup& group : _Candles)
            if (!CandleStands(group)) Enable(group.Collider, true);
    }
}

void PentagramHelper::Update() {
    if (!_CandleSelected) return;
    // Without a hero the last known position stays in use.
    if (PlayerCharacter* hero = PlayerCharacter::Find(GetWorld()))
        _PlayerPosition = hero->Object().GetTransform().Position();
    const glm::vec2 at(_PlayerPosition);
    float best = std::numeric_limits<float>::max();
    vg::Collider2D* nearest = nullptr;
    for (const CandleGroup& group : _Candles) {
        vg::Collider2D* area = group.Collider.Get();
        if (!area || CandleStands(group)) continue;
        const float distance = glm::distance(at, area->Bounds().Center());
        // The strict comparison lets the earlier group win a tie: distances 3, 2 and 2 pick the
        // second.
        if (distance < best) {
            best = distance;
            nearest = area;
        }
    }
    if (!nearest) return;  // every spot holds its candle: leave them as they are
    _NearestCollider.Reset(nearest);
    // Spots that already hold a candle are switched off here too, since they can never be the
    // nearest.
    for (const CandleGroup& group : _Candles)
        Enable(group.Collider, group.Collider.Get() == nearest);
}

VG_RECORD(PentagramHelper::CandleGroup) {
    t.Field("Candle", &PentagramHelper::CandleGroup::Candle);
    t.Field("Collider", &PentagramHelper::CandleGroup::Collider);
}

struct PentagramHelperDescription {
    static void Describe(vg::TypeBuilder<PentagramHelper>& t) {
        using H = PentagramHelper;
        t.Field("_BallAndHandCollider", &H::_BallAndHandCollider);
        t.Field("_Candles", &H::_Candles);
        t.Field("_PlayerPosition", &H::_PlayerPosition);
        t.Field("_NearestCollider", &H::_NearestCollider);
        // Registered without the leading underscore of the member.
        t.Field("CandleSelected", &H::_CandleSelected);
    }
};
VG_COMPONENT(PentagramHelper, vg::Component) { PentagramHelperDescription::Describe(t); }

}  // namespace veldgrim
