#pragma once
// A trigger area tagged "Clickable" answers for the nearest clickable at or above its object: the
// parts of one picture (a bird's neck under its head) take the taps and the pointer of the whole.
#include "engine/core/scene_object.hpp"

namespace veldgrim {

inline constexpr const char* kClickableAreaTag = "Clickable";

// The object at or above the area that carries a T; none when the area is not tagged.
template <class T>
vg::SceneObject* ClickableOwner(vg::SceneObject& area) {
    if (!area.CompareTag(kClickableAreaTag)) return nullptr;
    for (vg::SceneObject* at = &area; at; at = at->GetTransform().Parent())
        if (at->GetComponent<T>()) return at;
    return nullptr;
}

}  // namespace veldgrim
