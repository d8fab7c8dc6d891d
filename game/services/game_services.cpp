/*
 * Answers the game's sign-in, achievement, saved-game, screenshot and permission requests on the
 * desktop, keeping player data in a cloud directory. A sign-in, snapshot or listing request does
 * its work at once, disk access included, and passes the finished result to Later, which queues
 * it. Deliver, hooked to the start of each frame, runs the queued answers that are due. State
 * therefore changes before the caller hears of it. Screenshots wait for the end of the frame, and
 * the permission request waits for the player's reply, before they join the same queue.
 */
#include "game/services/game_services.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "engine/core/durable_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/surface.hpp"
#include "game/services/services_screen.hpp"

namespace veldgrim {
namespace fs = std::filesystem;
namespace {

// Indexed by the value of ServiceOperation, so the order must match the enumerators: "open" at
// index 2 is ServiceOperation::Open. A new operation needs its name at the same position.
constexpr std::array<std::string_view, 6> kOperationNames = {"signin", "player", "open",
                                                             "commit", "list",   "delete"};

// File in the device directory whose first line is the account; when it is missing, no account is
// remembered.
constexpr const char* kAccountFile = "signed-in-account";

std::string Forced(ServiceOperation operation) {
    return "the " + std::string(ServiceOperationName(operation)) +
           " operation was set to fail (--services-fail)";
}

// The status number serves as the error code and also starts the message, as in "4:
// SIGN_IN_REQUIRED: no player is signed in on this device".
SignInResult Failed(SignInStatus status, std::string message) {
    SignInResult r;
    r.status = status;
    r.errorCode = static_cast<int>(status);
    r.message = std::to_string(r.errorCode) + ": " + std::string(SignInStatusName(status)) + ": " +
                std::move(message);
    return r;
}

// Status and error code keep their defaults, Success and 0, so the status name reads "SUCCESS".
SignInResult Succeeded() {
    SignInResult r;
    r.success = true;
    return r;
}

}  // namespace

// The match is exact, case included; the index found is the enumerator's value, so "commit" at
// index 3 gives Commit. An unknown name gives nullopt.
std::optional<ServiceOperation> ParseServiceOperation(std::string_view name) {
    for (std::size_t i = 0; i < kOperationNames.size(); ++i)
        if (kOperationNames[i] == name) return static_cast<ServiceOperation>(i);
    return std::nullopt;
}

// The value must be a declared enumerator, because it is used as an index without a range check.
std::string_view ServiceOperationName(ServiceOperation operation) {
    return kOperationNames[static_cast<std::size_t>(operation)];
}

std::string_view SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "SUCCESS";
        case SignInStatus::SignInRequired:
            return "SIGN_IN_REQUIRED";
        case SignInStatus::InternalError:
            return "INTERNAL_ERROR";
        case SignInStatus::Cancelled:
            return "SIGN_IN_CANCELLED";
    }
    // Reached only by a value that was cast to SignInStatus without being one of its enumerators.
    return "UNKNOWN";
}

// The object must be owned by a shared_ptr, as it is here, because ShowSelectSnapshot and
// RequestStoragePermission rely on weak_from_this.
GameServices& GameServices::Install(vg::World& world, GameServicesConfig config) {
    auto services = std::make_shared<GameServices>(world, std::move(config));
    std::weak_ptr<GameServices> weak = services;
    // The hooks hold the services weakly: replaced services stop answering.
    services->hooks_.push_back(world.AddHook(vg::Phase::FrameStart, [weak] {
        if (auto s = weak.lock()) s->Deliver();
    }));
    services->hooks_.push_back(world.AddHook(vg::Phase::FrameEnd, [weak] {
        if (auto s = weak.lock()) s->TakeScreenshots();
    }));
    return world.SetService(std::move(services));
}

