/*
 * Builds one playable stage and ties its parts together. Create looks up the user's current stage
 * and loads its board; the constructor then makes the state owners, the square events, both pieces
 * and the screens, and builds the StageManager from raw pointers to them. After that it hooks the
 * parts to the manager's events, and the two AIs and the story wiring come last. Much of the order
 * is fixed, since later parts take references to earlier ones. Index 0 is the user's side
 * throughout, index 1 the opponent's.
 */
#include "game/app/StageScene.h"

#include "game/abilities/BaseAbility.h"
#include "game/abilities/StageStartingSkills.h"
#include "game/app/Game.h"
#include "game/board/Tile.h"
#include "game/data/GameData.h"
#include "game/events/PassThroughEventHandler.h"
#include "game/story/OpeningDialogueManager.h"
#include "game/tutorial/TutorialAgent_Ability.h"

namespace vb {

namespace {

// The order matches kBoxes in MakeHUD, and each name serves both the candidate's session data and
// its BoardObject.
constexpr std::array<const char*, 2> kPieceNames{"Player", "Opponent"};
// Where a piece's model stands aside when both pieces share a square.
constexpr Vector3 kModelSidePosition{0.3f, 0, 0.3f};
// TurnDraws reseeds diceRandom_ with a stream constant of the same value, so change the two
// together to keep the dice on one stream.
constexpr std::uint64_t kDiceStream = 6;

// Runs once for each candidate, so the two sides hold separate BaseAbility objects, in the order
// of the content's definitions.
std::vector<std::unique_ptr<BaseAbility>> MakeAbilities(const GameData& data) {
    std::vector<std::unique_ptr<BaseAbility>> abilities;
    for (const auto& definition : data._abilities) {
        abilities.push_back(BaseAbility::Create(definition));
    }
    return abilities;
}

}  // namespace

// Both failures return null: a record naming stage 7 when there is none adds "no stage 7 in the
// game's content" to errors, while Board::Load is handed errors for the board's own problems.
std::unique_ptr<StageScene> StageScene::Create(Game& game, std::vector<std::string>& errors) {
    int current = game.userData().Data().Current_stage();
    const StageData* stage = game.gameData().GetStageData(current);
    if (stage == nullptr) {
        errors.push_back("no stage " + std::to_string(current) + " in the game's content");
        return nullptr;
    }
    std::string source = "Stage" + std::to_string(stage->Stage_num());
    auto board = Board::Load(stage->_board_json, source, errors);
    if (board == nullptr) return nullptr;
    return std::unique_ptr<StageScene>(new StageScene(game, *stage, std::move(board)));
}

// Members initialise in the header's order, whatever the order written here. Seeding diceRandom_
// takes one draw from the game's generator before the fortune tiles and the starting skills are
// handed it, so an extra draw here would shift what follows from the same seed.
StageScene::StageScene(Game& game, const StageData& stage, std::unique_ptr<Board> board)
    : tweener_(game.scheduler()),
      board_(std::move(board)),
      effectTemplates_(game.resources()),
      diceRandom_(game.random().Next(), kDiceStream) {
    const GameData& data = game.gameData();
    FileSystem& fs = game.files();
    Scheduler& scheduler = game.scheduler();
    stageSession_ =
        std::make_unique<StageSessionDataManager>(stage, *board_, fs, data.LongestCountdown(stage));
    campaignTiles_ = std::make_unique<CampaignTileEvents>(*board_, stage, data, *stageSession_,
                                                          game.templates(), nullptr);
    allyFigures_ = std::make_unique<AllyFigures>(campaignTiles_->cores());
    fortuneTiles_ = std::make_unique<FortuneTileEvents>(*board_, game.random());
    // A square left without rules ends its event at once rather than stall the turn.
    for (const auto& tile : board_->Tiles()) {
        // Runs once the campaign and fortune events exist, so that only tiles still without a
        // handler get the fallback and rules already set are kept.
        if (tile->GetEventHandler() == nullptr) {
            tile->SetEventHandler(std::make_unique<PassThroughEventHandler>());
        }
    }
    rollDice_ = std::make_unique<RollDiceCtrl>(scheduler, diceRandom_, game.resources());
    stageEffects_ = std::make_unique<StageEffectManager>(scheduler, effectTemplates_);
    squareReactions_ = std::make_unique<SquareReactions>(scheduler, *board_);
    // Parts only carries raw pointers; the scene's members keep ownership. stageManager_ is
    // declared after all the members these point to, so it is destroyed before them.
    StageManager::Parts parts;
    for (std::size_t i = 0; i < 2; ++i) {
        PM_[i] = std::make_unique<PlayerSessionDataManager>(kPieceNames[i], static_cast<int>(i),
                                                            stage, *board_, data.Max_allies(), fs);
        PM_[i]->SetAbilities(MakeAbilities(data));
        MakePiece(game, i);
        parts.PM[i] = PM_[i].get();
        parts.playerTurnCtrl[i] = turnCtrl_[i].get();
        parts.playerModelCtrl[i] = modelCtrl_[i].get();
        parts.playerEffectManager[i] = effectManager_[i].get();
        parts.abilityCtrl[i] = abilityCtrl_[i].get();
    }
    // Gets the address of the same turnLog_ that TurnLogWriter is given and the log button shows,
    // so all three work on one log.
    sessionFiles_ = std::make_unique<StageSessionFiles>(
        fs, data.Stage_session_save_file(), data.User_session_save_file(),
        data.Opponent_session_save_file(), data.User_data_save_file(), &turnLog_);
    storyHandler_ = std::make_unique<StageStoryHandler>(game.userData());
    tutorial_ = std::make_unique<TutorialManager>(game, tweener_, &stage);
    // Needs the pieces, their controllers and tutorial_, whose screen fields it fills.
    // parts.stageUI would be null if it were copied before this call.
    MakeStageUI(game);
    parts.board = board_.get();
    parts.stageSession = stageSession_.get();
    parts.sessionFiles = sessionFiles_.get();
    parts.storyHandler = storyHandler_.get();
    parts.tutorial = tutorial_.get();
    parts.stageUI = stageUI_.get();
    startingSkills_ = std::make_unique<StageStartingSkills>(*PM_[0], *stageSession_, game.random());
    parts.startingSkills = startingSkills_.get();
    stageManager_ = std::make_unique<StageManager>(game, parts);
    // Placing the pieces waits for the loaded session rather than happening at construction. The
    // ability lesson is tied to the user's own turn controller and panel.
    stageManager_->OnSessionLoadedEvent.Add([this] {
        for (auto& move : moveCtrl_)
            move->PlaceOnCurrentTile();
        tutorial_->ability().Listen(abilityPanel_->CallTutorialOnAbilityAvailable,
                                    abilityPanel_->OnAbilityBtnClickedEvent, *turnCtrl_[0],
                                    abilityPanel_->ReadyAbilityBtn());
    });
    for (std::size_t i = 0; i < 2; ++i) {
        effectManager_[i]->Enable(stageManager_->OnSessionLoadedEvent);
        directionUI_[i]->OnEnable(*stageManager_);
        // After the effects: a shield put back on load shows on the piece.
        abilityCtrl_[i]->OnEnable(*stageManager_, *stageSession_);
    }
    stageUI_->OnEnable(*stageManager_);
    userUI_->OnEnable(*stageManager_);
    abilityPanel_->OnEnable(*stageManager_);
    // The screen answers and the stage effects are handed over here because the tile events were
    // constructed before either existed.
    campaignTiles_->Enable(*stageManager_, screenAnswers_->All(), stageEffects_.get());
    for (auto& pm : PM_)
        stageEffects_->FollowPasses(*pm);
    squareReactions_->Enable(*stageManager_, campaignTiles_->electoral().notifications,
                             stageUI_->_OnSkipOpponent);
    turnLogWriter_ = std::make_unique<TurnLogWriter>(turnLog_, stage, *board_, *stageSession_,
                                                     campaignTiles_->cores().formAlliance());
    turnLogWriter_->Enable(*stageManager_);
    userUI_->OnTurnLogBtnClicked.Add([this] { stageUI_->ShowTurnLog(turnLog_); });
    allyFigures_->Enable(*stageManager_, campaignTiles_->cores());
    fortuneTiles_->Enable(*stageManager_, screenAnswers_->All());
    tutorial_->OnEnable(*stageManager_, *board_);
    cameras_->OnEnable(*stageManager_, {pieces_[0].get(), pieces_[1].get()}, *userUI_);
    for (auto& box : status_)
        box->OnEnable(*stageManager_);
    countdown_->OnEnable(*stageManager_);
    stepsPlate_->OnEnable(*stageManager_);
    changeFeedback_->OnEnable(*stageManager_);
    blackMarket_->OnEnable(*stageManager_);
    opponentAI_ = std::make_unique<OpponentAI>(game, *stageManager_, *board_, stage, *turnCtrl_[1]);
    // Receives *this while the constructor is still running; by now every other member except
    // notifySymbol_ is built. Moved further up, it could reach null pointers through the scene's
    // accessors.
    userAutopilot_ = std::make_unique<AutopilotAI>(game, *this, stage);
    opponentAI_->UICtrl.screen = stageUI_.get();
    userAutopilot_->decisions().UICtrl.screen = stageUI_.get();
    stageUI_->OnOpeningDialogueEvent.Add(
        [this](OpeningDialogueManager& briefing) { userAutopilot_->EndBriefing(briefing); });
    notifySymbol_ =
        std::make_unique<NotifySymbolCtrl>(scheduler, game.templates(), &stageUI_->root());
    storyHandler_->Wire(*stageManager_, stageUI_.get(), notifySymbol_.get(), tutorial_.get());
}

// The stage screen and the user's controls, wired to the pieces.
void StageScene::MakeStageUI(Game& game) {
    stageUI_ = std::make_unique<StageUIManager>(game, *stageSession_);
    screenAnswers_ = std::make_unique<ScreenAnswers>(*stageUI_);
    userUI_ = std::make_unique<UserUICtrl>(game.scheduler(), game.templates(), *stageUI_,
                                           *turnCtrl_[0], game.userData(), &game.ui());
    stageUI_->userUI = userUI_.get();
    tutorial_->screen.stageUI = stageUI_.get();
    tutorial_->screen.userUI = userUI_.get();
    abilityPanel_ = std::make_unique<AbilityPanelCtrl>(game.templates(), *stageUI_, *userUI_,
                                                       *PM_[0], *turnCtrl_[0], &game.ui());
    // From here the sides differ: the user's abilities and dice hang on the panel and the roll
    // button, while the opponent's turn gets the skip switch.
    abilityCtrl_[0]->useAbilityEvent = &abilityPanel_->OnUseAbilityEvent;
    tutorial_->screen.abilityButtons = abilityPanel_->root().Find("AbilityBtns");
    playerRollDice_[0]->SetRollButton(&userUI_->OnRollDiceBtnClicked);
    turnCtrl_[1]->ConnectSkipSwitch(stageUI_->_OnSkipOpponent);
    for (std::size_t i = 0; i < 2; ++i) {
        directionUI_[i] = std::make_unique<PlayerDirectionUICtrl>(game.templates(), *PM_[i]);
    }
    MakeHUD(game);
    cameras_ = std::make_unique<StageCameraRig>(game.scheduler(), tweener_, *pieces_[0]);
    stageUI_->allyCamera = cameras_.get();
    stageUI_->upgradeCamera = cameras_.get();
}

// The status boxes, the day counter and the points, under the stage panels.
void StageScene::MakeHUD(Game& game) {
    // Without the template a bare node stands in, and the boxes, countdown and steps plate below
    // are created by name when Find returns null, so their controllers always have a node to bind
    // to.
    hud_ = game.templates().Instantiate("StageUI/StageHUD");
    if (hud_ == nullptr) hud_ = ui::Node::Create("StageHUD");
    game.ui().AddCanvas(hud_);
    constexpr std::array<const char*, 2> kBoxes{"UserStatus", "OpponentStatus"};
    for (std::size_t i = 0; i < 2; ++i) {
        ui::Node* box = hud_->Find(kBoxes[i]);
        if (box == nullptr) box = &hud_->CreateChild(kBoxes[i]);
        const int idx = static_cast<int>(i);
        status_[i] = std::make_unique<PlayerStatusCtrl>(*box, idx, game.templates(), game.sfx(),
                                                        game.scheduler());
        clickHead_[i] = std::make_unique<ClickPlayerStatus>(
            status_[i]->Head.node().Add<ui::Button>(), idx, *stageUI_, game.sfx());
        stageUI_->PlayerStatus[i] = status_[i].get();
        userUI_->clickPlayerHeadCtrl[i] = clickHead_[i].get();
    }
    ui::Node* days = hud_->Find("Countdown");
    countdown_ = std::make_unique<CountdownCtrl>(days ? *days : hud_->CreateChild("Countdown"),
                                                 *stageSession_, tweener_);
    stageUI_->countdown = countdown_.get();
    floats_ = std::make_unique<FloatLayer>(game.ui(), game.scheduler());
    changeFeedback_ = std::make_unique<ChangeFeedback>(
        *floats_, game.scheduler(), game.sfx(), *stageUI_,
        std::array<PlayerStatusCtrl*, 2>{status_[0].get(), status_[1].get()},
        std::array<const BoardObject*, 2>{pieces_[0].get(), pieces_[1].get()});
    // Borrows ChangeFeedback's mapping from board to canvas, so the screen and the change feedback
    // agree on where a square is. The lambda reads changeFeedback_ at each call through this.
    stageUI_->squareOnCanvas = [this](const Tile& tile) {
        const TilePosition& p = tile.LocalPosition();
        return changeFeedback_->boardToCanvas({p.x, p.y, p.z});
    };
    ui::Node* steps = hud_->Find("StepsPlate");
    stepsPlate_ = std::make_unique<StepsPlateCtrl>(steps ? *steps : hud_->CreateChild("StepsPlate"),
                                                   tweener_);
    blackMarket_ = std::make_unique<BlackMarketPointUICtrl>(status_[0]->BlackMarketPoints);
    // The lessons point into the user's own box, so the loop that fills status_ has to run first.
    PlayerStatusCtrl& user = *status_[0];
    TutorialScreen& screen = tutorial_->screen;
    screen.countdown = &countdown_->node();
    screen.popPlate = &user.PopTextPlate;
    screen.moneyPlate = &user.MoneyTextPlate;
    screen.routeRecordPlate = &user.RouteRecordPlate;
    screen.blackMarketPoints = &user.BlackMarketPoints;
    screen.crystalIcon = &user.CrystalIcon;
    screen.crystalNum = &user.CrystalNum.node();
    screen.monsterIcon = &user.MonsterIcon;
    screen.monsterRecord = &user.MonsterRecord.node();
}

// A candidate's piece with its model and the controllers it carries.
void StageScene::MakePiece(Game& game, std::size_t i) {
    // PM_[i] and rollDice_ must exist already. The turn controller comes after the move, ability
    // and dice controllers because it takes references to all three. Both sides' dice controllers
    // share the one RollDiceCtrl.
    pieces_[i] = std::make_unique<BoardObject>(kPieceNames[i]);
    // A child of its own lets PlayerModelCtrl work on the model while PlayerMoveCtrl is given the
    // whole piece.
    BoardObject& model = pieces_[i]->AddChild("Model");
    PlayerSessionDataManager& pm = *PM_[i];
    moveCtrl_[i] = std::make_unique<PlayerMoveCtrl>(game.scheduler(), tweener_, pm, *pieces_[i]);
    abilityCtrl_[i] = std::make_unique<AbilityCtrl>(pm);
    playerRollDice_[i] = std::make_unique<PlayerRollDiceCtrl>(pm, *rollDice_);
    turnCtrl_[i] =
        std::make_unique<PlayerTurnCtrl>(pm, *moveCtrl_[i], *abilityCtrl_[i], *playerRollDice_[i]);
    modelCtrl_[i] = std::make_unique<PlayerModelCtrl>(tweener_, model, kModelSidePosition);
    effectManager_[i] =
        std::make_unique<PlayerEffectManager>(game.scheduler(), effectTemplates_, pm, *pieces_[i]);
}

// The body runs before any member is destroyed, so the controllers bound to the HUD's nodes still
// exist when it is taken down.
StageScene::~StageScene() {
    // The HUD leaves the game's screen with its scene.
    if (hud_) hud_->Destroy();
}

}  // namespace vb
