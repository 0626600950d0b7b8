/*
 * Builds the object graph of one stage: board, candidates, controllers, save files, story,
 * tutorial and interface, with the stage manager last. Create checks that the stage and its board
 * can be had before anything else is made. The scene keeps the parts and gives the manager plain
 * pointers to them; it does not start the session.
 */
#include "game/stage/StageScene.h"

#include "game/abilities/BaseAbility.h"
#include "game/app/Game.h"
#include "game/board/Tile.h"
#include "game/data/GameData.h"
#include "game/events/PassThroughEventHandler.h"

namespace vb {

namespace {

// Index 0 is the user's piece and 1 the opponent's, the same order the stage manager uses.
constexpr std::array<const char*, 2> kPieceNames{"Player", "Opponent"};

// Makes new objects on each call, so the two candidates never share an ability's state.
std::vector<std::unique_ptr<BaseAbility>> MakeAbilities(const GameData& data) {
    std::vector<std::unique_ptr<BaseAbility>> abilities;
    for (const auto& definition : data._abilities) {
        abilities.push_back(std::make_unique<BaseAbility>(definition));
    }
    return abilities;
}

}  // namespace

// Returns none with a reason added to errors when the user record names no stage; a board that
// fails to load also gives none.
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

StageScene::StageScene(Game& game, const StageData& stage, std::unique_ptr<Board> board)
    : board_(std::move(board)) {
    // Squares whose rules have not arrived yet end their events at once.
    for (const auto& tile : board_->Tiles()) {
        // Fills in only the squares without a handler, since the stage manager logs an error and
        // stops at a square that has none, which would leave the turn hanging.
        if (tile->GetEventHandler() == nullptr) {
            tile->SetEventHandler(std::make_unique<PassThroughEventHandler>());
        }
    }
    const GameData& data = game.gameData();
    FileSystem& fs = game.files();
    Scheduler& scheduler = game.scheduler();
    stageSession_ = std::make_unique<StageSessionDataManager>(stage, *board_, fs);
    StageManager::Parts parts;
    // The order inside the loop matters: the move and ability controllers take the candidate's
    // data, and the turn controller takes all three.
    for (std::size_t i = 0; i < 2; ++i) {
        PM_[i] = std::make_unique<PlayerSessionDataManager>(kPieceNames[i], static_cast<int>(i),
                                                            stage, *board_, data.Max_allies(), fs);
        PM_[i]->SetAbilities(MakeAbilities(data));
        moveCtrl_[i] = std::make_unique<PlayerMoveCtrl>(scheduler, *PM_[i]);
        abilityCtrl_[i] = std::make_unique<AbilityCtrl>(*PM_[i]);
        turnCtrl_[i] =
            std::make_unique<PlayerTurnCtrl>(scheduler, *PM_[i], *moveCtrl_[i], *abilityCtrl_[i]);
        parts.PM[i] = PM_[i].get();
        parts.playerTurnCtrl[i] = turnCtrl_[i].get();
        parts.playerModelCtrl[i] = &modelCtrl_[i];
        parts.abilityCtrl[i] = abilityCtrl_[i].get();
    }
    sessionFiles_ = std::make_unique<StageSessionFiles>(fs, data.Stage_session_save_file(),
                                                        data.User_session_save_file(),
                                                        data.Opponent_session_save_file());
    storyHandler_ = std::make_unique<StageStoryHandler>(game.userData());
    tutorial_ = std::make_unique<TutorialManager>(scheduler, game.userData());
    stageUI_ = std::make_unique<StageUIManager>(scheduler, game.resources());
    parts.board = board_.get();
    parts.stageSession = stageSession_.get();
    parts.sessionFiles = sessionFiles_.get();
    parts.storyHandler = storyHandler_.get();
    parts.tutorial = tutorial_.get();
    parts.stageUI = stageUI_.get();
    // Comes last because the manager copies the pointers when it is built; a part set afterwards
    // would not reach it. The starting-skill activator stays unset, so the user's selection is
    // kept.
    stageManager_ = std::make_unique<StageManager>(game, parts);
}

StageScene::~StageScene() = default;

}  // namespace vb
