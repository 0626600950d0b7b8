#include "game/harness/StageRun.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Game.h"
#include "game/app/GameManager.h"
#include "game/app/StageScene.h"
#include "game/app/TurnDraws.h"
#include "game/board/ElectoralTile.h"
#include "game/data/AllyBaseData.h"
#include "game/data/GameData.h"
#include "game/harness/HardSide.h"
#include "game/harness/Lookahead.h"
#include "game/harness/RandomUserInput.h"
#include "game/harness/SessionInvariants.h"
#include "game/progress/SceneTags.h"
#include "game/ui/StageUIManager.h"
#include "game/ui/UserUICtrl.h"
#include "platform/ui/Button.h"

namespace vb {

namespace {

constexpr double kFrame = 0.05;
bool Pinned(const PlayerSessionDataManager& pm) {
    return std::abs(pm.Money()) >= PlayerSessionData::kMaxMoney ||
           std::abs(pm.Total_Popularity()) >= PlayerSessionData::kMaxPopularity;
}

}  // namespace

// A look-ahead's side: the choices of the replayed turn first, then the rules'; done is
// called as the last replayed one is made.
class ReplayedChoices : public OpponentChoices {
  public:
    ReplayedChoices(std::vector<Made> choices, std::function<void()> done)
        : choices_(std::move(choices)), done_(std::move(done)) {}

    int Choose(Decision decision, int options, int normal) override {
        if (next_ >= choices_.size()) return normal;
        const Made& made = choices_[next_++];
        if (next_ == choices_.size()) done_();
        // A replay that went another way than the game did keeps to what is possible.
        if (made.decision != decision || made.options != options || made.normal != normal)
            diverged_ = true;
        return made.choice < options ? made.choice : normal;
    }

    // Asked another question than the replayed one, or never asked the last.
    bool Diverged() const { return diverged_ || next_ < choices_.size(); }

