#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/abilities/AbilityCtrl.h"
#include "game/abilities/StartingSkillActivator.h"
#include "game/ai/AutopilotAI.h"
#include "game/ai/OpponentAI.h"
#include "game/app/NotifySymbolCtrl.h"
#include "game/board/Board.h"
#include "game/camera/StageCameraRig.h"
#include "game/events/CampaignTileEvents.h"
#include "game/events/FortuneTileEvents.h"
#include "game/events/core/AllyFigures.h"
#include "game/stage/BoardObject.h"
#include "game/stage/EffectTemplates.h"
#include "game/stage/PlayerEffectManager.h"
#include "game/stage/PlayerModelCtrl.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerRollDiceCtrl.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/RollDiceCtrl.h"
#include "game/stage/StageEffectManager.h"
#include "game/stage/StageManager.h"
#include "game/stage/StageSessionDataManager.h"
#include "game/stage/StageSessionFiles.h"
#include "game/stage/TurnLog.h"
#include "game/story/StageStoryHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/BlackMarketPointUICtrl.h"
#include "game/ui/ChangeFeedback.h"
#include "game/ui/ClickPlayerStatus.h"
#include "game/ui/CountdownCtrl.h"
#include "game/ui/PlayerDirectionUICtrl.h"
#include "game/ui/PlayerStatusCtrl.h"
#include "game/ui/ScreenAnswers.h"
#include "game/ui/SquareReactions.h"
#include "game/ui/StageUIManager.h"
#include "game/ui/StepsPlateCtrl.h"
#include "game/ui/TurnLogWriter.h"
#include "game/ui/UserUICtrl.h"
#include "game/ui/panels/AbilityPanelCtrl.h"

namespace vb {

class Game;
class StageData;

// One stage scene: the board, the stage and candidate state owners, both pieces with their
// controllers, the stage screen, the stories and the tutorial, and the stage controller
// that runs them. Everything lives as long as the scene.
class StageScene {
  public:
    // The scene of the stage the user record names as current. None, with the reasons in
    // errors, when there is no such stage or its board cannot be built.
    static std::unique_ptr<StageScene> Create(Game& game, std::vector<std::string>& errors);
    ~StageScene();
    StageScene(const StageScene&) = delete;
    StageScene& operator=(const StageScene&) = delete;

    // Raises the stage's start-up (the scene has been loaded).
    bool Start() { return stageManager_->StartSession(); }

    StageManager& stageManager() { return *stageManager_; }
    Board& board() { return *board_; }
    StageSessionDataManager& stageSession() { return *stageSession_; }
    StageSessionFiles& sessionFiles() { return *sessionFiles_; }
    PlayerSessionDataManager& player(int idx) { return *PM_[Index(idx)]; }
    PlayerTurnCtrl& turnCtrl(int idx) { return *turnCtrl_[Index(idx)]; }
    PlayerMoveCtrl& moveCtrl(int idx) { return *moveCtrl_[Index(idx)]; }
    PlayerRollDiceCtrl& playerRollDice(int idx) { return *playerRollDice_[Index(idx)]; }
    PlayerModelCtrl& modelCtrl(int idx) { return *modelCtrl_[Index(idx)]; }
    PlayerEffectManager& effectManager(int idx) { return *effectManager_[Index(idx)]; }
    const BoardObject& piece(int idx) const { return *pieces_[Index(idx)]; }
    RollDiceCtrl& rollDice() { return *rollDice_; }
    // The dice's own draws, for tests that script the values thrown.
    Random& diceRandom() { return diceRandom_; }
    StageEffectManager& stageEffects() { return *stageEffects_; }
    // What the squares do when they are occupied, upgraded, grabbed and the like.
    SquareReactions& squareReactions() { return *squareReactions_; }
    // The vote banks, district cores and headquarters with their handlers.
    CampaignTileEvents& campaignTiles() { return *campaignTiles_; }
    // The figures of the allies at their cores.
    const AllyFigures& allyFigures() const { return *allyFigures_; }
    Tweener& tweener() { return tweener_; }
    StageUIManager& stageUI() { return *stageUI_; }
    UserUICtrl& userUI() { return *userUI_; }
    TutorialManager& tutorial() { return *tutorial_; }
    StageCameraRig& cameras() { return *cameras_; }
    PlayerStatusCtrl& status(int idx) { return *status_[Index(idx)]; }
    ClickPlayerStatus& clickHead(int idx) { return *clickHead_[Index(idx)]; }
    CountdownCtrl& countdown() { return *countdown_; }
    StepsPlateCtrl& stepsPlate() { return *stepsPlate_; }
    // What flies over the stage screen, and the changes of money and popularity it shows.
    FloatLayer& floats() { return *floats_; }
    ChangeFeedback& changeFeedback() { return *changeFeedback_; }
    BlackMarketPointUICtrl& blackMarketPoints() { return *blackMarket_; }
    AbilityPanelCtrl& abilityPanel() { return *abilityPanel_; }
    AbilityCtrl& abilityCtrl(int idx) { return *abilityCtrl_[Index(idx)]; }
    PlayerDirectionUICtrl& directionUI(int idx) { return *directionUI_[Index(idx)]; }
    // Presses the user's controls until switched off (the window and scripted tests do).
    AutopilotAI& userAutopilot() { return *userAutopilot_; }
    OpponentAI& opponentAI() { return *opponentAI_; }
    StageStoryHandler& storyHandler() { return *storyHandler_; }
    NotifySymbolCtrl& notifySymbol() { return *notifySymbol_; }
    // What both candidates did lately, in words, saved with the session.
    TurnLog& turnLog() { return turnLog_; }

