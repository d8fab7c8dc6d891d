/*
 * Writes one log line per call and returns, keeping no state.
 */
#include "game/services/rating_prompt.hpp"

#include "engine/core/log.hpp"

namespace veldgrim::RatingPrompt {

void Show() { vg::log::Info("Rating prompt requested (this build has no rating dialog yet)"); }

}  // namespace veldgrim::RatingPrompt
