#pragma once
// Reads an animator controller file. The format, by example (docs/animator-format.md has it all):
//
//   {
//     "parameters": {
//       "Move":    {"type": "bool"},
//       "Speed":   {"type": "float", "default": 1},
//       "Idle":    {"type": "int", "default": 0},
//       "PickLow": {"type": "trigger"}
//     },
//     "clips": {
//       "Idle": {"length": 2, "loop": true,
//                "events": [{"time": 1.9, "method": "AddIdleCount"}],
//                "curves": [{"path": "Body", "property": "SpriteRenderer.sprite",
//                            "keys": [[0, "hero_idle_0"], [1, "hero_idle_1"]]}]},
//       "Walk": {"length": 0.8, "loop": true,
//                "events": [{"time": 0.4, "method": "OnStep"}]},
//       "PickLow": {"length": 1.2,
//                   "events": [{"time": 0.6, "method": "AnimatedUsage"},
//                              {"time": 0.6, "method": "PlaySound", "string": "ItemPickUp"}],
//                   "curves": [{"path": "Arm", "property": "rotation.z",
//                               "keys": [[0, 0], [0.6, -40], [1.2, 0]]}]}
//     },
//     "layers": [{
//       "name": "Base", "default": "Idle",
//       "states": {
//         "Idle": {"clip": "Idle", "tag": "Idle",
//                  "transitions": [{"to": "Walk",
//                                   "conditions": [{"parameter": "Move", "is": "true"}]}]},
//         "Walk": {"clip": "Walk", "speedParameter": "Speed",
//                  "transitions": [{"to": "Idle", "duration": 0.1,
//                                   "conditions": [{"parameter": "Move", "is": "false"}]}]},
//         "PickLow": {"clip": "PickLow", "transitions": [{"to": "Idle", "exitTime": 1}]}
//       },
//       "anyState": [{"to": "PickLow",
//                     "conditions": [{"parameter": "PickLow", "is": "trigger"}]}]
//     }]
//   }
#include <memory>
#include <string>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/fields.hpp"

namespace vg {

// Throws LoadError: "<file>: <json pointer>: <problem>".
std::shared_ptr<AnimatorController> ReadAnimatorController(const Json& doc, const std::string& file,
                                                           const std::string& resourcePath);

}  // namespace vg
