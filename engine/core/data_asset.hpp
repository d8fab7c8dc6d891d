#pragma once
#include <string>

#include "engine/core/ref.hpp"

namespace vg {

struct TypeInfo;

// Authored data loaded by resource path (data/assets/<path>.json), shared by whoever loads it.
class DataAsset : public Tracked {
  public:
    ~DataAsset() override = default;
    const std::string& ResourcePath() const { return resourcePath_; }
    const TypeInfo* Type() const { return type_; }

  private:
    friend class Resources;
    std::string resourcePath_;
    const TypeInfo* type_ = nullptr;
};

}  // namespace vg
