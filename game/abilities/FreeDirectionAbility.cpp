#include "game/abilities/FreeDirectionAbility.h"

#include "game/app/GameManager.h"
#include "game/stage/PlayerEffectManager.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"

namespace vb {

void FreeDirectionAbility::UseAbility(int player_idx, bool endNextTurn) {
    // Loaded in the other candidate's turn on its last turn: the move it freed is over.
    if (endNextTurn) return;
    StageManager* sm = StageManager::self();
    if (sm == nullptr) return;
    // Back from a story the turn resumes mid-move, whose previous square must stay.
    GameManager* gm = GameManager::self();
    if (gm == nullptr || !gm->ResumePlayersTurn()) {
        if (PlayerSessionDataManager* pm = sm->GetPlayerData(player_idx)) pm->SetPrevTile(nullptr);
    }
    if (sm->IsLoadingSaveFile()) return;
    if (PlayerEffectManager* fx = sm->GetPlayerEffectManager(player_idx)) fx->FreeDirectionEffect();
}

}  // namespace vb