  private:
    StageScene(Game& game, const StageData& stage, std::unique_ptr<Board> board);
    static std::size_t Index(int idx) { return idx == 1 ? 1 : 0; }
    void MakePiece(Game& game, std::size_t i);
    void MakeStageUI(Game& game);
    void MakeHUD(Game& game);

    Tweener tweener_;
    std::unique_ptr<Board> board_;
    EffectTemplates effectTemplates_;
    // The dice draw from a stream of their own, so the physics of a throw never shifts the
    // draws of the rules.
    Random diceRandom_;
    std::unique_ptr<RollDiceCtrl> rollDice_;
    std::unique_ptr<StageEffectManager> stageEffects_;
    std::unique_ptr<SquareReactions> squareReactions_;
    std::array<std::unique_ptr<BoardObject>, 2> pieces_;
    std::unique_ptr<StageSessionDataManager> stageSession_;
    std::unique_ptr<CampaignTileEvents> campaignTiles_;
    std::unique_ptr<AllyFigures> allyFigures_;
    std::unique_ptr<FortuneTileEvents> fortuneTiles_;
    std::array<std::unique_ptr<PlayerSessionDataManager>, 2> PM_;
    std::array<std::unique_ptr<PlayerMoveCtrl>, 2> moveCtrl_;
    std::array<std::unique_ptr<AbilityCtrl>, 2> abilityCtrl_;
    std::array<std::unique_ptr<PlayerRollDiceCtrl>, 2> playerRollDice_;
    std::array<std::unique_ptr<PlayerTurnCtrl>, 2> turnCtrl_;
    std::array<std::unique_ptr<PlayerModelCtrl>, 2> modelCtrl_;
    std::array<std::unique_ptr<PlayerEffectManager>, 2> effectManager_;
    TurnLog turnLog_;
    std::unique_ptr<StageSessionFiles> sessionFiles_;
    std::unique_ptr<TurnLogWriter> turnLogWriter_;
    std::unique_ptr<StageStoryHandler> storyHandler_;
    std::unique_ptr<TutorialManager> tutorial_;
    std::unique_ptr<StageUIManager> stageUI_;
    std::unique_ptr<ScreenAnswers> screenAnswers_;
    std::unique_ptr<UserUICtrl> userUI_;
    std::unique_ptr<AbilityPanelCtrl> abilityPanel_;
    std::array<std::unique_ptr<PlayerDirectionUICtrl>, 2> directionUI_;
    std::unique_ptr<StageCameraRig> cameras_;
    std::shared_ptr<ui::Node> hud_;
    std::array<std::unique_ptr<PlayerStatusCtrl>, 2> status_;
    std::array<std::unique_ptr<ClickPlayerStatus>, 2> clickHead_;
    std::unique_ptr<CountdownCtrl> countdown_;
    std::unique_ptr<StepsPlateCtrl> stepsPlate_;
    std::unique_ptr<FloatLayer> floats_;
    std::unique_ptr<ChangeFeedback> changeFeedback_;
    std::unique_ptr<BlackMarketPointUICtrl> blackMarket_;
    std::unique_ptr<StartingSkillActivator> startingSkills_;
    std::unique_ptr<StageManager> stageManager_;
    std::unique_ptr<OpponentAI> opponentAI_;
    std::unique_ptr<AutopilotAI> userAutopilot_;
    std::unique_ptr<NotifySymbolCtrl> notifySymbol_;
};

}  // namespace vb