  private:
    std::vector<Made> choices_;
    std::size_t next_ = 0;
    std::function<void()> done_;
    bool diverged_ = false;
};

StageRun::StageRun(std::shared_ptr<const GameData> content, Options options, FileSystem* files)
    : content_(std::move(content)), options_(std::move(options)), files_(files) {
    summary_.stage = options_.stage;
    summary_.seed = options_.seed;
}

StageRun::~StageRun() = default;

bool StageRun::Prepare(std::string& error) {
    if (options_.stage < 0 || options_.stage >= content_->GetStageCount()) {
        error = fmt::format("the game has no stage {}", options_.stage);
        return false;
    }
    game_ = std::make_unique<Game>(content_,
                                   Game::Config{options_.seed, "", files_, options_.templates});
    UserDataManager& user = game_->userData();
    game_->gameManager().ReadUserData();
    const std::string no_save = fmt::format("no saved session of stage {}", options_.stage);
    if (options_.resume && user.Data().Current_stage() != options_.stage) {
        error = no_save;
        return false;
    }
    if (!options_.resume) {
        game_->gameManager().DeleteStageSessionFiles();
        for (int skill : options_.starting_skills)
            user.SelectStartingSkill(skill);
    }
    user.StartChallengingStage(options_.stage);
    user.Data().Current_stage(options_.stage);
    std::vector<std::string> errors;
    scene_ = StageScene::Create(*game_, errors);
    if (scene_ == nullptr) {
        error = fmt::format("{}", fmt::join(errors, "\n"));
        return false;
    }
    if (options_.resume && !scene_->sessionFiles().Exists()) {
        error = no_save;
        return false;
    }
    Attach();
    return true;
}

void StageRun::Attach() {
    StageScene& scene = *scene_;
    scene.rollDice().SetMode(options_.dice);
    if (!options_.dice_values.empty()) {
        scene.rollDice().SetMode(DiceMode::Fast);
        scene.diceRandom().Script({options_.dice_values.begin(), options_.dice_values.end()});
    }
    if (options_.user == User::Random) {
        scene.userAutopilot().SetEnabled(false);
        randomUser_ =
            std::make_unique<RandomUserInput>(game_->scheduler(), game_->ui(), options_.seed);
    }
    invariants_ = std::make_unique<SessionInvariants>(scene);
    if (options_.hard_opponent) LookAhead(1);
    if (options_.user == User::Hard) LookAhead(0);
    if (options_.replay.side >= 0) Replay();
    StageManager& sm = scene.stageManager();
    sm.OnSessionLoadedEvent.Add([this] { Reseed(scene_->stageSession().Data()._whose_turn); });
    // Raised before whose turn flips: the next turn is the other candidate's.
    sm.EndPlayersTurnEvent.Add([this](int who) { Reseed(1 - who); });
    sm.OnPlayersTurnEvent.Add([this](int who) { OnTurnStart(who); });
    sm.OnShowVotingResultEvent.Add([this](bool, bool) { voted_ = true; });
    for (int i = 0; i < 2; ++i) {
        PlayerSessionDataManager& pm = scene.player(i);
        pm.OnSetCurrentTileEvent.Add([this, &pm](Tile* tile) {
            if (tile != nullptr && pm.Steps_to_go() == 0)
                ++summary_.landings[static_cast<std::size_t>(tile->GetTileType())];
        });
        auto pinned = [this, &pm, i] {
            if (Pinned(pm)) summary_.sides[static_cast<std::size_t>(i)].pinned = true;
        };
        pm.OnMoneyChangedEvent.Add(pinned);
        pm.OnPopularityChangedEvent.Add(pinned);
    }
}

void StageRun::LookAhead(int side) {
    hard_[static_cast<std::size_t>(side)] =
        std::make_unique<HardSide>(*game_, *scene_, content_, options_, side, options_.lookahead);
}

const Lookahead* StageRun::lookahead(int side) const {
    const auto& hard = hard_[static_cast<std::size_t>(side)];
    return hard ? &hard->lookahead() : nullptr;
}

// From the replayed choice on, this game draws from its own seed, not the game's.
void StageRun::Replay() {
    replay_ = std::make_unique<ReplayedChoices>(options_.replay.choices, [this] {
        options_.seed = options_.replay.fresh_seed;
        // The dice seen this turn are thrown by now; the ones after are fresh as well.
        options_.dice_values.clear();
        scene_->diceRandom().ClearScript();
        Reseed(scene_->stageSession().WhoseTurn());
    });
    HardSide::SetChoices(*scene_, options_.replay.side, replay_.get());
}

// The stage's draws from here on depend on the seed, the day and whose turn comes next only,
// so a resumed session draws as an uninterrupted one.
void StageRun::Reseed(int next) {
    const std::uint64_t user =
        TurnDraws::Reseed(*game_, *scene_, options_.seed, next, options_.dice_values.empty());
    if (randomUser_) randomUser_->Reseed(user);
}

void StageRun::OnTurnStart(int who) {
    const int countdown = scene_->stageSession().Data()._current_countdown;
    const int total = scene_->stageManager().StageData()->Countdown();
    if (start_countdown_ < 0) {
        start_countdown_ = countdown;
        // A new stage starts here, its starting skills applied; the files of a resumed one
        // do not keep what they added, so it counts from the content's countdown.
        stage_countdown_ = options_.resume ? std::max(total, countdown) : countdown;
        summary_.turns = (stage_countdown_ - countdown) * 2 + who;
    }
    ++summary_.turns;
    if (options_.days >= 0 && start_countdown_ - countdown >= options_.days) stop_ = true;
    const auto holding = NoteStrongholds();
    if (who != 0) return SkipOpponentsTurn();
    for (std::size_t i = 0; i < 2; ++i)
        summary_.sides[i].stronghold_days += holding[i];
    if (countdown == std::max(1, stage_countdown_ / 3)) {
        const int lead =
            scene_->player(0).Total_Popularity() - scene_->player(1).Total_Popularity();
        summary_.leader_at_two_thirds = lead > 0 ? 0 : lead < 0 ? 1 : -1;
    }
}

StageRun::Outcome StageRun::Play() {
    StageManager& sm = scene_->stageManager();
    if (!scene_->Start()) return Outcome::Stalled;
    // A new stage has activated its starting skills by now, which may have moved the
    // countdown, and waits for its briefing: its first turn draws as a resumed one would.
    if (!options_.resume) Reseed(scene_->stageSession().Data()._whose_turn);
    bool stopped = game_->scheduler().RunUntil(
        [this] {
            ReadStoryAtOnce();
            return stop_ || voted_;
        },
        options_.max_seconds, kFrame);
    // A stop ends the run on the turn start just reached; the session files are written.
    stop_ = stop_ && !voted_;
    invariants_->CheckNow();
    Collect();
    if (voted_) {
        sm.SessionEnd();
        return Outcome::Voted;
    }
    game_->userData().OnApplicationQuit(fmt::format("Stage{}", sm.StageData()->Stage_num()));
    return stopped ? Outcome::Stopped : Outcome::Stalled;
}

// Nobody watches the computer's turn of a headless run: the autopilot's side skips it with the
// button a person presses, once the stage screen shows it. The turn plays out as it would.
void StageRun::SkipOpponentsTurn() {
    if (options_.user == User::Random) return;
    game_->scheduler().NextFrame([this] {
        if (UserUICtrl* ui = scene_->stageUI().userUI) ui->SkipBtn.Submit();
    });
}

// A stage played on its own has no dialogue scene: a destiny story asked for is read at once,
// and the candidate is back on its square with the event going on, as after the dialogue.
void StageRun::ReadStoryAtOnce() {
    GameManager& gm = game_->gameManager();
    // The square clears the index as it takes its event back.
    if (gm.Destination_scene() != SceneTags::DIALOGUE || gm.Destiny_event_idx() == -1) return;
    gm.ResumePlayersTurn(true);
    scene_->stageManager().CallTileEventHandler(nullptr);
    gm.ResumePlayersTurn(false);
}

std::array<bool, 2> StageRun::NoteStrongholds() {
    std::array<bool, 2> holding{};
    for (const ElectoralTile* t : scene_->board().ElectoralTiles()) {
        const int owner = t->GetOwner();
        if ((owner == 0 || owner == 1) && t->Data().Is_stronghold()) holding[owner] = true;
    }
    for (std::size_t i = 0; i < 2; ++i)
        summary_.sides[i].held_stronghold = summary_.sides[i].held_stronghold || holding[i];
    return holding;
}

void StageRun::Collect() {
    NoteStrongholds();
    const auto& data = scene_->stageSession().Data();
    summary_.voted = voted_;
    summary_.winner = voted_ ? (scene_->stageManager().Win() ? 0 : 1) : -1;
    const int stage_countdown =
        stage_countdown_ >= 0 ? stage_countdown_ : scene_->stageManager().StageData()->Countdown();
    summary_.days = stage_countdown - data._current_countdown;
    for (std::size_t i = 0; i < 2; ++i) {
        const PlayerSessionDataManager& pm = scene_->player(static_cast<int>(i));
        StageSummary::Side& side = summary_.sides[i];
        side.money = pm.Money();
        side.popularity = pm.Total_Popularity();
        side.crystals = pm.CrystalNum();
        side.allies.clear();
        for (const AllyBaseData* ally : pm.Allies())
            side.allies.push_back(ally->character_name());
        side.squares_by_level = {};
        for (const ElectoralTile* tile : scene_->board().ElectoralTiles()) {
            if (tile->GetOwner() == static_cast<int>(i))
                ++side.squares_by_level[static_cast<std::size_t>(tile->GetLevel())];
        }
    }
}

bool StageRun::SaveFailed() const {
    return scene_ != nullptr && scene_->stageManager().LastSaveFailed();
}

bool StageRun::ReplayDiverged() const {
    return replay_ != nullptr && replay_->Diverged();
}

std::vector<std::string> StageRun::Violations() const {
    return invariants_ ? invariants_->Violations() : std::vector<std::string>();
}

}  // namespace vb
