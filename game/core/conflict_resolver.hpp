#pragma once
// The merge of a player's device progress with the cloud copy. The device wins every field that is
// not a union or a maximum; the cloud copy only adds achievements, collectables, the rating
// answers and a further scene reached.
#include <string>

#include "game/core/user_progress.hpp"

namespace veldgrim::ConflictResolver {

UserProgress Merge(const UserProgress& local, const UserProgress& cloud);
// Both texts read as progress records; throws SaveFormatError when either cannot be read.
std::string Resolve(const std::string& local, const std::string& cloud);

}  // namespace veldgrim::ConflictResolver
