#pragma once
// Samples the states every layer plays, blends them (cross-fades by their progress, layers by
// their weight) and writes the result through the bound properties.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/state_machine.hpp"
#include "engine/core/ref.hpp"

namespace vg {

class SceneObject;

class AnimatorPose {
  public:
    using Warn = std::function<void(const std::string& key, const std::string& message)>;

    // Forgets the targets found for the previous controller.
    void Reset(const AnimatorController* controller);

    // Writes the pose onto `root` and the objects below it. With `leaveRootPosition` the root's
    // own position curves are left out (root motion moves the character instead). Targets that
    // are missing or lack what a property needs are reported through `warn`, keyed so the
    // caller can say each once.
    void Apply(SceneObject& root, const AnimatorStateMachine& machine, bool leaveRootPosition,
               const Warn& warn);

  private:
    struct Slot {
        bool touched = false;
        glm::vec4 sum{0.0f};  // blendable kinds: weighted sum
        float weight = 0;
        AnimValue value;  // switching kinds: the heaviest contribution
        float best = -1;
        // Empties the slot for the next step. `value` keeps its storage: it is only read once a
        // contribution has written it again.
        void Clear() {
            touched = false;
            sum = glm::vec4(0.0f);
            weight = 0;
            best = -1;
        }
    };
    SceneObject* Target(SceneObject& root, int binding, const Warn& warn);
    void SampleLayer(SceneObject& root, const AnimatorStateMachine& machine, int layer,
                     const Warn& warn);
    void MergeLayer(SceneObject& root, float layerWeight, const Warn& warn);

    const AnimatorController* controller_ = nullptr;
    std::vector<Ref<SceneObject>> targets_;
    std::vector<Slot> layer_;
    std::vector<Slot> final_;
};

// The main layer's change of the root's animated local position during the last step.
glm::vec3 RootMotionDelta(const AnimatorStateMachine& machine);

// Moves the character by a root-motion delta given in `animated`'s parent space: the parent
// moves (the animated object keeps its place under it), or the object itself without a parent.
void MoveByRootMotion(SceneObject& animated, const glm::vec3& delta);

}  // namespace vg
