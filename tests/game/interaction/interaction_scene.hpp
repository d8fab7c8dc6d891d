#pragma once
// A world for the interaction scene tests: a fixture scene from tests/fixtures/interaction (whose
// game controller template carries the highlight controller, unless the test asks for the game's
// own data), taps at world points through the
// main camera, frames of a chosen length, and the clickables' class-level state reset.
#include <string>

#include <glm/glm.hpp>

#include "game/interaction/interaction_links.hpp"
#include "game/interaction/usable_item.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim {
class ClickableItem;
}

namespace veldgrim::test {

// A reaction whose condition the test sets; counts its uses.
class ReactionProbe : public UsableItem {
  public:
    bool Active = true;
    // Also require empty hands, as almost every reaction does.
    bool BaseRule = true;
    int uses = 0;
    bool IsActive() const override { return Active && (!BaseRule || UsableItem::IsActive()); }
    void Use() override {
        UsableItem::Use();
        ++uses;
    }
};

// Stands in for the coin lock's socket.
class CoinSlotProbe : public vg::Component, public DroppedItemReceiver {
  public:
    int drops = 0;
    void OnItemDropped() override { ++drops; }
};

class InteractionScene : public SceneWorld {
  public:
    // With `gameData` the world reads the game's own data (templates, animators, sounds); the
    // scene file still comes from tests/fixtures/interaction.
    explicit InteractionScene(const std::string& file, bool gameData = false);

    ClickableItem& Clickable(const std::string& name);
    ReactionProbe& Reaction(const std::string& name);
    PathMover& Hero();
    glm::vec3 HeroPosition() { return Hero().GetTransform().Position(); }
    bool HeroFacesRight() { return Hero().GetTransform().LocalScale().x >= 0; }

    // Press and release over a world point, one frame each.
    void Tap(glm::vec2 worldPoint) { TapWorld(worldPoint); }
    // Frames until the hero stands still (at most `limit` seconds).
    void WalkToEnd(float limit = 20.0f);

  private:
    // Clears the clickables' class-level state before the world is made.
    static SceneWorldOptions ResetAndOptions(bool gameData);
};

}  // namespace veldgrim::test