// cloud_ reads its directory from config_, not from the moved-out parameter; this works because
// config_ is declared, and so initialised, before cloud_.
GameServices::GameServices(vg::World& world, GameServicesConfig config)
    : world_(world), config_(std::move(config)), cloud_(config_.cloudDir) {
    // An empty id counts as no player, so the other methods only have to test whether playerId has
    // a value.
    if (config_.playerId && config_.playerId->empty()) config_.playerId.reset();
}

GameServices::~GameServices() = default;

// Stores the frame and the due time of the request. With a latency of 0.5 s, a request in frame 10
// at time 3.0 is due at 3.5 and is answered in the first frame after 10 that has reached that
// time.
void GameServices::Later(std::function<void()> answer) {
    const vg::Time& time = world_.GetTime();
    pending_.push_back(
        {time.frameCount, time.unscaledTime + config_.latencySeconds, std::move(answer)});
}

// Takes the due answers out of the queue first and runs them afterwards. An answer may call Later,
// which appends to pending_ and would invalidate the iterator if it ran inside the loop.
void GameServices::Deliver() {
    const vg::Time& time = world_.GetTime();
    // Answers may ask for more; those wait for a later frame.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The frame test keeps an answer out of its own frame even with zero latency. The small
        // tolerance absorbs rounding in the sum of time and latency.
        if (it->frame < time.frameCount && it->due <= time.unscaledTime + 1e-9) {
            // Entries are taken in queue order, so answers that fall due together run in the order
            // they were requested.
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due)
        p.answer();
}

// ---- sign-in ---------------------------------------------------------------------------------

std::optional<std::string> GameServices::LastSignedInAccount() const {
    // A missing file, an unreadable one and an empty first line all count as no account. getline
    // drops the newline that RememberAccount writes.
    std::ifstream in(config_.deviceDir / kAccountFile, std::ios::binary);
    std::string account;
    if (!in || !std::getline(in, account) || account.empty()) return std::nullopt;
    return account;
}

// An empty optional forgets the account by deleting the file; the error code is ignored there, so
// it does not matter if the file never existed.
void GameServices::RememberAccount(const std::optional<std::string>& account) {
    std::error_code ec;
    const fs::path file = config_.deviceDir / kAccountFile;
    if (!account) {
        fs::remove(file, ec);
        return;
    }
    // An existing directory is not an error, so ec is set only when the directory really cannot be
    // made.
    fs::create_directories(config_.deviceDir, ec);
    std::string reason =
        ec ? "cannot create " + config_.deviceDir.string() + ": " + ec.message() : std::string();
    if (reason.empty() &&
        vg::WriteFileSynced(file, *account + "\n", vg::FileCreation::Replace, reason))
        return;
    // The failure is only logged: the current sign-in stands, but a later silent one may be
    // refused because the stored account does not match.
    vg::log::Error("Game services: cannot remember the signed-in account: " + reason);
}

// Succeeds only when the configured player is also the account remembered on this device. If the
// file holds "a" and the profile is "b", or there is no file, the answer is SignInRequired and the
// caller has to sign in interactively.
void GameServices::SilentSignIn(std::function<void(const SignInResult&)> done) {
    SignInResult result;
    if (Fails(ServiceOperation::SignIn))
        result = Failed(SignInStatus::InternalError, Forced(ServiceOperation::SignIn));
    else if (!config_.playerId)
        result = Failed(SignInStatus::SignInRequired, "no player is signed in on this device");
    else if (LastSignedInAccount() != config_.playerId)
        result = Failed(SignInStatus::SignInRequired,
                        "the player has not signed in to the game on this device yet");
    else
        result = Succeeded();
    // Takes effect now, not when the answer is delivered. A failure leaves an earlier sign-in as
    // it was.
    if (result.success) signedIn_ = true;
    Later([done = std::move(done), result] { done(result); });
}

