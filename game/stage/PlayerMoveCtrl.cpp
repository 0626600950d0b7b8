#include "game/stage/PlayerMoveCtrl.h"

#include "game/board/Tile.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"

namespace vb {

PlayerMoveCtrl::PlayerMoveCtrl(Scheduler& scheduler, PlayerSessionDataManager& pm)
    : PM(pm), handles_(scheduler) {}

PlayerMoveCtrl::~PlayerMoveCtrl() = default;

void PlayerMoveCtrl::CheckDirection() {
    Tile* current = PM.GetCurrentTile();
    if (current == nullptr) return;
    int back = -1;
    for (int dir = 0; dir < 4; ++dir) {
        Tile* next = current->GetNeighbourTile(dir);
        if (next == nullptr) continue;
        if (next != PM.GetPrevTile()) {
            Move(dir);
            return;
        }
        back = dir;
    }
    if (back >= 0) Move(back);
}

void PlayerMoveCtrl::Move(int dir) {
    Tile* current = PM.GetCurrentTile();
    Tile* next = current->GetNeighbourTile(dir);
    PM.Direction(dir);
    PM.SetPrevTile(current);
    PM.Steps_to_go(PM.Steps_to_go() - 1);
    if (auto* sm = StageManager::self()) sm->AnotherPlayerMoveToSide(next);
    handles_.After(move_speed, [this, next] { PM.SetCurrentTile(next); });
}

}  // namespace vb
