/*
 * Feeding always goes through a head: both kinds share ThrowMeat and differ in what follows. An
 * ordinary head makes itself the bird's CurrentHead and rests the heads, while the last one opens
 * the edge and switches off the bird's collider. The body has no feeding logic of its own and
 * passes both the question and the use on to CurrentHead. Sprite pieces are made clickable in
 * Awake, so they can stand in for their head.
 */
#include "game/scenes/characters/bird_feeding.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/clickable_piece.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/scenes/characters/random_animator_int.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_throw_stuff.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

bool BirdFeedHead::IsActive() const { return InventoryAccess::HasItem(GetWorld(), kFishmeat); }

void BirdFeedHead::ThrowMeat() {
    // The target is set before the trigger, so the throw that starts already knows which head to
    // aim at.
    if (PlayerCharacter* hero = PlayerCharacter::Find(GetWorld()))
        if (ChlopekThrowStuff* thrower = hero->Throw()) thrower->Target.Reset(&Object());
    FireHeroTrigger("Throw");
    InventoryAccess::RemoveItem(GetWorld(), kFishmeat);
}

void BirdFeed::Awake() {
    for (vg::SpriteRenderer* sprite : Object().GetComponentsInChildren<vg::SpriteRenderer>(true)) {
        vg::SceneObject& piece = sprite->Object();
        // The head's own sprite is left out, and a piece that already has a polygon keeps its
        // outline and gets no tag, layer or ClickablePiece from here.
        if (&piece == &Object() || piece.GetComponent<vg::PolygonCollider2D>()) continue;
        auto* area = piece.AddComponent<vg::PolygonCollider2D>();
        const glm::vec2 low = sprite->LocalMin();
        const glm::vec2 high = sprite->LocalMax();
        // The corners go round the rectangle in the sprite's local space: low (-1, -2) and high
        // (3, 4) give (-1, -2), (3, -2), (3, 4), (-1, 4). Swapping two neighbours would make the
        // outline cross itself.
        area->Points = {low, {high.x, low.y}, high, {low.x, high.y}};
        area->IsTrigger = true;
        // Tagged and layered as a clickable, with the pointer handed on, the piece answers for the
        // head: taps, drops, the cursor and the glow of a drag.
        piece.SetTag(ClickableItem::kTag);
        piece.SetLayer(GetWorld().LayerIndex(ClickableItem::kLayer));
        piece.AddComponent<ClickablePiece>();
    }
}

void BirdFeed::Use() {
    UsableItem::Use();
    ThrowMeat();
    // From now on a tap on the body feeds this head again, as long as meat is selected.
    if (vg::SceneObject* bird = GetWorld().Find("Bird"))
        if (auto* body = bird->GetComponent<ClickBirdScript>()) body->CurrentHead.Reset(this);
    // The search covers the whole world, not just the heads near this one.
    for (BirdHeadRandomizer* head : GetWorld().FindObjectsOfType<BirdHeadRandomizer>())
        head->ResetTo(kRestPose);
}

void BirdLastHeadFeed::Use() {
    UsableItem::Use();
    ThrowMeat();
    // The edge opens as soon as the throw is started, without waiting for the meat to land.
    if (vg::SceneObject* way = GetWorld().Find("Edge5"))
        if (auto* edge = way->GetComponent<Edge>()) edge->ChangeActivation(true);
    if (vg::SceneObject* bird = GetWorld().Find("Bird"))
        if (auto* area = bird->GetComponent<vg::Collider2D>()) area->SetEnabled(false);
}

bool ClickBirdScript::IsActive() const {
    // Until some head has been set, the body counts as inactive.
    const UsableItem* head = CurrentHead.Get();
    return head && head->IsActive();
}

void ClickBirdScript::Use() {
    // The base Use is left to the head, which calls it itself; calling it here too would run it
    // twice for one tap.
    if (UsableItem* head = CurrentHead.Get()) head->Use();
}

VG_COMPONENT(BirdFeedHead, UsableItem) {}
VG_COMPONENT(BirdFeed, BirdFeedHead) { t.Method("Use", &BirdFeed::Use); }
VG_COMPONENT(BirdLastHeadFeed, BirdFeedHead) { t.Method("Use", &BirdLastHeadFeed::Use); }
VG_COMPONENT(ClickBirdScript, UsableItem) {
    t.Field("CurrentHead", &ClickBirdScript::CurrentHead);
    t.Method("Use", &ClickBirdScript::Use);
}

}  // namespace veldgrim