// There is no dialog: a configured profile stands for a player who accepts, and a missing one for
// a player who declines, reported as Cancelled.
void GameServices::InteractiveSignIn(std::function<void(const SignInResult&)> done) {
    SignInResult result;
    if (Fails(ServiceOperation::SignIn))
        result = Failed(SignInStatus::InternalError, Forced(ServiceOperation::SignIn));
    else if (!config_.playerId)
        result = Failed(SignInStatus::Cancelled, "the player declined to sign in");
    else
        result = Succeeded();
    // Remembering the account is what lets a later SilentSignIn succeed for the same player.
    if (result.success) {
        signedIn_ = true;
        RememberAccount(config_.playerId);
    }
    Later([done = std::move(done), result] { done(result); });
}

// The sign-out applies at once, so a snapshot that is still open can no longer be committed.
// Forgetting the account also makes the next silent sign-in fail. Answers already queued are still
// delivered.
void GameServices::SignOut(std::function<void()> done) {
    signedIn_ = false;
    RememberAccount(std::nullopt);
    Later(std::move(done));
}

void GameServices::CurrentPlayer(std::function<void(const PlayerResult&)> done) {
    PlayerResult result;
    if (Fails(ServiceOperation::Player))
        result.message = Forced(ServiceOperation::Player);
    else if (std::string error = SignedInError(); !error.empty())
        result.message = error;
    else {
        result.success = true;
        result.playerId = *config_.playerId;
    }
    Later([done = std::move(done), result] { done(result); });
}

// An empty result also guarantees that config_.playerId has a value; the callers dereference it
// after this check without testing it again.
std::string GameServices::SignedInError() const {
    if (signedIn_ && config_.playerId) return {};
    return "4: SIGN_IN_REQUIRED: no player is signed in";
}

// ---- achievements ----------------------------------------------------------------------------

void GameServices::UnlockAchievement(const std::string& id) {
    // Unlocks have no callback, so one made while signed out is dropped without a message.
    if (!SignedInError().empty()) return;
    const auto& known = config_.achievements;
    // Only ids from the configured list are kept, so a mistyped id leaves a warning in the log
    // instead of an entry in the player's data.
    if (std::none_of(known.begin(), known.end(),
                     [&](const ConsoleAchievement& a) { return a.id == id; })) {
        vg::log::Warning("Game services: no achievement has the id \"" + id + "\"");
        return;
    }
    std::string error;
    if (!cloud_.AddUnlockedAchievement(*config_.playerId, id, &error))
        vg::log::Error("Game services: the achievement could not be kept: " + error);
}

// Depends on the configured profile alone, not on signedIn_, so the list can be read while signed
// out.
std::vector<std::string> GameServices::UnlockedAchievements() const {
    return config_.playerId ? cloud_.UnlockedAchievements(*config_.playerId)
                            : std::vector<std::string>{};
}

void GameServices::GetAchievementsIntent(std::function<void(const IntentResult&)> done) {
    IntentResult result;
    if (std::string error = SignedInError(); !error.empty()) {
        result.message = error;
    } else {
        result.success = true;
        result.intent.title = "Achievements";
        const std::vector<std::string> unlocked = UnlockedAchievements();
        // The lines follow the order of the configuration, not the order of unlocking, and locked
        // achievements are listed too.
        for (const ConsoleAchievement& a : config_.achievements) {
            const bool earned = std::find(unlocked.begin(), unlocked.end(), a.id) != unlocked.end();
            result.intent.lines.push_back((earned ? "[x] " : "[ ] ") + a.title);
        }
    }
    Later([done = std::move(done), result] { done(result); });
}

void GameServices::StartIntentForResult(const ScreenIntent& intent, std::function<void()> closed) {
    // One screen at a time: the one still open is closed before its successor replaces it in
    // screen_.
    if (ServicesScreen* open = screen_.Get()) open->Close();
    screen_.Reset(&ServicesScreen::Show(world_, intent, std::move(closed)));
}

ServicesScreen* GameServices::OpenScreen() const { return screen_.Get(); }

