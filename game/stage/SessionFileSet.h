#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/stage/SessionCommit.h"

namespace vb {

class FileSystem;

// Files that are written, read and removed as one set. A save writes every new text beside
// its file as "<file>.next", then the commit record "SessionCommit" naming the texts (the
// moment the save counts), then renames the new texts over the files. After a crash at any
// moment, Recover finishes a committed save and drops one that was not, so a read gives
// either every file of the last committed save or, before the first, none.
//
// Companion files (the progress file) are written and settled with the set, so that they
// never lag it by a save, but their owner reads, checks and removes them: a read of the set
// leaves them out and a removal keeps them.
class SessionFileSet {
  public:
    static constexpr const char* kCommitName = "SessionCommit";
    static constexpr const char* kNextSuffix = ".next";

    enum class Status { Absent, Ok, Damaged };
    struct ReadResult {
        Status status = Status::Absent;
        std::vector<std::string> texts;  // one per file, in the set's order
        std::string error;               // for Damaged: which file and why
        std::string note;                // the commit record's note; empty without one
        // One per companion: its text when the commit record names it and it is the text
        // that save wrote; none otherwise (an older record, no record, a damaged file).
        std::vector<std::optional<std::string>> companions;
    };

    // paths: full paths in one folder; the first one's presence alone means a saved set.
    // companions: full paths in the same folder, written along with the set.
    SessionFileSet(FileSystem& fs, std::vector<std::string> paths,
                   std::vector<std::string> companions = {});

    // Writes one text per path, then one per companion, as one save, with the note in its
    // commit record. False (logged) when the disk failed; a read then still gives the set
    // written before, or this one if it got as far as its commit.
    bool Write(const std::vector<std::string>& texts, std::string note = {});
    // Settles what a crash left: rolls a committed save forward, an uncommitted one back.
    // False (logged) when the disk refused.
    bool Recover();
    // The set as it is on the disk; call Recover first. Files without a commit record (an
    // older build, or written by hand) are taken as they are.
    ReadResult Read();
    bool Exists();
    // Keeps a damaged set for inspection under new names, out of the way of the next save.
    void SetAside();
    // Removes the set, the first file first, so that a crash midway leaves no saved set.
    void Remove();

  private:
    // Recover with the commit record as read from the disk.
    bool Recover(const std::optional<SessionCommit>& commit);
    std::optional<SessionCommit> ReadCommit();
    std::optional<std::string> ReadCompanion(std::size_t i, const SessionCommit& commit);
    bool Settle(std::size_t i, const std::optional<SessionCommit>& commit);
    const std::string& NameOf(std::size_t i) const { return names_[i]; }
    const std::string& Next(std::size_t i) const { return nexts_[i]; }

    FileSystem& fs_;
    std::vector<std::string> paths_;  // the set's own files, then the companions
    std::size_t owned_ = 0;           // how many of paths_ are the set's own
    std::vector<std::string> names_;  // the file names alone
    std::vector<std::string> nexts_;  // where each new text waits for its commit
    std::string dir_;
    std::string commit_path_;
    // The record of this set's last save when that save went all the way; reading the set,
    // settling it or setting it aside drops it.
    std::optional<SessionCommit> written_;
};

}  // namespace vb
