#pragma once

// Plays on from a fuzzed session file: the first stage saved after one day, with one of its
// files replaced by the fuzzed text as a hand edit would (no commit record to catch it),
// resumed for a day. Whatever the text holds, the game either refuses it and starts anew or
// plays the day to its end; a stage that stops coming to an end is a finding.

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/ContentLoader.h"
#include "game/data/GameData.h"
#include "game/harness/StageRun.h"
#include "platform/files/MemoryFileSystem.h"

namespace vb::test {

class FuzzTurn {
  public:
    FuzzTurn() {
        auto loaded = ContentLoader::LoadDirectory(ContentLoader::DefaultDirectory());
        if (!loaded.ok()) std::abort();
        loaded.data->_data_folder = "save";
        content_ = loaded.data;
        MemoryFileSystem disk;
        StageRun first(content_, {.stage = 0, .seed = 1, .days = 1}, &disk);
        std::string error;
        if (!first.Prepare(error) || first.Play() != StageRun::Outcome::Stopped) std::abort();
        for (const std::string& path :
             {content_->Stage_session_save_file(), content_->User_session_save_file(),
              content_->Opponent_session_save_file(), content_->User_data_save_file()}) {
            saved_[path] = disk.ReadFile(path).value_or("");
        }
    }

    // path: one of the saved files, as GameData names it.
    void PlayFrom(const std::string& path, std::string_view text) {
        MemoryFileSystem disk;
        for (const auto& [file, saved] : saved_)
            disk.WriteFile(file, file == path ? text : std::string_view(saved));
        StageRun run(content_,
                     {.stage = 0, .seed = 1, .days = 1, .resume = true, .max_seconds = 5000},
                     &disk);
        std::string error;
        if (run.Prepare(error) && run.Play() == StageRun::Outcome::Stalled) std::abort();
    }

    const GameData& content() const { return *content_; }

  private:
    std::shared_ptr<GameData> content_;
    std::map<std::string, std::string> saved_;
};

}  // namespace vb::test
