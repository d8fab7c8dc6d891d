#include "game/scenes/characters/spitting_bird.hpp"

#include "engine/core/fields.hpp"
#include "game/scenes/characters/named_triggers.hpp"

namespace veldgrim {

void SpittingBird::Use() {
    UsableItem::Use();
    FireOnNamed(GetWorld(), "Bird", "PokeHigh");
}

VG_COMPONENT(SpittingBird, UsableItem) { t.Method("Use", &SpittingBird::Use); }

}  // namespace veldgrim
