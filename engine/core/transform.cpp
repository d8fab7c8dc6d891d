/*
 * Keeps each object's local placement and derives world values from it on demand. Setters write
 * local fields and mark the subtree dirty; LocalToWorld rebuilds a cached matrix only when its
 * flag is set, cleaning the ancestors on the way. World setters convert into the parent's space
 * and then use the local ones. Re-parenting also maintains the child and root lists, the scene
 * pointers and the active state, so the tree should be changed through SetParent.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"

namespace vg {

// Relies on one invariant: below a dirty transform everything is dirty too, as reading a child's
// matrix cleans its ancestors first. That allows the early return, and makes worldChanges_ rise
// once per change from clean to dirty, not once per setter call.
void Transform::MarkDirty() const {
    owner_->GetWorld().NoteTransformChange();
    if (dirty_) return;  // descendants were marked with it, and counted the change
    dirty_ = true;
    ++worldChanges_;
    for (SceneObject* c : children_)
        c->GetTransform().MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    // Normalized because the matrix and the inverse used elsewhere expect a pure rotation.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
glm::vec3 Transform::LocalEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation_));
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

Transform* Transform::ParentTransform() const {
    return parent_ ? &parent_->GetTransform() : nullptr;
}

// Scale applies first, then rotation, then translation: with scale 2, no turn and position
// (5,0,0), the point (1,0,0) lands at (7,0,0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        worldCache_ =
            parent_ ? parent_->GetTransform().LocalToWorld() * LocalMatrix() : LocalMatrix();
        dirty_ = false;
    }
    return worldCache_;
}

glm::vec3 Transform::Position() const {
    if (!parent_) return localPosition_;
    return glm::vec3(LocalToWorld()[3]);
}

void Transform::SetPosition(const glm::vec3& p) {
    if (!parent_)
        SetLocalPosition(p);
    else
        SetLocalPosition(glm::vec3(parent_->GetTransform().WorldToLocal() * glm::vec4(p, 1.0f)));
}

// Multiplies the local rotations up the chain instead of reading the matrix, so scale and
// mirroring do not enter into it.
glm::quat Transform::Rotation() const {
    glm::quat q = localRotation_;
    for (const SceneObject* p = parent_; p; p = p->GetTransform().parent_)
        q = p->GetTransform().localRotation_ * q;
    return q;
}

// World rotation is parent times local, so the parent's inverse goes on the left.
void Transform::SetRotation(const glm::quat& q) {
    if (!parent_)
        SetLocalRotation(q);
    else
        SetLocalRotation(glm::inverse(parent_->GetTransform().Rotation()) * q);
}

glm::vec3 Transform::EulerAngles() const { return glm::degrees(glm::eulerAngles(Rotation())); }
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}

// A per-axis product that ignores rotation: a child turned 90 degrees about z under a parent
// scaled (2,1,1) reports x = 2, though its y axis is the stretched one.
glm::vec3 Transform::LossyScale() const {
    glm::vec3 s = localScale_;
    for (const SceneObject* p = parent_; p; p = p->GetTransform().parent_)
        s *= p->GetTransform().localScale_;
    return s;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

// Splits the matrix into position, rotation and scale. A mirrored matrix could be read as any
// odd number of negative scales plus a turn; the flip stays on the axis the object is already
// flipped on (x when none), so a character facing left keeps a negative x scale and no turn.
void Transform::KeepWorldPlacement(const glm::mat4& local) {
    // The first three columns are the images of the local axes; their lengths are the scale.
    glm::vec3 axes[3] = {glm::vec3(local[0]), glm::vec3(local[1]), glm::vec3(local[2])};
    glm::vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    localPosition_ = glm::vec3(local[3]);
    constexpr float kDegenerate = 1e-8f;
    if (scale.x < kDegenerate || scale.y < kDegenerate || scale.z < kDegenerate) {
        // A collapsed axis carries no rotation: keep the old one and the signs of the scale.
        for (int i = 0; i < 3; ++i)
            localScale_[i] = localScale_[i] < 0 ? -scale[i] : scale[i];
        return;
    }
    // Remove any shear, as an orthonormal basis is all a rotation can hold.
    axes[0] /= scale.x;
    axes[1] -= glm::dot(axes[0], axes[1]) * axes[0];
    axes[1] = glm::normalize(axes[1]);
    axes[2] -= glm::dot(axes[0], axes[2]) * axes[0] + glm::dot(axes[1], axes[2]) * axes[1];
    axes[2] = glm::normalize(axes[2]);
    // A negative triple product means a left-handed basis, which no quaternion can express;
    // negating one axis and its scale makes it a rotation.
    if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0) {
        int flipped = 0;
        // Counts down so the lowest negative axis wins: an old scale of (1,-2,-1) flips y.
        for (int i = 2; i >= 0; --i)
            if (localScale_[i] < 0) flipped = i;
        scale[flipped] = -scale[flipped];
        axes[flipped] = -axes[flipped];
    }
    localRotation_ = glm::normalize(glm::quat_cast(glm::mat3(axes[0], axes[1], axes[2])));
    localScale_ = scale;
}

void Transform::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Starting at the new parent itself also refuses an object as its own parent.
    for (SceneObject* p = parent; p; p = p->GetTransform().parent_)
        if (p == owner_) return;  // would make a cycle
    // Taken while the old parent still applies; after the relink it could not be recovered.
    glm::mat4 world = LocalToWorld();
    World& w = owner_->GetWorld();
    if (parent_)
        std::erase(parent_->GetTransform().children_, owner_);
    else if (owner_->GetScene())
        std::erase(owner_->GetScene()->roots, owner_);
    parent_ = parent;
    if (parent) {
        parent->GetTransform().children_.push_back(owner_);
        // Moving between scenes follows the new parent.
        if (!owner_->IsTemplate() && owner_->GetScene() != parent->GetScene()) {
            // The whole subtree changes scene, but only a root stands in a scene's root list.
            std::vector<SceneObject*> stack{owner_};
            while (!stack.empty()) {
                SceneObject* o = stack.back();
                stack.pop_back();
                o->scene_ = parent->GetScene();
                for (SceneObject* c : o->GetTransform().children_)
                    stack.push_back(c);
            }
        }
    } else if (owner_->GetScene()) {
        owner_->GetScene()->roots.push_back(owner_);
    }
    if (worldPositionStays)
        KeepWorldPlacement(parent ? parent->GetTransform().WorldToLocal() * world : world);
    // MarkDirty returns early on a dirty transform, so the flag is cleared to make sure this
    // change is counted and passed down.
    dirty_ = false;
    MarkDirty();
    // Comes last because the new parent may switch the subtree on or off, which runs component
    // callbacks that should see the finished tree.
    w.OnParentChanged(*owner_);
}

int Transform::SiblingIndex() const {
    const auto& list = parent_ ? parent_->GetTransform().children_ : owner_->GetScene()->roots;
    auto it = std::find(list.begin(), list.end(), owner_);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The index counts places after the object was taken out: moving A to 1 in [A,B,C] gives [B,A,C].
// Negative values go to the front, large ones to the end. Needs a parent or a scene.
void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->GetTransform().children_ : owner_->GetScene()->roots;
    std::erase(list, owner_);
    size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), owner_);
}

SceneObject* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    // Siblings may share a name, so a failed search below one match goes on with the next.
    // Inactive objects are found too.
    for (SceneObject* c : children_) {
        if (c->Name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (SceneObject* deeper = c->GetTransform().Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

// The walk starts at the object itself, so it counts as its own child.
bool Transform::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = owner_; p; p = p->GetTransform().parent_)
        if (p == &ancestor) return true;
    return false;
}

}  // namespace vg
