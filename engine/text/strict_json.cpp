/*
 * Parses JSON text and rejects objects that repeat a key. ParseJsonStrict hands the parser a
 * callback that feeds each event to a KeyTracker, which keeps a stack of open objects and arrays
 * and notes the place of the first repeated key. The duplicate is raised after the parse has
 * finished, so a syntax error anywhere in the text takes precedence over it. Both kinds of failure
 * leave as JsonInputError.
 */
#include "engine/text/strict_json.hpp"

#include <cstddef>
#include <set>
#include <vector>

namespace vg {

namespace {

using Json = nlohmann::json;

// Tracks where the parser is, so that a repeated key can be named by its JSON pointer.
class KeyTracker {
  public:
    // Returns false for a repeated key, which drops that member; the parse goes on.
    bool OnEvent(Json::parse_event_t event, const Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                scopes_.emplace_back();
                break;
            case Json::parse_event_t::array_start:
                scopes_.emplace_back().array = true;
                break;
            case Json::parse_event_t::key:
                return OnKey(parsed.get<std::string>());
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                scopes_.pop_back();
                // The closed container may itself be an array element, so its parent's index moves
                // on once it has been popped.
                CountArrayElement();
                break;
            case Json::parse_event_t::value:
                CountArrayElement();
                break;
        }
        return true;
    }

    const std::string& DuplicatePointer() const { return duplicate_; }

  private:
    struct Scope {
        bool array = false;
        std::size_t index = 0;  // arrays: the element being read
        std::string key;        // objects: the member being read
        std::set<std::string> keys;
    };

    bool OnKey(const std::string& key) {
        Scope& scope = scopes_.back();
        scope.key = key;
        if (scope.keys.insert(key).second) return true;
        // Just the first repeated key is kept for the report.
        if (!duplicate_.empty()) return false;
        Json::json_pointer pointer;
        // The open scopes from the outside in spell the path. In {"a":[{"b":1},{"c":1,"c":2}]} the
        // first inner object has moved the index to 1, so the second "c" gives "/a/1/c".
        for (const Scope& s : scopes_) {
            pointer = s.array ? pointer / s.index : pointer / s.key;
        }
        duplicate_ = pointer.to_string();
        return false;
    }

    void CountArrayElement() {
        if (!scopes_.empty() && scopes_.back().array) ++scopes_.back().index;
    }

    std::vector<Scope> scopes_;
    // Empty means no repeat so far. A real pointer starts with '/', even for an empty key, so the
    // two cannot be confused.
    std::string duplicate_;
};

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the rest reads well.
std::string WithoutExceptionTag(const std::string& message) {
    const std::size_t end = message.find("] ");
    return message.rfind("[json.exception.", 0) == 0 && end != std::string::npos
               ? message.substr(end + 2)
               : message;
}

}  // namespace

// The base class is built before the members, so the message is composed while both strings still
// hold their text; the moves come after.
JsonInputError::JsonInputError(std::string pointer, std::string reason)
    : std::runtime_error(pointer.empty() ? reason : pointer + ": " + reason),
      pointer_(std::move(pointer)),
      reason_(std::move(reason)) {}

Json ParseJsonStrict(std::string_view text) {
    KeyTracker tracker;
    Json result;
    try {
        result = Json::parse(text, [&tracker](int, Json::parse_event_t event, Json& parsed) {
            return tracker.OnEvent(event, parsed);
        });
    } catch (const Json::exception& e) {
        // The pointer is left empty because text that fails to parse has no member to name.
        throw JsonInputError("", WithoutExceptionTag(e.what()));
    }
    if (!tracker.DuplicatePointer().empty()) {
        throw JsonInputError(tracker.DuplicatePointer(), "the key appears more than once");
    }
    return result;
}

}  // namespace vg
