/*
 * Chooses the text keys for a clickable's name and for a refused tap, and shows the refusal on the
 * caption. Both choices start with the object's own key and end with a default, so the result is a
 * usable key even without a reaction or text tables.
 */
#include "game/interaction/clickable_texts.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/usable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/ui/feedback_caption.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {
namespace {

// "<prefix>.<kind of the reaction>" when the text tables know it.
std::string KindKey(const vg::World& world, const std::string& prefix, const UsableItem* reaction) {
    // An empty result tells the caller to fall back. A "LockDoor" reaction with prefix "refusal"
    // gives "refusal.LockDoor" only if the tables have that key.
    if (!reaction) return "";
    const auto* localization = world.Service<vg::Localization>();
    const std::string key = prefix + "." + reaction->Type().name;
    return localization && localization->HasKey(key) ? key : "";
}

UsableItem* FirstInactiveReaction(const ClickableItem& clickable) {
    for (UsableItem* reaction : clickable.Object().GetComponents<UsableItem>())
        if (!reaction->IsActive()) return reaction;
    return nullptr;
}

bool HeroCarries(vg::World& world) {
    PlayerCharacter* hero = PlayerCharacter::Find(world);
    PathMover* mover = hero ? hero->PathMover() : nullptr;
    return mover && mover->HeldItem;
}

}  // namespace

std::string NameKeyOf(const ClickableItem& clickable) {
    if (!clickable.NameKey.empty()) return clickable.NameKey;
    const std::string kind =
        KindKey(clickable.GetWorld(), "name", clickable.GetComponent<UsableItem>());
    return kind.empty() ? kDefaultNameKey : kind;
}

// The first matching cause wins. A hero with full hands tapping an inactive object gets
// kHandsFullKey, not kNotYetKey. The kind comes from the first inactive reaction, the one that
// blocked the tap, whereas NameKeyOf uses the first reaction whatever its state.
std::string RefusalKeyOf(const ClickableItem& clickable) {
    if (!clickable.RefusalKey.empty()) return clickable.RefusalKey;
    vg::World& world = clickable.GetWorld();
    if (HeroCarries(world)) return kHandsFullKey;
    const Inventory* inventory = Inventory::Get();
    if (inventory && inventory->ItemSelected()) return kWrongItemKey;
    if (!clickable.IsActive) return kNotYetKey;
    const std::string kind = KindKey(world, "refusal", FirstInactiveReaction(clickable));
    return kind.empty() ? kDefaultRefusalKey : kind;
}

void ExplainRefusal(const ClickableItem& clickable) {
    if (FeedbackCaption* caption = FeedbackCaption::Find(clickable.GetWorld()))
        caption->Show(RefusalKeyOf(clickable));
}

}  // namespace veldgrim
