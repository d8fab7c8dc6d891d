#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vg {

// A JSON document that cannot be used: where (a JSON pointer, empty for the whole text) and why.
class JsonInputError : public std::runtime_error {
  public:
    JsonInputError(std::string pointer, std::string reason);

    const std::string& Pointer() const { return pointer_; }
    const std::string& Reason() const { return reason_; }

  private:
    std::string pointer_;
    std::string reason_;
};

// Parses JSON like nlohmann::json::parse, but a key repeated within one object is an error
// instead of silently keeping the last value. Throws JsonInputError.
nlohmann::json ParseJsonStrict(std::string_view text);

}  // namespace vg
