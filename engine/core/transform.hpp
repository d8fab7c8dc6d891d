#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vg {

class SceneObject;

// Position, rotation and scale of an object relative to its parent, and its place in the tree.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    SceneObject& Object() const { return *owner_; }

    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 LocalEulerAngles() const;  // degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;
    // Moves along world axes, whatever the rotation of the object or its parent.
    void Translate(const glm::vec3& worldDelta) { SetPosition(Position() + worldDelta); }

    glm::mat4 LocalMatrix() const;
    const glm::mat4& LocalToWorld() const;
    // Changes whenever LocalToWorld may have changed since it was last read (this transform's
    // or an ancestor's placement, or the parent): an unchanged count means an unchanged matrix.
    uint64_t WorldChanges() const { return worldChanges_; }
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    SceneObject* Parent() const { return parent_; }
    Transform* ParentTransform() const;
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    const std::vector<SceneObject*>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    // An index out of range throws std::out_of_range.
    SceneObject* Child(size_t i) const { return children_.at(i); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Finds a descendant by a "a/b/c" path of names.
    SceneObject* Find(std::string_view path) const;
    bool IsChildOf(const SceneObject& ancestor) const;

  private:
    friend class World;
    friend class SceneObject;
    void MarkDirty() const;
    void KeepWorldPlacement(const glm::mat4& local);

    SceneObject* owner_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 worldCache_{1.0f};
    mutable bool dirty_ = true;
    mutable uint64_t worldChanges_ = 0;
};

}  // namespace vg
