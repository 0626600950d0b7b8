/*
 * Saves a group of files so that an interruption leaves either the previous save or the new one,
 * not a mixture. Write puts each text beside its target, then writes a commit record with the
 * hashes, and only then renames the texts into place. Recover finishes or drops what an
 * interrupted Write left, judging by that record. Read checks the files against the same record
 * but ignores waiting texts, so Recover has to run before it.
 */
#include "game/stage/SessionFileSet.h"

#include <filesystem>

#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace vb {

SessionFileSet::SessionFileSet(FileSystem& fs, std::vector<std::string> paths,
                               std::vector<std::string> companions)
    : fs_(fs), paths_(std::move(paths)), owned_(paths_.size()) {
    // The set's own files keep the indexes below owned_ and companions follow. Texts, names and
    // hashes all use this order.
    paths_.insert(paths_.end(), companions.begin(), companions.end());
    // The set needs at least one path, since at() throws on an empty list. A bare file name has no
    // parent, so its directory becomes ".".
    std::filesystem::path dir = std::filesystem::path(paths_.at(0)).parent_path();
    dir_ = dir.empty() ? "." : dir.string();
    commit_path_ = (std::filesystem::path(dir_) / kCommitName).string();
    for (const std::string& path : paths_) {
        names_.push_back(std::filesystem::path(path).filename().string());
        nexts_.push_back(path + kNextSuffix);
    }
}

bool SessionFileSet::Write(const std::vector<std::string>& texts, std::string note) {
    if (texts.size() != paths_.size()) return false;
    // After a save of its own that went through, the record on the disk is the one it wrote.
    std::optional<SessionCommit> previous = written_ ? std::move(written_) : ReadCommit();
    // Stays empty until this save has fully gone through; after a failure the next Write reads the
    // record from the disk again.
    written_.reset();
    // A committed text may still be waiting for its rename. It has to be settled before the loop
    // below writes over it.
    if (!Recover(previous)) return false;
    SessionCommit commit = SessionCommit::Of(previous ? previous->generation + 1 : 1, texts);
    commit.note = std::move(note);
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        commit.files.push_back(NameOf(i));
        if (!WriteFileAtomic(fs_, Next(i), texts[i])) return false;
    }
    // The turning point: if writing stops before this, Recover drops the new texts; once the
    // record is written, it renames them.
    if (!WriteFileAtomic(fs_, commit_path_, JsonEncode(commit, kCommitName))) return false;
    bool renamed = true;
    for (std::size_t i = 0; i < paths_.size() && renamed; ++i)
        renamed = fs_.Rename(Next(i), paths_[i]);
    if (renamed && fs_.SyncDirectory(dir_)) {
        written_ = std::move(commit);
        return true;
    }
    Log::Errorf("{}: the save is made but not yet in place; it is finished at the next start",
                NameOf(0));
    return false;
}

bool SessionFileSet::Recover() {
    written_.reset();
    return Recover(ReadCommit());
}

// Works on any mix of finished and waiting files. If the first of two was renamed before the
// interruption, it has no waiting text and is skipped, and only the second is settled.
bool SessionFileSet::Recover(const std::optional<SessionCommit>& commit) {
    bool ok = true;
    bool changed = false;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        if (!fs_.Exists(Next(i))) continue;
        // Settle stands before ok, so one failure does not keep the remaining files from being
        // settled.
        ok = Settle(i, commit) && ok;
        changed = true;
    }
    if (changed) ok = fs_.SyncDirectory(dir_) && ok;
    if (!ok) Log::Errorf("{}: an interrupted save could not be settled", NameOf(0));
    return ok;
}

// A new text that the commit record names is the save that counts; any other is a save
// that never got as far as its commit.
bool SessionFileSet::Settle(std::size_t i, const std::optional<SessionCommit>& commit) {
    std::optional<std::string> text = fs_.ReadFile(Next(i));
    // A record of an older build may name the set's own files only.
    if (commit && text && i < commit->hashes.size() && commit->HashOf(*text) == commit->hashes[i]) {
        Log::Warningf("{}: finishing the save that was interrupted", NameOf(i));
        return fs_.Rename(Next(i), paths_[i]);
    }
    Log::Warningf("{}: dropping a save that was interrupted before it was complete", NameOf(i));
    return fs_.Remove(Next(i));
}

