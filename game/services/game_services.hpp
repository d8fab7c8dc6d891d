#pragma once
// The desktop's own game services, behaving as the game expects of a phone's: sign-in (silent,
// then interactive), the current player, achievements and their screen, saved-games snapshots
// (open with or without creating, read, write, commit with metadata and a cover, list, delete;
// concurrent versions settled by the longest play time), the storage permission and the
// expansion files. The signed-in player is a local profile; everything the services keep lives in
// the cloud directory (see CloudDirectory).
//
// Every answer arrives through its callback on a later frame, never in the calling one: at the
// start of the first frame after the request at which the configured latency (unscaled seconds)
// has passed. Failures of single operations can be forced, so that every path of the callers can
// be reached.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/services/cloud_directory.hpp"
#include "game/services/services_data.hpp"

namespace vg {
class Surface;
class World;
}  // namespace vg

namespace veldgrim {

class ServicesScreen;

enum class ServiceOperation { SignIn, Player, Open, Commit, List, Delete };
// "signin", "player", "open", "commit", "list", "delete".
std::optional<ServiceOperation> ParseServiceOperation(std::string_view name);
std::string_view ServiceOperationName(ServiceOperation operation);

struct GameServicesConfig {
    // The local profile signed in on this device; none: nobody is signed in.
    std::optional<std::string> playerId;
    std::filesystem::path cloudDir;
    // Where the device remembers the account signed in last.
    std::filesystem::path deviceDir;
    // Where the expansion files would be: the installed game data.
    std::filesystem::path dataDir;
    double latencySeconds = 0;
    std::set<ServiceOperation> failures;
    // The console's achievements (ids and titles).
    std::vector<ConsoleAchievement> achievements;
};

enum class SignInStatus { Success = 0, SignInRequired = 4, InternalError = 8, Cancelled = 12501 };
// "SUCCESS", "SIGN_IN_REQUIRED", "INTERNAL_ERROR", "SIGN_IN_CANCELLED".
std::string_view SignInStatusName(SignInStatus status);

struct SignInResult {
    bool success = false;
    SignInStatus status = SignInStatus::Success;
    int errorCode = 0;
    std::string message;  // the full message of a failure
};

struct PlayerResult {
    bool success = false;
    std::string playerId;
    std::string message;
};

// How the store settles two versions written concurrently.
enum class ConflictPolicy { LongestPlaytime = 1 };

// An open snapshot: its contents can be read and replaced until it is committed.
class Snapshot {
  public:
    const SnapshotMetadata& Metadata() const { return metadata_; }
    const std::string& ReadFully() const { return contents_; }
    void WriteBytes(std::string bytes) { contents_ = std::move(bytes); }

  private:
    friend class GameServices;
    std::string player_;
    SnapshotMetadata metadata_;
    std::string contents_;
    std::optional<long long> openedVersion_;  // none: did not exist when opened
    ConflictPolicy policy_ = ConflictPolicy::LongestPlaytime;
    bool closed_ = false;
};

struct SnapshotMetadataChange {
    std::string description;
    long long playedTimeMillis = 0;
    long long progressValue = 0;
    std::shared_ptr<const vg::Surface> cover;
};

struct OpenResult {
    bool success = false;
    std::string message;
    std::shared_ptr<Snapshot> snapshot;
};
struct CommitResult {
    bool success = false;
    std::string message;
};
struct ListResult {
    bool success = false;
    std::string message;
    std::vector<SnapshotMetadata> snapshots;
};
struct DeleteResult {
    bool success = false;
    std::string message;
    std::string snapshotId;
};

// A screen of the services (achievements, saved games) to be shown over the game.
struct ScreenIntent {
    std::string title;
    std::vector<std::string> lines;
};
struct IntentResult {
    bool success = false;
    std::string message;
    ScreenIntent intent;
};

struct ExpansionFiles {
    bool downloaderAvailable = false;
    std::optional<std::filesystem::path> expansionPath;
    std::optional<std::filesystem::path> mainExpansionFile;
};

class GameServices : public std::enable_shared_from_this<GameServices> {
  public:
    // Makes the services and installs them as a service of `world`, whose frames deliver the
    // answers.
    static GameServices& Install(vg::World& world, GameServicesConfig config);
    GameServices(vg::World& world, GameServicesConfig config);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    const GameServicesConfig& Config() const { return config_; }
    bool Fails(ServiceOperation operation) const { return config_.failures.count(operation) > 0; }

    // Sign-in. The last signed-in account is known at once (a local fact of the device).
    std::optional<std::string> LastSignedInAccount() const;
    void SilentSignIn(std::function<void(const SignInResult&)> done);
    void InteractiveSignIn(std::function<void(const SignInResult&)> done);
    void SignOut(std::function<void()> done);
    bool SignedIn() const { return signedIn_; }
    void CurrentPlayer(std::function<void(const PlayerResult&)> done);

    // Achievements: unlocks are fire-and-forget.
    void UnlockAchievement(const std::string& id);
    std::vector<std::string> UnlockedAchievements() const;
    void GetAchievementsIntent(std::function<void(const IntentResult&)> done);
    // Shows the screen over the game; `closed` runs when the player closes it.
    void StartIntentForResult(const ScreenIntent& intent, std::function<void()> closed);
    // The saved-games selection screen; the choice is not reported.
    void ShowSelectSnapshot(const std::string& title);
    // The screen shown now, if any.
    ServicesScreen* OpenScreen() const;

    // Saved games of the signed-in player.
    void Open(const std::string& name, bool createIfMissing, ConflictPolicy policy,
              std::function<void(const OpenResult&)> done);
    void CommitAndClose(const std::shared_ptr<Snapshot>& snapshot,
                        const SnapshotMetadataChange& change,
                        std::function<void(const CommitResult&)> done);
    void Load(std::function<void(const ListResult&)> done);
    void Delete(const SnapshotMetadata& metadata, std::function<void(const DeleteResult&)> done);
    // A picture of the screen taken at the end of this frame, scaled down to fit `maxSize`.
    void TakeScreenshot(int maxSize, std::function<void(std::shared_ptr<vg::Surface>)> done);

    // The permission to read the device's storage: granted once the player allows it in the
    // system's question.
    bool HasStoragePermission() const { return storagePermission_; }
    void RequestStoragePermission(std::function<void(bool granted)> done);

    ExpansionFiles Expansion() const;

    // Answers still to be delivered.
    std::size_t PendingAnswers() const { return pending_.size(); }

  private:
    struct Pending {
        long long frame;
        double due;
        std::function<void()> answer;
    };
    // Delivers `answer` on a later frame, once the latency has passed.
    void Later(std::function<void()> answer);
    void Deliver();
    void TakeScreenshots();
    // Empty while signed in, else why the operation cannot run.
    std::string SignedInError() const;
    void RememberAccount(const std::optional<std::string>& account);

    vg::World& world_;
    GameServicesConfig config_;
    CloudDirectory cloud_;
    bool signedIn_ = false;
    bool storagePermission_ = false;
    std::vector<Pending> pending_;
    struct ScreenshotRequest {
        int maxSize;
        std::function<void(std::shared_ptr<vg::Surface>)> done;
    };
    std::vector<ScreenshotRequest> screenshots_;
    std::vector<int> hooks_;
    vg::Ref<ServicesScreen> screen_;
};

// `image` scaled down (by averaging) so that its longer side is at most `maxSize`; unchanged when
// it already fits.
std::shared_ptr<vg::Surface> ScaledToFit(const vg::Surface& image, int maxSize);

}  // namespace veldgrim
