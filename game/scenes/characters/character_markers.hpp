#pragma once
// Components that only mark an object for other scripts and for the scene data.
#include "engine/core/component.hpp"

namespace veldgrim {

class Cannibal : public vg::Component {};
class MedusaScript : public vg::Component {};
class TheCannibalMover : public vg::Component {};
class ChildRescueScript : public vg::Component {};

}  // namespace veldgrim
