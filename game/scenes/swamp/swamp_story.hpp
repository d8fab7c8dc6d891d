#pragma once
// What the swamp tells the player: take the cloud thrower, shoot the swarm off the path; once every
// bug is down the boardwalk is free, the big fish rises for the fallen bugs ("Start") and the
// signpost leads on once it has dived.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class BugScript;
class Edge;
class StoryCaption;

class SwampStory : public vg::Component {
  public:
    std::vector<vg::Ref<BugScript>> Bugs;
    vg::Ref<Edge> Boardwalk;
    vg::Ref<StoryCaption> Caption;
    vg::Ref<vg::SceneObject> Fish;

    bool SwarmDown() const { return _Down; }
    void Update() override;

  private:
    friend struct SwampStoryDescription;
    bool _Down = false;
    bool _Armed = false;
};

}  // namespace veldgrim