void GameServices::ShowSelectSnapshot(const std::string& title) {
    // The callback waits in this object's own pending_, so a shared pointer captured there would
    // make the services keep themselves alive.
    std::weak_ptr<GameServices> weak = weak_from_this();
    Load([weak, title](const ListResult& list) {
        auto self = weak.lock();
        if (!self) return;
        ScreenIntent intent;
        intent.title = title;
        // A failed listing still opens the screen, with the reason as its line. The loop below
        // then adds nothing, since Load fills the snapshots only on success.
        if (!list.success)
            intent.lines.push_back("The saved games cannot be listed: " + list.message);
        for (const SnapshotMetadata& m : list.snapshots)
            intent.lines.push_back(m.uniqueName + " - " + m.description + " - " +
                                   std::to_string(m.playedTimeMillis / 1000) + " s played");
        // Shown only after a successful listing, so that an error is not mistaken for an empty
        // store.
        if (list.success && list.snapshots.empty()) intent.lines.push_back("No saved games");
        self->StartIntentForResult(intent, [] {});
    });
}

// ---- snapshots -------------------------------------------------------------------------------

void GameServices::Open(const std::string& name, bool createIfMissing, ConflictPolicy policy,
                        std::function<void(const OpenResult&)> done) {
    OpenResult result;
    // The checks run in a fixed order: forced failure, sign-in, then the name. The first one to
    // fail supplies the message, and the store is read only when all of them pass.
    std::string error =
        Fails(ServiceOperation::Open) ? Forced(ServiceOperation::Open) : SignedInError();
    if (error.empty()) error = CloudDirectory::CheckName("the snapshot name", name);
    if (error.empty()) {
        std::string readError;
        auto stored = cloud_.ReadSnapshot(*config_.playerId, name, &readError);
        // A read error is kept apart from a missing snapshot. Otherwise createIfMissing would
        // present a damaged snapshot as a new, empty one.
        if (!readError.empty()) {
            error = "the snapshot \"" + name + "\" cannot be read: " + readError;
        } else if (!stored && !createIfMissing) {
            error = "SNAPSHOT_NOT_FOUND: the player has no snapshot \"" + name + "\"";
        } else {
            // The snapshot is a copy in memory: WriteBytes changes only this copy, and the store
            // stays as it is until CommitAndClose.
            auto snapshot = std::make_shared<Snapshot>();
            snapshot->player_ = *config_.playerId;
            snapshot->policy_ = policy;
            if (stored) {
                snapshot->metadata_ = stored->metadata;
                snapshot->contents_ = stored->contents;
                // CommitAndClose compares this with the version stored by then to notice another
                // writer.
                snapshot->openedVersion_ = stored->metadata.version;
            } else {
                // A new snapshot has only its name; openedVersion_ stays empty and nothing is
                // stored yet.
                snapshot->metadata_.uniqueName = name;
            }
            result.success = true;
            result.snapshot = std::move(snapshot);
        }
    }
    result.message = error;
    Later([done = std::move(done), result] { done(result); });
}

