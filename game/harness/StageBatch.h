#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/harness/StageRun.h"

namespace vb {

class GameData;

// Many seeded stages played on several threads, each game with its own state and save files
// in memory: the simulator's balance runs. Seeds run from the options' seed upwards.
class StageBatch {
  public:
    struct Result {
        StageSummary summary;
        bool ended = false;  // on voting day
        std::vector<std::string> violations;
    };

    // Plays games stages like options (only seed changes), jobs of them at a time.
    static std::vector<Result> Play(const std::shared_ptr<const GameData>& content,
                                    const StageRun::Options& options, std::size_t games, int jobs);
    static Result PlayOne(const std::shared_ptr<const GameData>& content,
                          StageRun::Options options);
};

}  // namespace vb
