#pragma once
// The crypt's caption: what the hero must do next, read from the creatures' state.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class ClickableItem;
class Edge;
class PlayerHasRat;
class StoryCaption;

class CryptStory : public vg::Component {
  public:
    vg::Ref<veldgrim::PlayerHasRat> RatForTheCat;
    vg::Ref<Edge> DogEdge;
    vg::Ref<ClickableItem> Sword;
    vg::Ref<vg::SceneObject> Meat;  // shows once the cat has run off
    vg::Ref<vg::SceneObject> WayOn;
    vg::Ref<StoryCaption> Caption;

    void Update() override;

  private:
    const char* SceneTerm() const;
};

}  // namespace veldgrim
