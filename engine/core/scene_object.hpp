/*
 * Holds an object's state and the typed component lookups that game code uses. Lookups walk the
 * component list in order and, for the wider searches, follow the transform's child or parent
 * links. The activity flags are split: activeSelf_ is the object's own wish, while
 * activeInHierarchy_ is the result World computes from the ancestors. World, Transform and SceneIO
 * are friends because they keep the scene, activity and slot fields in step with their own lists.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace vg {

class World;
struct Scene;

// An object of a scene: name, tag, layer, active flag, transform and an ordered list of components.
class SceneObject : public Tracked {
  public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;
    // Copying is barred because the transform and the components hold pointers back to this
    // object; World::Instantiate makes clones.
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    // The number is not checked here; LayerName gives an empty string for one outside the world's
    // table.
    void SetLayer(int layer) { layer_ = layer; }
    std::string LayerName() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    World& GetWorld() const { return *world_; }
    Scene* GetScene() const { return scene_; }
    // True from the Destroy call on, although the object itself lives until the world flushes its
    // queue late in the frame.
    bool IsDestroyed() const { return destroyPending_; }
    bool IsTemplate() const { return isTemplate_; }
    // "Root/Child/Leaf": names from the scene root.
    std::string Path() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Matches by dynamic_cast, so asking for a base class or interface finds derived components
    // too. With several matches the earliest in the list wins.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Stops the search for the whole branch, because everything below an inactive object is
        // inactive as well.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (SceneObject* child : transform_.Children())
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Self first, then ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        // Unlike the downward search, an inactive object is merely skipped here, and the walk goes
        // on to ancestors that may be active.
        for (const SceneObject* o = this; o; o = o->transform_.Parent())
            if (includeInactive || o->activeInHierarchy_)
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // nullptr (and an error line) when T is not a registered component type.
    template <class T>
    T* AddComponent() {
        // The cast is valid because Attach returns either the very T made here or null.
        return static_cast<T*>(Attach(std::make_unique<T>(), typeid(T)));
    }
    // By registered type name; nullptr (and an error line) when unknown.
    Component* AddComponent(std::string_view typeName);

    void SendMessage(std::string_view method, const Value& arg = {},
                     MessageOptions options = MessageOptions::RequireReceiver);
    void SendMessageUpwards(std::string_view method, const Value& arg = {},
                            MessageOptions options = MessageOptions::RequireReceiver);
    void BroadcastMessage(std::string_view method, const Value& arg = {},
                          MessageOptions options = MessageOptions::RequireReceiver);

  private:
    friend class World;
    friend class Transform;
    friend class SceneIO;
    // Appends into one shared vector, so the recursion builds no list per level; the order is self
    // first, then children depth first.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (SceneObject* child : transform_.Children())
            child->CollectInChildren(out, includeInactive);
    }
    Component* Attach(std::unique_ptr<Component> component, const std::type_info& type);
    bool Deliver(std::string_view method, const Value& arg);

    World* world_;
    // Null for templates, which belong to no scene.
    Scene* scene_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false and is set by World, so objects made during a build stay quiet until they are
    // activated.
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool isTemplate_ = false;
    // Slot in the world's object list. Removal empties this slot directly, so compaction must
    // rewrite the index whenever an object moves.
    size_t worldIndex_ = 0;
    // Declared before components_, so the components are destroyed first and can still reach the
    // transform.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because these bodies need the complete SceneObject type.
template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return object_->GetComponentInParent<T>(includeInactive);
}

}  // namespace vg