// Writes the snapshot back unless the conflict policy prefers what is stored by now. The store is
// read again here because it may have changed since Open.
void GameServices::CommitAndClose(const std::shared_ptr<Snapshot>& snapshot,
                                  const SnapshotMetadataChange& change,
                                  std::function<void(const CommitResult&)> done) {
    CommitResult result;
    if (Fails(ServiceOperation::Commit)) {
        result.message = Forced(ServiceOperation::Commit);
    } else if (!snapshot || snapshot->closed_) {
        result.message = "the snapshot is not open";
    } else if (snapshot->player_ != config_.playerId.value_or("") || !SignedIn()) {
        // Covers a sign-out as well as a change of player; with no profile configured, the
        // comparison is made with an empty id.
        result.message = "the snapshot belongs to a player who is no longer signed in";
    } else {
        // Set before any disk access, so a commit that fails also uses up the snapshot and the
        // caller has to open it again.
        snapshot->closed_ = true;
        std::string error;
        const auto stored =
            cloud_.ReadSnapshot(snapshot->player_, snapshot->metadata_.uniqueName, &error);
        // An empty openedVersion_ differs from every version, so a snapshot that another writer
        // created in the meantime counts as changed. One deleted in the meantime does not, and is
        // written anew. True also implies that stored has a value, which the next expression
        // relies on.
        const bool changedSinceOpen =
            stored ? snapshot->openedVersion_ != stored->metadata.version : false;
        // A version committed by another writer since this one was opened: the policy keeps the
        // one played longest.
        const bool storedWins = changedSinceOpen &&
                                snapshot->policy_ == ConflictPolicy::LongestPlaytime &&
                                stored->metadata.playedTimeMillis > change.playedTimeMillis;
        // Without a successful read the stored version is unknown, so nothing is written.
        if (!error.empty()) {
            result.message = error;
        } else if (storedWins) {
            // Reported as a success although this commit's contents are discarded. The stored
            // version must have been played strictly longer: 60000 ms beats 50000 ms, but on a tie
            // the new commit is written.
            result.success = true;
        } else {
            StoredSnapshot next;
            next.metadata = snapshot->metadata_;
            next.metadata.description = change.description;
            next.metadata.playedTimeMillis = change.playedTimeMillis;
            next.metadata.progressValue = change.progressValue;
            // Counts on from the stored version, not the opened one: opened at 3, with 4 stored
            // since, a winning commit writes 5. A new snapshot starts at 1.
            next.metadata.version = stored ? stored->metadata.version + 1 : 1;
            // An overwrite keeps the original creation value; only a snapshot not in the store
            // gets a new one.
            next.metadata.created =
                stored ? stored->metadata.created : cloud_.NextCreated(snapshot->player_);
            next.contents = snapshot->contents_;
            // The cover is optional, and an empty one is passed on as a null pointer.
            result.success =
                cloud_.WriteSnapshot(snapshot->player_, next, change.cover.get(), &result.message);
        }
    }
    Later([done = std::move(done), result] { done(result); });
}

// The list is read at the time of the request, so a commit or deletion made before the answer
// arrives does not show in it.
void GameServices::Load(std::function<void(const ListResult&)> done) {
    ListResult result;
    if (Fails(ServiceOperation::List)) {
        result.message = Forced(ServiceOperation::List);
    } else if (std::string error = SignedInError(); !error.empty()) {
        result.message = error;
    } else if (auto list = cloud_.ListSnapshots(*config_.playerId, &result.message)) {
        result.success = true;
        result.snapshots = std::move(*list);
    }
    Later([done = std::move(done), result] { done(result); });
}

void GameServices::Delete(const SnapshotMetadata& metadata,
                          std::function<void(const DeleteResult&)> done) {
    DeleteResult result;
    // Filled in before the checks, so the caller can tell which snapshot the answer concerns even
    // when the deletion fails.
    result.snapshotId = metadata.uniqueName;
    if (Fails(ServiceOperation::Delete))
        result.message = Forced(ServiceOperation::Delete);
    else if (std::string error = SignedInError(); !error.empty())
        result.message = error;
    else
        result.success =
            cloud_.DeleteSnapshot(*config_.playerId, metadata.uniqueName, &result.message);
    Later([done = std::move(done), result] { done(result); });
}

// Only queues the request; the picture is taken in TakeScreenshots at the end of a frame.
void GameServices::TakeScreenshot(int maxSize,
                                  std::function<void(std::shared_ptr<vg::Surface>)> done) {
    screenshots_.push_back({maxSize, std::move(done)});
}

void GameServices::TakeScreenshots() {
    // Avoids an extra render in frames where no picture was requested.
    if (screenshots_.empty()) return;
    std::vector<ScreenshotRequest> requests;
    // Swapping empties the queue before rendering, so a request added from here on waits for the
    // next call.
    requests.swap(screenshots_);
    const vg::Surface& frame = vg::Renderer::Of(world_).Render();
    for (ScreenshotRequest& r : requests) {
        // One render serves all the requests, but each gets its own surface: the answer runs in a
        // later frame and must not depend on the renderer's.
        std::shared_ptr<vg::Surface> picture = ScaledToFit(frame, r.maxSize);
        Later([done = std::move(r.done), picture] { done(picture); });
    }
}

