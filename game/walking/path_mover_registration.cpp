/*
 * Describes PathMover to the engine's type system by name: its settings, the private state of a
 * walk in progress, and a set of its methods. The description sits in a struct that PathMover
 * befriends, because pointers to private members can be formed only there or in the class itself.
 * The macros at the end supply the builder `t`, and the component's one hands it on to Describe.
 */
#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

// Walkers move before anything else reads their position in the frame.
constexpr int kPathMoverOrder = -1000;

struct PathMoverDescription {
    static void Describe(vg::TypeBuilder<PathMover>& t) {
        using M = PathMover;
        t.Field("SendMoveCompleteEv", &M::SendMoveCompleteEv);
        // -1 means standing still, which is what Stopped() tests.
        t.Field("DestNodeIndex", &M::DestNodeIndex);
        t.Field("MovementSpeed", &M::MovementSpeed);
        t.Field("DisableInput", &M::DisableInput);
        t.Field("DisableInputWithItemUsage", &M::DisableInputWithItemUsage);
        t.Field("TurnLeftRightEnabled", &M::TurnLeftRightEnabled);
        t.Field("MoveBoolName", &M::MoveBoolName);
        t.Field("HeldItem", &M::HeldItem);
        t.Field("HoldItemPivot", &M::HoldItemPivot);
        t.Field("FreeMovement", &M::FreeMovement);
        t.Field("NonPlayableCharacter", &M::NonPlayableCharacter);
        t.Field("RootMotion", &M::RootMotion);
        t.Field("AnimatedObject", &M::AnimatedObject);
        t.Field("IsTorturerScene", &M::IsTorturerScene);
        t.Field("IsWaterStage", &M::IsWaterStage);
        t.Field("PlayerGoingToObject", &M::PlayerGoingToObject);
        t.Field("ObjectPlayerIsGoingTo", &M::ObjectPlayerIsGoingTo);
        t.Field("EnteredEdge", &M::EnteredEdge);
        t.Field("_CanInterruptMove", &M::_CanInterruptMove);
        t.Field("_LastEdge", &M::_LastEdge);
        // Each string is tied to its pointer only by hand. This field and the next are both
        // glm::vec3, so swapping their pointers would still compile and exchange the two values
        // unnoticed.
        t.Field("_RootMotionSrcPosition", &M::_RootMotionSrcPosition);
        t.Field("_RootMotionLocalPosition", &M::_RootMotionLocalPosition);
        t.Field("_LookAtObject", &M::_LookAtObject);
        t.Field("_DestSlot", &M::_DestSlot);
        t.Field("_CurrentPath", &M::_CurrentPath);
        t.Field("_MovememntSpeedMultiplier", &M::_MovememntSpeedMultiplier);
        t.Field("_ItemToUse", &M::_ItemToUse);
        t.Field("_Renderers", &M::_Renderers);
        t.Field("_MyAnimator", &M::_MyAnimator);
        t.Field("_MovementEnabled", &M::_MovementEnabled);
        // An enum class whose text forms come from VG_ENUM_NAMES in the header, listed in value
        // order 0 to 3; a new enumerator needs a name there too.
        t.Field("_Direction", &M::_Direction);
        t.Field("_TriggerNameAfterGoTo", &M::_TriggerNameAfterGoTo);
        t.Field("_Bypass", &M::_Bypass);
        t.Field("_Processing", &M::_Processing);
        t.Field("_LastDirectionWasRight", &M::_LastDirectionWasRight);
        t.Method("ResetMovement", &M::ResetMovement);
        t.Method("ForceDestNodeIndexNull", &M::ForceDestNodeIndexNull);
        t.Method("EnableMovement", &M::EnableMovement);
        t.Method("DisableMovement", &M::DisableMovement);
        t.Method("SetMoveSpeedMultiplier", &M::SetMoveSpeedMultiplier);
        t.Method("StartRootMotionOnMover", &M::StartRootMotionOnMover);
        t.Method("StopRootMotionOnMover", &M::StopRootMotionOnMover);
        t.Method("StopOnEdge", &M::StopOnEdge);
        t.Method("SetMoveBoolName", &M::SetMoveBoolName);
        t.Method("OnHoldItemAnim", &M::OnHoldItemAnim);
        t.Method("OnPutItemAnim", &M::OnPutItemAnim);
        // A component that must see the walker's position of the current frame needs an order
        // above -1000.
        t.Order(kPathMoverOrder);
    }
};

// Registered on its own because _Renderers is a vector of this struct.
VG_RECORD(RendererDescriptor) {
    t.Field("Renderer", &RendererDescriptor::Renderer);
    t.Field("InitialOrder", &RendererDescriptor::InitialOrder);
}

VG_COMPONENT(PathMover, vg::Component) { PathMoverDescription::Describe(t); }

}  // namespace veldgrim
