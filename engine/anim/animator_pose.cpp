/*
 * Blends the clips a state machine plays into one value per curve binding and writes the results
 * to the scene. Slots share the index of the controller's bindings: SampleLayer gathers one
 * layer's states in layer_, MergeLayer folds them into final_, and Apply writes the touched slots
 * once every layer is merged. Values read back from objects during blending are therefore those
 * from before this pose. Root motion uses the same state weights but is measured and applied
 * separately.
 */
#include "engine/anim/animator_pose.hpp"

#include "engine/anim/anim_properties.hpp"
#include "engine/core/scene_object.hpp"

namespace vg {
namespace {

// The states a layer plays this step with their weights.
template <class F>
void ForEachWeightedState(const AnimatorStateMachine& machine, int layer, F&& f) {
    const LayerPlayback& l = machine.Layer(layer);
    const float u = l.Blend();
    // Weights add up to 1: a blend of 0.25 gives the current state 0.75 and the next 0.25. States
    // without a share are skipped and leave no slot touched.
    if (1 - u > 0) f(l.current, 1 - u);
    if (l.inTransition && u > 0) f(l.next, u);
}

std::string BindingName(const CurveBinding& b) {
    return "\"" + b.property + "\" of \"" + (b.path.empty() ? "." : b.path) + "\"";
}

}  // namespace

// Sizes all three vectors to the bindings, since curve.binding indexes them unchecked; a null
// controller leaves them empty.
void AnimatorPose::Reset(const AnimatorController* controller) {
    controller_ = controller;
    const size_t n = controller ? controller->bindings.size() : 0;
    targets_.assign(n, Ref<SceneObject>());
    layer_.assign(n, Slot{});
    final_.assign(n, Slot{});
}

SceneObject* AnimatorPose::Target(SceneObject& root, int binding, const Warn& warn) {
    const CurveBinding& b = controller_->bindings[size_t(binding)];
    if (b.path.empty()) return &root;
    Ref<SceneObject>& cached = targets_[size_t(binding)];
    // An empty entry is looked up again on each use, so an object that appears later under this
    // path is still found.
    if (!cached) {
        cached.Reset(root.GetTransform().Find(b.path));
        if (!cached)
            warn("path:" + b.path,
                 "no object \"" + b.path + "\" below it for the curve of " + BindingName(b));
    }
    return cached.Get();
}

void AnimatorPose::SampleLayer(SceneObject& root, const AnimatorStateMachine& machine, int layer,
                               const Warn& warn) {
    for (Slot& s : layer_)
        s.Clear();
    ForEachWeightedState(machine, layer, [&](const StatePlayback& p, float w) {
        const AnimationClip& clip = machine.ClipOf(layer, p);
        const float t = clip.LocalTime(p.time);
        for (const AnimationCurve& curve : clip.curves) {
            Slot& s = layer_[size_t(curve.binding)];
            s.touched = true;
            AnimValue v = curve.Sample(t);
            // Blendable kinds add up: 2 at weight 0.75 and 6 at 0.25 give 3. Other kinds keep the
            // heaviest value; at 0.5 each the next state wins, as it comes second and the test is
            // >=.
            if (IsBlendable(curve.kind)) {
                s.sum += w * ToBlendVector(v);
                s.weight += w;
            } else if (w >= s.best) {
                s.value = std::move(v);
                s.best = w;
            }
        }
    });
    // A property only one side of a cross-fade drives blends with the value it has now.
    for (size_t i = 0; i < layer_.size(); ++i) {
        Slot& s = layer_[i];
        // Switching kinds never raise `weight`, so they stop here, as do sums that are already
        // complete.
        if (!s.touched || s.weight <= 0 || s.weight >= 1) continue;
        const CurveBinding& b = controller_->bindings[i];
        std::optional<AnimValue> now;
        if (SceneObject* target = Target(root, int(i), warn); target && b.target->get)
            now = b.target->get(*target);
        // If one side gives 2 at weight 0.75 and the object now has 10, the sum is 1.5 + 0.25 * 10
        // = 4. Without a readable value the sum is scaled up to full weight instead: 1.5 / 0.75 =
        // 2.
        if (now)
            s.sum += (1 - s.weight) * ToBlendVector(*now);
        else
            s.sum /= s.weight;
        s.weight = 1;
    }
}

void AnimatorPose::MergeLayer(SceneObject& root, float layerWeight, const Warn& warn) {
    for (size_t i = 0; i < layer_.size(); ++i) {
        const Slot& s = layer_[i];
        if (!s.touched) continue;
        Slot& f = final_[i];
        const AnimValueKind kind = controller_->bindings[i].target->kind;
        if (!IsBlendable(kind)) {
            // These values cannot be mixed, so a layer replaces the result of those before it from
            // half weight on, and below that has no effect.
            if (layerWeight >= 0.5f) {
                f.value = s.value;
                f.touched = true;
            }
            continue;
        }
        // The layer is mixed over the earlier layers' result, or else over the object's present
        // value. Earlier 4, this layer 8, weight 0.25: 5. With neither at hand, base equals the
        // layer's own sum and the mix changes nothing.
        glm::vec4 base = s.sum;
        if (f.touched) {
            base = f.sum;
        } else if (layerWeight < 1) {
            const CurveBinding& b = controller_->bindings[i];
            SceneObject* target = Target(root, int(i), warn);
            if (target && b.target->get)
                if (auto now = b.target->get(*target)) base = ToBlendVector(*now);
        }
        f.sum = glm::mix(base, s.sum, layerWeight);
        f.touched = true;
    }
}

void AnimatorPose::Apply(SceneObject& root, const AnimatorStateMachine& machine,
                         bool leaveRootPosition, const Warn& warn) {
    // Targets and slots belong to one controller's bindings, so another controller must reset them
    // before anything is indexed.
    if (!controller_ || controller_ != machine.Controller()) Reset(machine.Controller());
    if (!controller_) return;
    for (Slot& s : final_)
        s.Clear();
    for (size_t layer = 0; layer < machine.LayerCount(); ++layer) {
        const float weight = layer == 0 ? 1.0f : machine.Layer(int(layer)).weight;
        if (weight <= 0) continue;
        SampleLayer(root, machine, int(layer), warn);
        MergeLayer(root, weight, warn);
    }
    // A write may destroy the root; watched only once there is a further write to make.
    Ref<SceneObject> alive;
    bool written = false;
    AnimValue blended;
    for (size_t i = 0; i < final_.size(); ++i) {
        const Slot& s = final_[i];
        const CurveBinding& b = controller_->bindings[i];
        if (!s.touched || (leaveRootPosition && b.rootAxis >= 0)) continue;
        if (written && !alive) break;
        SceneObject* target = Target(root, int(i), warn);
        if (!target) continue;
        const bool blendable = IsBlendable(b.target->kind);
        if (blendable) blended = FromBlendVector(b.target->kind, s.sum);
        if (!written) {
            written = true;
            // Must be set before the first write, which may already destroy the root. On the last
            // slot no later pass would read it.
            if (i + 1 < final_.size()) alive.Reset(&root);
        }
        if (!b.target->set(*target, blendable ? blended : s.value))
            warn("property:" + b.path + ":" + b.property,
                 "the curve of " + BindingName(b) +
                     " finds nothing there to drive (a missing component?)");
    }
}

glm::vec3 RootMotionDelta(const AnimatorStateMachine& machine) {
    glm::vec3 delta(0.0f);
    const AnimatorController* c = machine.Controller();
    if (!c || machine.LayerCount() == 0) return delta;
    ForEachWeightedState(machine, 0, [&](const StatePlayback& p, float w) {
        const AnimationClip& clip = machine.ClipOf(0, p);
        for (const AnimationCurve& curve : clip.curves) {
            const int axis = c->bindings[size_t(curve.binding)].rootAxis;
            if (axis < 0) continue;
            // p.time runs on past the clip's end, so the change is taken between unwrapped values,
            // not the local time SampleLayer uses. Moves of 0.2 at weight 0.75 and 0.4 at 0.25 add
            // up to 0.25.
            delta[axis] += w * (clip.Unwrapped(curve, p.time) - clip.Unwrapped(curve, p.previous));
        }
    });
    return delta;
}

void MoveByRootMotion(SceneObject& animated, const glm::vec3& delta) {
    if (delta == glm::vec3(0.0f)) return;
    if (SceneObject* parent = animated.GetTransform().Parent()) {
        Transform& t = parent->GetTransform();
        // The delta is in the parent's own space; the 3x3 part turns and scales it into world axes
        // without adding the parent's position.
        t.Translate(glm::mat3(t.LocalToWorld()) * delta);
    } else {
        Transform& t = animated.GetTransform();
        t.SetLocalPosition(t.LocalPosition() + delta);
    }
}

}  // namespace vg
