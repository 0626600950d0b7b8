/*
 * Registers the most recently constructed manager of each thread and keeps its content record
 * non-null: a null record is replaced by a default GameData, so Data() can dereference without a
 * check.
 */
#include "game/data/GameDataManager.h"

#include <utility>

namespace vb {

thread_local GameDataManager* GameDataManager::self_ = nullptr;

GameDataManager* GameDataManager::self() {
    return self_;
}

GameDataManager::GameDataManager() : GameDataManager(std::make_shared<const GameData>()) {}

GameDataManager::GameDataManager(std::shared_ptr<const GameData> data) {
    SetData(std::move(data));
    self_ = this;
}

GameDataManager::~GameDataManager() {
    // An older manager that dies must not unregister a newer one.
    if (self_ == this) self_ = nullptr;
}

void GameDataManager::SetData(std::shared_ptr<const GameData> data) {
    data_ = data ? std::move(data) : std::make_shared<const GameData>();
}

}  // namespace vb
