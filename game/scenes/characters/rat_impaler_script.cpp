#include "game/scenes/characters/rat_impaler_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/scenes/characters/named_triggers.hpp"

namespace veldgrim {

void RatImpalerScript::Impale() {
    if (vg::SceneObject* checker = GetWorld().Find("CatChecker"))
        if (auto* area = checker->GetComponent<vg::Collider2D>()) area->SetEnabled(true);
    FireOnNamed(GetWorld(), "Cat", "RatImpaled");
    FireOnNamed(GetWorld(), "Rat", "DesolateRat");
}

VG_COMPONENT(RatImpalerScript, vg::Component) { t.Method("Impale", &RatImpalerScript::Impale); }

}  // namespace veldgrim
