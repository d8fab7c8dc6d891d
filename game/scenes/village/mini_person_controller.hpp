#pragma once
// One of the small people of the village. Sent to a target, he sets off half a second later; three
// seconds after he stops, he and his companion walk on to the next target, if there is one.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class PathMover;

class MiniPersonController : public vg::Component {
  public:
    static constexpr float kSetOff = 0.5f;

    bool checkMove = false;
    bool WaitsToMove = false;
    vg::Ref<PathMover> Mover;
    vg::Ref<vg::SceneObject> MyTarget;
    vg::Ref<vg::SceneObject> NewTarget;
    vg::Ref<MiniPersonController> OtherMiniPerson;
    std::string Message;
    vg::Ref<vg::SceneObject> MusicPrefab;
    bool Cutscene = true;

    void StartMoving(vg::SceneObject* target);
    void StopOnEdge(const std::string& edgeName);
    // He has stopped at least once since he was sent.
    bool Arrived() const { return _Arrived; }

    void Start() override;
    void Update() override;

  private:
    friend struct MiniPersonControllerDescription;
    float _Timer = 0;
    float _ActionTimer = 0;
    float _ActionDelay = 3;
    bool _Action = false;
    bool _Arrived = false;
};

}  // namespace veldgrim
