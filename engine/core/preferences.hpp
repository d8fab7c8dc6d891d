#pragma once
// The preferences store: key -> string in memory, kept on disk as DIR/prefs.json (one JSON object
// of strings). Saving is atomic, so a crash mid-write leaves the previous file intact, and a file
// that cannot be read is moved aside rather than overwritten by the next save.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace vg {

class Preferences {
  public:
    // Nothing touches the disk until Load or Save.
    explicit Preferences(std::filesystem::path directory);

    // Replaces the store by DIR/prefs.json. A missing file gives an empty store. An unreadable or
    // malformed file is renamed to prefs.json.corrupt-<UTC time>[-n] (never overwriting anything),
    // reported through onError, and the store starts empty; returns false then.
    bool Load();
    // Writes a temporary DIR/prefs.json.tmp-<pid>-<n> of its own (created exclusively, never
    // through a symbolic link), syncs it and renames it over prefs.json, creating DIR if needed.
    // Instances sharing DIR never touch each other's temporaries: the last rename wins. On failure
    // the previous file is untouched, the error is reported and false returned.
    bool Save();

    bool Has(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::map<std::string, std::string>& All() const { return values_; }
    const std::filesystem::path& Directory() const { return directory_; }
    std::filesystem::path FilePath() const;

    // Receives every error; the engine points it at its log. Defaults to stderr.
    std::function<void(const std::string&)> onError;

  private:
    void ReportError(const std::string& message) const;
    void KeepCorruptFileAside(const std::string& reason);

    std::filesystem::path directory_;
    std::map<std::string, std::string> values_;
};

}  // namespace vg
