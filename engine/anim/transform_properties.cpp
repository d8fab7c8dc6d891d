// Curves on an object's local transform and its active flag.
#include <glm/glm.hpp>

#include "engine/anim/anim_properties.hpp"
#include "engine/core/scene_object.hpp"

namespace vg {
namespace {

using Vec3Get = const glm::vec3& (Transform::*)() const;
using Vec3Set = void (Transform::*)(const glm::vec3&);

// One component of a local vector (position or scale).
AnimProperty VectorComponent(Vec3Get get, Vec3Set set, int axis) {
    AnimProperty p;
    // The kind has to agree with the type `set` takes out of the value: std::get<float> throws
    // when the variant holds another alternative.
    p.kind = AnimValueKind::Float;
    // Both lambdas capture the accessors and the axis by value, since they outlive this call
    // inside the registered property.
    p.set = [get, set, axis](SceneObject& o, const AnimValue& v) {
        Transform& t = o.GetTransform();
        // The setter takes a whole vector, so the current one is read and a single component
        // replaced. That way separate curves for x and y can drive one object: with (1, 2, 3),
        // axis 1 and value 5 the transform gets (1, 5, 3).
        glm::vec3 value = (t.*get)();
        value[axis] = std::get<float>(v);
        (t.*set)(value);
        return true;
    };
    p.get = [get, axis](const SceneObject& o) -> std::optional<AnimValue> {
        return (o.GetTransform().*get)()[axis];
    };
    return p;
}

AnimProperty RotationZ() {
    AnimProperty p;
    p.kind = AnimValueKind::Float;
    p.set = [](SceneObject& o, const AnimValue& v) {
        // All three angles are read and written back with z replaced, so x and y keep what the
        // getter reports.
        glm::vec3 euler = o.GetTransform().LocalEulerAngles();
        euler.z = std::get<float>(v);
        o.GetTransform().SetLocalEulerAngles(euler);
        return true;
    };
    p.get = [](const SceneObject& o) -> std::optional<AnimValue> {
        return o.GetTransform().LocalEulerAngles().z;
    };
    return p;
}

AnimProperty ActiveFlag() {
    AnimProperty p;
    p.kind = AnimValueKind::Bool;
    p.set = [](SceneObject& o, const AnimValue& v) {
        o.SetActive(std::get<bool>(v));
        return true;
    };
    // Reads the object's own flag, the one SetActive writes, not the state that also depends on
    // its parents.
    p.get = [](const SceneObject& o) -> std::optional<AnimValue> { return o.ActiveSelf(); };
    return p;
}

}  // namespace

void RegisterTransformProperties() {
    const Vec3Get position = &Transform::LocalPosition;
    const Vec3Set setPosition = &Transform::SetLocalPosition;
    const Vec3Get scale = &Transform::LocalScale;
    const Vec3Set setScale = &Transform::SetLocalScale;
    AnimProperties::Register("position.x", VectorComponent(position, setPosition, 0));
    AnimProperties::Register("position.y", VectorComponent(position, setPosition, 1));
    AnimProperties::Register("position.z", VectorComponent(position, setPosition, 2));
    AnimProperties::Register("scale.x", VectorComponent(scale, setScale, 0));
    AnimProperties::Register("scale.y", VectorComponent(scale, setScale, 1));
    AnimProperties::Register("rotation.z", RotationZ());
    AnimProperties::Register("active", ActiveFlag());
}

}  // namespace vg
