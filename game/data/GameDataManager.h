#pragma once

#include <memory>

#include "game/data/GameData.h"

namespace vb {

// Makes the one game content record reachable from every scene. Several games (one per thread)
// may share one loaded record.
class GameDataManager {
  public:
    GameDataManager();
    explicit GameDataManager(std::shared_ptr<const GameData> data);
    ~GameDataManager();
    GameDataManager(const GameDataManager&) = delete;
    GameDataManager& operator=(const GameDataManager&) = delete;

    // The newest live manager of this thread, or none. Out of line: g++ 12 with
    // -fsanitize=undefined miscompiles an inline read of a thread_local from another file.
    static GameDataManager* self();

    const GameData& Data() const { return *data_; }
    void SetData(std::shared_ptr<const GameData> data);

  private:
    std::shared_ptr<const GameData> data_;
    static thread_local GameDataManager* self_;
};

}  // namespace vb
