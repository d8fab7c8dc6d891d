#pragma once
// Finds the first of a list of objects, in list order, that lies within reach of a searched
// object (its own object unless the scene names another).
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class NearestObjToTarget : public vg::Component {
  public:
    float DistanceToObject = 30;
    vg::Ref<vg::SceneObject> go;
    std::vector<vg::Ref<vg::SceneObject>> ObjectList;

    // Within `DistanceToObject`, or none.
    vg::SceneObject* GetObj() const { return GetObj(DistanceToObject); }
    vg::SceneObject* GetObj(float distance) const;

    void Awake() override;
};

}  // namespace veldgrim
