/*
 * Passes a component's requests to its owning object and, through that, to the world, which runs
 * the routines and delayed calls. Most calls here follow object_ without a check, and it is still
 * null while a component's constructor runs, so they belong in Awake or later.
 */
#include "engine/core/component.hpp"

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace vg {

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }
World& Component::GetWorld() const { return object_->GetWorld(); }
const std::string& Component::Name() const { return object_->Name(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again stops here, so the world sees real changes only.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    object_->GetWorld().RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return live_; }

RoutineHandle Component::StartRoutine(Routine routine) {
    return object_->GetWorld().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(const RoutineHandle& routine) {
    object_->GetWorld().StopRoutine(routine);
}
void Component::StopAllRoutines() { object_->GetWorld().StopRoutines(*this); }

void Component::Invoke(std::string_view method, float delay, float repeatRate) {
    object_->GetWorld().Invoke(*this, std::string(method), delay, repeatRate);
}
void Component::CancelInvoke() { object_->GetWorld().CancelInvoke(*this, ""); }
void Component::CancelInvoke(std::string_view method) {
    object_->GetWorld().CancelInvoke(*this, method);
}
bool Component::IsInvoking(std::string_view method) const {
    return object_->GetWorld().IsInvoking(*this, method);
}

bool Component::CallMethod(std::string_view method, const Value& arg) {
    const MethodInfo* m = type_ ? type_->FindMethod(method) : nullptr;
    if (!m) return false;
    // True means the method was found. A registered wrapper logs an argument that does not fit and
    // skips the method, and the result is still true.
    m->call(*this, arg);
    return true;
}

void Component::SendMessage(std::string_view method, const Value& arg, MessageOptions options) {
    object_->SendMessage(method, arg, options);
}

}  // namespace vg