std::optional<SessionCommit> SessionFileSet::ReadCommit() {
    if (!fs_.Exists(commit_path_)) return std::nullopt;
    std::optional<std::string> text = fs_.ReadFile(commit_path_);
    SessionCommit commit;
    JsonResult result = text ? JsonDecode(*text, commit, kCommitName)
                             : JsonResult::Fail(std::string(kCommitName) + " cannot be read");
    // With two own files and two companions, records of 2, 3 or 4 hashes pass. Callers therefore
    // index hashes without a check for own files, but must check for companions.
    const std::size_t n = commit.hashes.size();
    // A record of an older build may name fewer companions, never fewer of the set's own.
    if (result && n >= owned_ && n <= paths_.size() && commit.files.size() == n) return commit;
    Log::Errorf("{} is damaged ({}); the session files are taken as they are", kCommitName,
                result ? "wrong number of files" : result.error);
    MoveAside(fs_, commit_path_);
    return std::nullopt;
}

SessionFileSet::ReadResult SessionFileSet::Read() {
    written_.reset();
    ReadResult result;
    if (!fs_.Exists(paths_[0])) return result;
    std::optional<SessionCommit> commit = ReadCommit();
    for (std::size_t i = 0; i < owned_; ++i) {
        std::optional<std::string> text = fs_.ReadFile(paths_[i]);
        // Without a record there is nothing to compare with, and a readable text is accepted as it
        // is.
        if (!text || (commit && commit->HashOf(*text) != commit->hashes[i])) {
            result.status = Status::Damaged;
            result.error = text ? NameOf(i) + " is not the text its last save wrote"
                                : NameOf(i) + " is missing or cannot be read";
            return result;
        }
        result.texts.push_back(std::move(*text));
    }
    result.status = Status::Ok;
    // Each companion keeps its slot, empty when it cannot be vouched for; that does not make the
    // set damaged.
    for (std::size_t i = owned_; i < paths_.size(); ++i)
        result.companions.push_back(commit ? ReadCompanion(i, *commit) : std::nullopt);
    if (commit) result.note = std::move(commit->note);
    return result;
}

std::optional<std::string> SessionFileSet::ReadCompanion(std::size_t i,
                                                         const SessionCommit& commit) {
    // The name is compared too, because an older record may list another companion at this
    // position.
    if (i >= commit.hashes.size() || commit.files[i] != NameOf(i)) return std::nullopt;
    std::optional<std::string> text = fs_.ReadFile(paths_[i]);
    if (!text || commit.HashOf(*text) != commit.hashes[i]) return std::nullopt;
    return text;
}

bool SessionFileSet::Exists() {
    return fs_.Exists(paths_[0]);
}

void SessionFileSet::SetAside() {
    written_.reset();
    // Companions stay where they are, but with the record moved away Read no longer returns their
    // texts.
    std::vector<std::string> all(paths_.begin(), paths_.begin() + static_cast<long>(owned_));
    all.push_back(commit_path_);
    for (const std::string& path : all) {
        if (!fs_.Exists(path)) continue;
        if (std::optional<std::string> aside = MoveAside(fs_, path))
            Log::Warningf("{} is kept as {}", path, *aside);
    }
}

void SessionFileSet::Remove() {
    // Settled first: a committed save still waiting for its renames would bring the set back.
    Recover();
    bool ok = true;
    // The first path goes first, so Exists and Read find no set even if a later removal fails.
    for (std::size_t i = 0; i < owned_; ++i)
        if (fs_.Exists(paths_[i])) ok = fs_.Remove(paths_[i]) && ok;
    if (fs_.Exists(commit_path_)) ok = fs_.Remove(commit_path_) && ok;
    ok = fs_.SyncDirectory(dir_) && ok;
    if (!ok) Log::Errorf("{}: the session files could not all be removed", NameOf(0));
}

}  // namespace vb
