#pragma once
// Where the rating prompt is shown once the game controller has decided it may appear. The dialog
// itself (its three answers and what they store) is not in this build; this writes one log line
// so that runs and tests can see the decision.
namespace veldgrim::RatingPrompt {

void Show();

}  // namespace veldgrim::RatingPrompt
