#pragma once
// The companion child: the hero taps him to send him on to his next station. He walks there after
// a short delay, may pull the camera after him, picks up what lies at some stations and, once he
// carries something and stands by the tree, hands it over on the next tap.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class AudioSource;
class Collider2D;
}  // namespace vg

namespace veldgrim {

class CameraForcedMovement;
class ChildGoScript;
class ClickableItem;
class PathMover;

class ChildController : public UsableItem {
  public:
    static constexpr const char* kTorso = "ChildTorso";
    static constexpr const char* kGate = "TheBlackGate";
    // Edges whose arrival the child reacts to.
    static constexpr const char* kCaveEdge = "CaveEdge";
    static constexpr const char* kTreeEdge = "TreeEdge";
    static constexpr const char* kCaveEntrance = "CaveEntrance";
    static constexpr const char* kLeavesEdge = "LeavesEdge";
    static constexpr int kStationAfterCave = 3;

    std::vector<vg::Ref<vg::SceneObject>> ChildGoTo;
    int ChildGoToNumber = 0;
    // He has been in the cave once.
    bool washere = false;
    float GoDelay = 1.5f;
    float TimeOfStartDelay = 0;
    bool isDelaying = false;
    bool GaveTheBone = false;
    int ChildNotedNum = 0;  // scene data only
    vg::Ref<veldgrim::ChildGoScript> ChildGoScript;
    vg::Ref<vg::SceneObject> ObjectToGive;
    bool ReadyToGive = false;
    bool UseMeNoMore = false;
    vg::Ref<vg::SceneObject> CamCollider;
    vg::Ref<vg::SceneObject> CamColliderB;
    bool UseForcedCamera = false;
    vg::Ref<CameraForcedMovement> ForceCamera;
    // Station numbers and the camera positions they call, pairwise.
    std::vector<int> TriggeringGoTos;
    std::vector<int> CamGoTos;
    bool DelayCamGoTo = false;
    float CamDelay = 0;
    vg::Ref<vg::AudioSource> mySound;

    // With `delayed` true he walks to his current station at once; with false the walk waits
    // GoDelay seconds of game time.
    void ChildDelayedGo(bool delayed);
    // Sets the station and sends him there after the delay, with the camera check.
    void ChildGo(int station);
    void ImmediateChildGo(int station);
    // Others ask for him by message: a station to go to after the delay (the birds), readiness
    // to hand over (the bird's perch), picking up what lies at his feet.
    void GoToStation(int station);
    void SetReadyToGive(bool ready);
    void PickUp();

    // Any tap: he hands over what he carries when ready, else he walks on to the next station.
    bool IsActive() const override { return true; }
    void Use() override;
    void StopOnEdge(const std::string& edgeName);

    bool CameraCheckRequested() const { return _CamTimer; }
    bool Walking() const;

    void Start() override;
    void Update() override;

  private:
    friend struct ChildControllerDescription;
    void SetAreaEnabled(bool enabled);
    void RequestCameraCheck();
    void RunCameraCheck();
    PathMover* Mover() const;
    double Now() const;

    bool _CamTimer = false;
    float _CamDelayTimer = 0;
    bool _PickUpOnArrival = false;
    int _StationAfterPickUp = -1;
};

}  // namespace veldgrim
