/*
 * While the following flag is set, sends the hero's mover to the bird again on each update, so the
 * walk keeps up with a moving target.
 */
#include "game/scenes/characters/follow_bird.hpp"

#include "engine/core/fields.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void FollowBird::Update() {
    vg::SceneObject* bird = Bird.Get();
    // FollowBirdy sets the flag and nothing in this class clears it, so the following lasts until
    // the bird reference is empty.
    if (!_Following || !bird) return;
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    if (PathMover* mover = hero ? hero->PathMover() : nullptr)
        mover->GoToPosition(bird->GetTransform().Position(), bird);
}

struct FollowBirdDescription {
    static void Describe(vg::TypeBuilder<FollowBird>& t) {
        t.Field("Bird", &FollowBird::Bird);
        t.Field("_Following", &FollowBird::_Following);
        t.Method("FollowBirdy", &FollowBird::FollowBirdy);
    }
};

VG_COMPONENT(FollowBird, vg::Component) { FollowBirdDescription::Describe(t); }

}  // namespace veldgrim