// ---- permission and expansion files ----------------------------------------------------------

void GameServices::RequestStoragePermission(std::function<void(bool granted)> done) {
    // The grant is held only in memory, so a new instance asks again.
    if (storagePermission_) {
        Later([done = std::move(done)] { done(true); });
        return;
    }
    std::weak_ptr<GameServices> weak = weak_from_this();
    vg::AlertRequest question;
    question.message = "Allow the game to read the files on this device's storage?";
    question.positive = "Allow";
    question.negative = "Deny";
    // The question may outlast the services; in that case the reply is dropped and done never
    // runs. The latency starts at the player's reply, and a denial is not remembered, so the next
    // request asks again.
    question.onAnswer = [weak, done = std::move(done)](vg::AlertAnswer answer) {
        auto self = weak.lock();
        if (!self) return;
        const bool granted = answer == vg::AlertAnswer::Positive;
        if (granted) self->storagePermission_ = true;
        self->Later([done, granted] { done(granted); });
    };
    world_.App().ShowAlert(std::move(question));
}

ExpansionFiles GameServices::Expansion() const {
    ExpansionFiles files;
    files.downloaderAvailable = true;
    std::error_code ec;
    // Both paths stay unset without a data directory. The main file is reported only if
    // scenes.json is there, so a caller may get a directory without a file.
    if (!config_.dataDir.empty() && fs::is_directory(config_.dataDir, ec)) {
        files.expansionPath = config_.dataDir;
        if (fs::exists(config_.dataDir / "scenes.json", ec))
            files.mainExpansionFile = config_.dataDir / "scenes.json";
    }
    return files;
}

// ---- screenshots -----------------------------------------------------------------------------

std::shared_ptr<vg::Surface> ScaledToFit(const vg::Surface& image, int maxSize) {
    const int longer = std::max(image.Width(), image.Height());
    // These cases return a copy at full size, so the caller owns the result in every case; a
    // maxSize of zero or less means no limit.
    if (image.Empty() || maxSize <= 0 || longer <= maxSize)
        return std::make_shared<vg::Surface>(image);
    // One factor for both sides keeps the proportions: 1920x1080 with a maxSize of 480 gives a
    // factor of 4 and a 480x270 picture.
    const double factor = static_cast<double>(longer) / maxSize;
    // A very flat image would round down to nothing: 1000x2 at a factor of 10 gives a height of
    // 0.2, which is raised to 1.
    const int w = std::max(1, static_cast<int>(image.Width() / factor));
    const int h = std::max(1, static_cast<int>(image.Height() / factor));
    auto out = std::make_shared<vg::Surface>(w, h);
    for (int y = 0; y < h; ++y) {
        // Each output pixel averages a block of source pixels, end excluded. At a factor of 2.5
        // the rows are 0-1, 2-4, 5-6 and so on, without gaps or overlap. The inner max keeps at
        // least one row, so the division below never has a zero count.
        const int y0 = static_cast<int>(y * factor);
        const int y1 =
            std::max(y0 + 1, std::min(image.Height(), static_cast<int>((y + 1) * factor)));
        for (int x = 0; x < w; ++x) {
            const int x0 = static_cast<int>(x * factor);
            const int x1 =
                std::max(x0 + 1, std::min(image.Width(), static_cast<int>((x + 1) * factor)));
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const vg::Rgba8 p = image.Pixel(sx, sy);
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                    sum[3] += p.a;
                }
            // The division rounds down, and alpha is averaged separately from the colours.
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            out->SetPixel(
                x, y,
                vg::Rgba8(static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                          static_cast<uint8_t>(sum[2] / n), static_cast<uint8_t>(sum[3] / n)));
        }
    }
    return out;
}

}  // namespace veldgrim
