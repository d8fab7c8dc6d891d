#pragma once
// The river scene: raft pieces, decoys and a chest drift by; the hero hooks them with the halberd.
// The raft takes its four pieces in a fixed order, the one wanted next shown as an outline; any
// other hooked element shakes the raft and takes the last piece off again. The chest gives the
// hammer, the raft is built with it, the oar starts paddling and the knife cuts the rope that
// ends the scene.
#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
class BoxCollider2D;
}  // namespace vg

namespace veldgrim {

class ClickableItem;
class FinishScript;
class FreeMovementColliderController;
class PathMover;
class RaftElement;

class DryfowanieSceneLogic : public vg::Component {
  public:
    static constexpr int kPieces = 4;
    static constexpr const char* kBuildingSpot = "ScenePart";

    // The scene's controller, set when it is created.
    static inline vg::Ref<DryfowanieSceneLogic> Instance;

    vg::Ref<vg::Animator> ScaryFishAnimator;
    vg::Ref<vg::Animator> NetAnimator;
    vg::Ref<vg::Animator> BarrelAnimator;
    vg::Ref<vg::SceneObject> RaftToRotate;
    vg::Ref<veldgrim::FinishScript> FinishScript;
    vg::Ref<ClickableItem> Knife;
    vg::Ref<PathMover> PMover;
    std::vector<vg::Ref<RaftElement>> ElementList;
    std::vector<vg::Ref<RaftElement>> BasicRaftElementList;
    vg::Ref<vg::BoxCollider2D> HalberdCollider;
    vg::Ref<vg::Animator> RaftAnimator;
    vg::Ref<vg::SceneObject> ChestPlaceholder;
    vg::Ref<vg::SceneObject> WrongElementPlaceholder;
    vg::Ref<vg::Animator> ChlopekAnimator;
    vg::Ref<vg::SceneObject> RaftGO;
    vg::Ref<vg::SceneObject> RaftContainer;
    vg::Ref<vg::SceneObject> Player;
    vg::Ref<FreeMovementColliderController> FreeMovementCollider;
    // All four pieces are on the raft; the building spot (ScenePart) reads it.
    bool IsRaftReadyForConstruct = false;

    void GrabElement(RaftElement& element);
    void DetectHelbardCollision();
    void DeactiveHelbardCollider();
    void ConstructRaft();
    void AddItem();
    void ForceFinish();
    void InvokeSetTriggers();
    void SwimAway();
    void SetParentRaftToPlayer(bool value);
    void CreateRaftElement();
    void DrawOrder(bool forceDesirableElement);

    // For the scene's tests and tools.
    const std::vector<int>& FloatingElementsOrder() const { return _FloatingElementsOrder; }
    int CurrentElementIndex() const { return _CurrentElementIndex; }
    RaftElement* CurrentRaftElement() const { return _CurrentRaftElement.Get(); }
    std::vector<RaftElement*> PiecesOnRaft() const;
    bool IsRaftConstructed() const { return _IsRaftConstructed; }
    bool HasOar() const { return _HasOar; }
    bool IsChestCollected() const { return _IsChestCollected; }
    // The Index of the piece wanted now; -1 before the first and once the raft is whole.
    int WantedIndex() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    friend struct DryfowanieSceneLogicDescription;
    RaftElement* SlotFor(int index) const;
    void ShowNextElement();
    void ShowOutline(RaftElement& slot);
    void OnGrabCorrectElem(RaftElement& element, RaftElement& slot);
    void OnGrabWrongElem(RaftElement& element);
    void CrashRaft();
    void TakeLastPieceOff();
    void TurnChestIntoPickup(RaftElement& chest);
    bool HoldsOar() const;
    void BuildWithoutAnimation();

    std::vector<vg::Ref<RaftElement>> _UngrabbedElements;
    std::vector<int> _FloatingElementsOrder;
    int _CurrentFloatingElemIndex = 0;
    int _CurrentElementIndex = -1;
    vg::Ref<RaftElement> _CurrentRaftElement;
    std::array<int, kPieces> _BaseRaftCorrectOrder{1, 2, 3, 4};
    std::vector<vg::Ref<RaftElement>> _BaseRaftAddedElement;
    bool _IsRaftConstructed = false;
    bool _HasOar = false;
    bool _IsChestCollected = false;
    int _DesirableElemRepeatRatio = 5;
    // The element hooked last: a swing's hit area touches it on consecutive steps.
    vg::Ref<RaftElement> _LastElement;
    bool _BuildingSpotOpen = false;
};

}  // namespace veldgrim
