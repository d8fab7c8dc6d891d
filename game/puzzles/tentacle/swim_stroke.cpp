/*
 * Plays the stroke sound on each use, then sends the hero to the "GoTo" point unless his mover is
 * missing or disabled, as it is after a grab.
 */
#include "game/puzzles/tentacle/swim_stroke.hpp"

#include "engine/core/fields.hpp"
#include "game/puzzles/scene_sound.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void SwimStroke::Use() {
    UsableItem::Use();
    PlaySceneSound(GetWorld(), Sound);
    PathMover* mover = HeroMover();
    const vg::SceneObject* goTo = Object().GetTransform().Find("GoTo");
    if (mover && mover->Enabled() && goTo) mover->GoToPosition(goTo->GetTransform().Position());
}

}  // namespace veldgrim

using veldgrim::SwimStroke;

VG_COMPONENT(SwimStroke, veldgrim::UsableItem) { t.Field("Sound", &SwimStroke::Sound); }
