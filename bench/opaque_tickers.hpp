#pragma once
// The raw virtual-call baseline's objects. Their classes live in another file, so the loop that
// calls them cannot see which overrider it will reach and has to make every call through the
// table, as the engine's dispatch does; kept in one file, the compiler turned the loop into one
// without a single call.
#include <memory>

namespace veldgrim::bench {

struct OpaqueBase {
    virtual ~OpaqueBase() = default;
    virtual void Update() = 0;
};

// Objects of two kinds in turn by `index`, as a scene holds components of several types.
std::unique_ptr<OpaqueBase> MakeOpaqueTicker(int index);

}  // namespace veldgrim::bench
