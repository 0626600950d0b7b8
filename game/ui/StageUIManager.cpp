/*
 * Runs the stage screen: it reacts to turns, opens the panel for each square's ask and wires its
 * buttons back to the event handler that asked. Panels are owned in panels_ and leave in two
 * steps: a panel is first marked destroyed, then ReapPanels frees it on the next frame, so a
 * button's callback can finish first. The player card, square card and turn log each have an owner
 * of their own and follow the same next-frame rule. Handlers are held as plain pointers in the
 * button callbacks and must live as long as their panel can be pressed.
 */
#include "game/ui/StageUIManager.h"

#include "game/story/OpeningDialogueManager.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "game/app/Game.h"
#include "game/audio/BGMPlayer.h"
#include "game/audio/BGM_TAGS.h"
#include "game/board/CoreTile.h"
#include "game/data/CharacterDefinition.h"
#include "game/data/StageData.h"
#include "game/events/core/AllyViewCamera.h"
#include "game/events/core/ChamberOfCommerce_EventHandler.h"
#include "game/events/core/Guild_EventHandler.h"
#include "game/events/destiny/DestinyTileEventHandler.h"
#include "game/events/dragonvalley/DragonValleyEventHandler.h"
#include "game/events/electoral/ElectoralTileEventHandler.h"
#include "game/events/hq/HeadquarterEventHandler.h"
#include "game/events/supervisor/SupervisorEventHandler.h"
#include "game/stage/BoardObject.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/StageManager.h"
#include "game/stage/StageSessionDataManager.h"
#include "game/ui/ClickPlayerStatus.h"
#include "game/ui/CountdownCtrl.h"
#include "game/ui/DirectionSelectPanel.h"
#include "game/ui/PlayerInfoCtrl.h"
#include "game/ui/PlayerStatusCtrl.h"
#include "game/ui/SquareCardCtrl.h"
#include "game/ui/StageLayout.h"
#include "game/ui/TurnLogPanelCtrl.h"
#include "game/ui/UserUICtrl.h"
#include "game/ui/VotingResultPanelCtrl.h"
#include "game/ui/panels/AbilityPanelCtrl.h"
#include "game/ui/panels/AllyPanelCtrl.h"
#include "game/ui/panels/CoreTilePanelCtrl.h"
#include "game/ui/panels/DestinyPanelCtrl.h"
#include "game/ui/panels/GetCrystalPanelCtrl.h"
#include "game/ui/panels/MonsterCrusadePanelCtrl.h"
#include "game/ui/panels/MonsterRecordPanelCtrl.h"
#include "game/ui/panels/OccupyPanelCtrl.h"
#include "game/ui/panels/RouteCompletePanelCtrl.h"
#include "game/ui/panels/RouteRecordPanelCtrl.h"
#include "game/ui/panels/SellCrystalPanelCtrl.h"
#include "game/ui/panels/ShowAbilityCardPanelCtrl.h"
#include "game/ui/panels/SupervisorPanelCtrl.h"
#include "game/ui/panels/TrespassPanelCtrl.h"
#include "game/ui/panels/UpgradeAbilityPanelCtrl.h"
#include "game/ui/panels/UpgradeTilePanelCtrl.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/tween/Ease.h"
#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Templates.h"
#include "platform/ui/UIModel.h"

namespace vb {

// One pointer per thread, so stages run on different threads do not see each other's screen.
thread_local StageUIManager* StageUIManager::self_ = nullptr;

// Null before a screen is built on this thread and after the current one is gone.
StageUIManager* StageUIManager::self() {
    return self_;
}

StageUIManager::StageUIManager(Game& game, StageSessionDataManager& stageSession)
    : View(game.templates(), kTemplate, nullptr),
      BlockInput(BindNode("BlockInput")),
      game_(game),
      stageSession_(stageSession),
      bgm_(game.bgm()),
      handles_(game.scheduler()) {
    // The newest screen takes over as the current one.
    self_ = this;
    game.ui().AddCanvas(root().shared_from_this());
}

StageUIManager::~StageUIManager() {
    // If a newer screen has already taken over, its pointer is left alone.
    if (self_ == this) self_ = nullptr;
}

// The callbacks capture this; the subscriptions are kept as members so that OnDisable can end
// them.
void StageUIManager::OnEnable(StageManager& sm) {
    playersTurn_ = sm.OnPlayersTurnEvent.Subscribe([this](int who) { OnPlayersTurn(who); });
    votingResult_ = sm.OnShowVotingResultEvent.Subscribe(
        [this](bool win, bool first) { ShowVotingResultPanel(win, first); });
    saveFailedEvent_ = sm.OnSaveFailedEvent.Subscribe([this] { ShowSaveFailed(); });
}

void StageUIManager::OnDisable() {
    playersTurn_.Reset();
    votingResult_.Reset();
    saveFailedEvent_.Reset();
}

// Turns.

void StageUIManager::OnPlayersTurn(int who) {
    StageManager* sm = StageManager::self();
    if (PlayerTurnCtrl* turn = sm ? sm->GetPlayerTurnCtrl(who) : nullptr) {
        turn->moveCtrl.OnAskDirectionEvent.Add(
            [this](PlayerMoveCtrl& moveCtrl) { OnDirectionChecked(moveCtrl); });
    }
    // A direction panel left from the turn before would still steer that turn's player, so it goes
    // before the new turn is set up.
    DropDirectionPanels();
    bool opponent = who == 1;
    // A player who chose to skip the opponent's turns has each skipped from its start.
    const bool skip = opponent && game_.playerSettings().Get().opponent_pace ==
                                      PlayerSettings::OpponentPace::Skip;
    // Called with false as well, which clears a skip left on from an earlier turn. It runs before
    // the banner is made because a skip destroys the banner in banner_, which here is still the
    // previous turn's.
    SkipOpponentTurn(skip);
    BlockInput.SetActive(opponent);
    // The button is enabled on an opponent's turn that is not already being skipped.
    if (userUI != nullptr) userUI->EnableSkipBtn(opponent && !skip);
    // Tests for one exact day and the user's turn, so the later days do not start the warning
    // again.
    if (!opponent && stageSession_.Data()._current_countdown == kWarningCountdown) {
        handles_.Start(ShowCountdownWarning());
    }
    for (int i = 0; i < 2; ++i) {
        if (PlayerStatus[i] != nullptr) PlayerStatus[i]->StartTurn(i == who);
    }
    ShowTurnBanner(who);
}

void StageUIManager::ShowTurnBanner(int who) {
    // Removes the previous banner first, so two never overlap.
    if (ui::Node* old = banner_.get()) old->Destroy();
    auto banner = game_.templates().Instantiate(kTurnBannerTemplate, &root());
    if (banner == nullptr) return;
    // Beneath whatever is open on the screen (the turn log, a card): those are read first.
    banner->SetSiblingIndex(0);
    banner_ = banner->Ref();
    StageManager* sm = StageManager::self();
    const PlayerSessionDataManager* pm = sm ? sm->GetPlayerData(who) : nullptr;
    const CharacterDefinition* character = pm ? pm->PlayerDefinition() : nullptr;
    const int days = stageSession_.Data()._current_countdown;
    if (ui::Node* title = banner->Find("Title")) {
        // Without a manager, player data or character definition the banner falls back to the
        // words for "you" and "opponent".
        const std::string who_name = character  ? character->Character_name()
                                     : who == 0 ? std::string("你")
                                                : std::string("對手");
        title->Get<ui::Text>()->text = fmt::format("{}的回合", who_name);
    }
    if (ui::Node* left = banner->Find("Days")) {
        auto* text = left->Get<ui::Text>();
        text->text = fmt::format("投票日還有{}", CountdownCtrl::DayText(days));
        if (days <= CountdownCtrl::kLastDays) text->color = CountdownCtrl::kLastDaysColor;
    }
    // The user's banner slides in from the left (-1), the opponent's from the right (1).
    ShowBannerLook(who == 0 ? -1.0f : 1.0f);
}

// True while the banner is sliding in or fading out, when its alpha is below 1. A banner at rest
// and no banner at all both give false.
bool StageUIManager::TurnBannerMoving() const {
    const ui::Node* banner = banner_.get();
    const auto* group = banner ? banner->Get<ui::CanvasGroup>() : nullptr;
    return group != nullptr && group->alpha < 1;
}

// Needs a live banner in banner_, which is dereferenced without a test; ShowTurnBanner sets it
// just before. The look runs frame by frame until kTurnBannerSeconds have passed and then destroys
// the banner.
void StageUIManager::ShowBannerLook(float side) {
    // Stops the frame callback of an earlier banner, so at most one runs and bannerLook_ can be
    // reused.
    handles_.scheduler().Cancel(bannerLook_);
    ui::Node& banner = *banner_.get();
    const Vector2 rest = banner.position();
    // Lets presses through to what lies under the banner.
    banner.Add<ui::CanvasGroup>().blocksRaycasts = false;
    // Places the banner for a given age. At age 0, in is 0, so it stands a full kBannerSlide to
    // its side with alpha 0. Once in reaches 1 it is at rest. Over the last kBannerOutSeconds, out
    // grows from 0 to 1, which lifts it 24 points and fades it to 0 again.
    auto place = [rest, side](ui::Node& node, double age) {
        const auto in = static_cast<float>(std::min(age / kBannerInSeconds, 1.0));
        const auto out = static_cast<float>(std::clamp(
            (age - (kTurnBannerSeconds - kBannerOutSeconds)) / kBannerOutSeconds, 0.0, 1.0));
        node.SetPosition({rest.x + side * kBannerSlide * (1 - ApplyEase(Ease::OutCubic, in)),
                          rest.y + 24 * ApplyEase(Ease::InQuad, out)});
        // The smaller of the two fades wins, so the alpha has no jump even if sliding in and
        // fading out overlapped.
        node.Get<ui::CanvasGroup>()->alpha = std::min(in, 1 - out);
    };
    // Applied at once; otherwise the banner could be drawn at rest and fully opaque before the
    // first frame callback.
    place(banner, 0);
    // The callback keeps its own reference to this banner, so it cannot move or destroy one that
    // replaces it in banner_.
    ui::NodeRef shown = banner_;
    // Shared, so the age is one and the same count even if the callback is copied.
    auto age = std::make_shared<double>(0);
    bannerLook_ = handles_.EveryFrame([this, shown, age, place](double dt) {
        ui::Node* node = shown.get();
        *age += dt;
        // A banner destroyed early, by a panel opening or a skip, reads as null here; the callback
        // then has nothing to destroy and just cancels itself.
        if (node != nullptr && *age < kTurnBannerSeconds) {
            place(*node, *age);
            return;
        }
        if (node != nullptr) node->Destroy();
        handles_.scheduler().Cancel(bannerLook_);
    });
}

VotingResultPanelCtrl& StageUIManager::ShowVotingResultPanel(bool win,
                                                             bool first_time_stage_clear) {
    if (userUI != nullptr) userUI->SkipBtnBehindStageUI();
    // If the result comes during the opponent's turn, BlockInput is still on from OnPlayersTurn
    // and has to go off for the panel's buttons to be usable.
    BlockInput.SetActive(false);
    StageManager* sm = StageManager::self();
    // Needs a live StageManager with its stage data: sm is used without a test, here and in the
    // confirm callback that ends the session.
    auto& panel = InstantiateStagePanel<VotingResultPanelCtrl>(
        *sm->StageData(),
        std::array<const PlayerSessionDataManager*, 2>{sm->GetPlayerData(0), sm->GetPlayerData(1)});
    panel.StartVote(win, first_time_stage_clear);
    panel.OnConfirmBtnClickedEvent.Add([sm] { sm->SessionEnd(); });
    return panel;
}

// Opens the card of one player, replacing a card still open. The close callback refers to click,
// so click must live at least as long as the card.
PlayerInfoCtrl& StageUIManager::ShowPlayerInfo(ClickPlayerStatus& click, int player_idx) {
    StageManager* sm = StageManager::self();
    playerInfo_ = std::make_unique<PlayerInfoCtrl>(game_.templates(), &root(), *sm->StageData());
    // Without data for this index the card still opens, but no player is set on it.
    if (PlayerSessionDataManager* pm = sm->GetPlayerData(player_idx))
        playerInfo_->ChangeContext(*pm);
    PlayerInfoCtrl* card = playerInfo_.get();
    card->OnCloseEvent.Add([this, &click, card] {
        click.ClosePlayerInfo();
        // Let go after the close button's own press has returned.
        handles_.NextFrame([this, card] {
            // A new card may have been opened between the press and this frame; the comparison
            // keeps it from being freed in place of the old one.
            if (playerInfo_.get() == card) playerInfo_.reset();
        });
    });
    return *playerInfo_;
}

// Returns null, and leaves an open card as it is, when there is no manager, no stage data or
// either player is missing. The card shows prices for whoever is on turn, not for the user in
// particular.
SquareCardCtrl* StageUIManager::ShowSquareCard(const Tile& tile) {
    StageManager* sm = StageManager::self();
    const int turn = stageSession_.WhoseTurn();
    PlayerSessionDataManager* P = sm ? sm->GetPlayerData(turn) : nullptr;
    // The two candidates are 0 and 1, so 1 - turn gives the other: on turn 1 that is candidate 0.
    PlayerSessionDataManager* O = sm ? sm->GetPlayerData(1 - turn) : nullptr;
    if (P == nullptr || O == nullptr || sm->StageData() == nullptr) return nullptr;
    squareCard_ = std::make_unique<SquareCardCtrl>(game_.templates(), &root());
    // The context is a temporary made of references. That is enough because the card writes its
    // text during Show and keeps the tile pointer alone.
    squareCard_->Show(tile, {*P, *O, *sm->StageData(), stageSession_});
    SquareCardCtrl* card = squareCard_.get();
    card->OnCloseEvent.Add([this, card] {
        // Close still uses the card after raising this event, so it is freed on the next frame,
        // and then only if no other card has taken its place.
        handles_.NextFrame([this, card] {
            if (squareCard_.get() == card) squareCard_.reset();
        });
    });
    return card;
}

TurnLogPanelCtrl& StageUIManager::ShowTurnLog(const TurnLog& log) {
    turnLog_ = std::make_unique<TurnLogPanelCtrl>(game_.templates(), &root(), log);
    TurnLogPanelCtrl* panel = turnLog_.get();
    panel->OnCloseEvent.Add([this, panel] {
        // Freed a frame later, for the same reason as the player card and with the same check for
        // a newer panel.
        handles_.NextFrame([this, panel] {
            if (turnLog_.get() == panel) turnLog_.reset();
        });
    });
    return *panel;
}

void StageUIManager::SkipOpponentTurn(bool skip) {
    _skip = skip;
    // A skipped turn's banner goes as fast as its steps do.
    if (ui::Node* banner = banner_.get(); banner && skip) banner->Destroy();
    // Sent for false too, so that listeners can return to the normal pace.
    _OnSkipOpponent.Invoke(skip);
}

// Plays the alarm with its notice, then changes to the music for the last stretch. It is a
// coroutine: the turn goes on while it waits.
Routine StageUIManager::ShowCountdownWarning() {
    bgm_.PlayBGM(BGM_TAGS::ALARM, false);
    // If the template cannot be made, the music still runs its course without a notice.
    if (auto warning = game_.templates().Instantiate(kCountdownWarningTemplate, &root())) {
        warning_ = warning->Ref();
    }
    // The notice stays up for as long as the alarm plays, so its time follows the track instead of
    // a fixed number of seconds.
    co_await WaitUntil{[this] { return !bgm_.isPlaying(); }};
    if (ui::Node* warning = warning_.get()) warning->Destroy();
    bgm_.PlayBGM(BGM_TAGS::BEFOREVOTING, true);
    bgm_.FadeIn(kBeforeVotingFadeIn);
}

void StageUIManager::ShowSaveFailed() {
    // One notice at a time: a save that fails while it is up neither stacks a second one nor
    // extends the first.
    if (saveFailed_.get() != nullptr) return;
    auto notice = game_.templates().Instantiate(kSaveFailedTemplate, &root());
    if (notice == nullptr) return;
    saveFailed_ = notice->Ref();
    handles_.After(kSaveFailedSeconds, [this] {
        // Reads the reference again when the time is up, since the notice may be gone by then.
        if (ui::Node* shown = saveFailed_.get()) shown->Destroy();
    });
}

// The direction panel.

void StageUIManager::OnDirectionChecked(PlayerMoveCtrl& moveCtrl) {
    // Asks the user which way to go. The choice returns through SelectDirection, so moveCtrl,
    // captured by reference, must live as long as the panel.
    DirectionSelectPanel& panel = ShowDirectionSelect(moveCtrl.Possible_next_tile());
    // The panel is placed at the player's square only when there is one and squareOnCanvas has
    // been set; otherwise it stays where Adopt put it.
    if (const Tile* at = moveCtrl.PM.GetCurrentTile(); at && squareOnCanvas)
        panel.StandAt(squareOnCanvas(*at));
    panel.SetDestinations(moveCtrl.Destination_tiles(), moveCtrl.Destination_tiles_directions());
    panel.OnDirectionConfirmedEvent.Add([&moveCtrl](int dir) { moveCtrl.SelectDirection(dir); });
    panel.DisableMapOrScrollEvent.Add([this] { DisableMapBtn(); });
    EnableMapBtn();
}

// DestroyPanel does not remove anything from panels_ at once; the reap on the next frame does.
// That is what keeps this loop over panels_ valid.
void StageUIManager::DropDirectionPanels() {
    for (const auto& panel : panels_) {
        if (auto* direction = dynamic_cast<DirectionSelectPanel*>(panel.get())) {
            direction->DestroyPanel();
        }
    }
}

DirectionSelectPanel& StageUIManager::ShowDirectionSelect(
    const std::array<bool, 4>& Possible_NextTile) {
    auto panel = std::make_unique<DirectionSelectPanel>(PanelHost());
    // Taken before the move into panels_. The panel itself stays in place on the heap, so the
    // reference remains good.
    DirectionSelectPanel& created = *panel;
    Adopt(std::move(panel));
    created.EnableBtns(Possible_NextTile);
    return created;
}

// Vote banks.

void StageUIManager::ShowOccupyPanel(ElectoralTileEventHandler* eventHandler, ElectoralTile* tile,
                                     int money, int pop, bool occupy) {
    if (!occupy) Log::Info("Show");
    // Occupying and grabbing share one panel class and differ in the template and in the handler
    // method called.
    auto& panel = InstantiateStagePanel<OccupyPanelCtrl>(occupy ? OccupyPanelCtrl::kOccupyTemplate
                                                                : OccupyPanelCtrl::kGrabTemplate);
    panel.tile = tile;
    panel.ChangeMessage(money, pop);
    panel.OnOccupyBtnClicked.Add([eventHandler, occupy](ElectoralTile* t, int m, int p) {
        if (occupy) {
            eventHandler->Occupy(t, m, p);
        } else {
            eventHandler->Grab(t, m, p);
        }
    });
    // Declining still has to end the square's event, or the turn would wait on it.
    panel.OnCancelBtnClickedEvent.Add([eventHandler] { eventHandler->EndEventAfterDelay(); });
}

void StageUIManager::ShowTrespassPanel(ElectoralTileEventHandler* eventHandler, int money,
                                       int pop) {
    auto& panel = InstantiateStagePanel<TrespassPanelCtrl>();
    panel.ChangeMessage(money, pop);
    // Confirming the toll does not end the event; it goes on to the question whether to grab the
    // square.
    panel.OnConfirmBtnClickedEvent.Add([eventHandler] { eventHandler->AskGrab(); });
}

// The price infos are left unnamed because the panel is filled from the tiles.
void StageUIManager::ShowUpgradeTilePanel(ElectoralTileEventHandler* eventHandler,
                                          const std::vector<ElectoralTile*>& tiles,
                                          const std::vector<std::vector<LevelUpgradeInfo>>&) {
    OpenUpgradeTilePanel(
        tiles, [eventHandler](ElectoralTile* t, int level) { eventHandler->Upgrade(t, level); },
        [eventHandler] { eventHandler->EndEventAfterDelay(); });
}

// Shared by the vote bank, headquarters and core asks, which differ in the two callbacks: upgrade
// gets the chosen tile and level, cancel runs when the user declines.
UpgradeTilePanelCtrl& StageUIManager::OpenUpgradeTilePanel(
    const std::vector<ElectoralTile*>& tiles, std::function<void(ElectoralTile*, int)> upgrade,
    std::function<void()> cancel) {
    auto& panel = InstantiateStagePanel<UpgradeTilePanelCtrl>();
    // Set before Show, so the panel already has its camera when it is filled.
    panel.camera = upgradeCamera;
    panel.Show(tiles);
    panel.OnLevelBtnClicked.Add(std::move(upgrade));
    panel.OnCancelBtnClickedEvent.Add(std::move(cancel));
    return panel;
}

// The headquarters.

void StageUIManager::ShowRouteCompletePanel(HeadquarterEventHandler* eventHandler, int subsidy) {
    // The second argument is true when the opponent is on turn.
    auto& panel = InstantiateStagePanel<RouteCompletePanelCtrl>(
        eventHandler->Stage().HQ_money_bonus_multiplier(), stageSession_.WhoseTurn() == 1);
    panel.ChangeMessage(subsidy);
    panel.OnConfirmBtnClickedEvent.Add([eventHandler] { eventHandler->SelectUpgradeAbility(); });
    // Confirming and the listener's second callback both lead to SelectUpgradeAbility; the first
    // callback takes the bonus instead.
    panel.SetupAdsListener({[eventHandler] { eventHandler->GetBonus(); },
                            [eventHandler] { eventHandler->SelectUpgradeAbility(); }});
}

void StageUIManager::ShowUpgradeAbilityPanel(HeadquarterEventHandler* eventHandler) {
    Log::Info("Show ability upgrade panel");
    auto& panel = InstantiateStagePanel<UpgradeAbilityPanelCtrl>();
    // Without a current player the panel opens with no abilities filled in, and cancel still
    // works.
    if (const PlayerSessionDataManager* P = eventHandler->CurrentPlayer()) {
        panel.Show(*P, eventHandler->Stage().Ability_upgrade_blackMarketPoints(),
                   eventHandler->AbilityMaxLevel());
    }
    // Declining an ability does not finish the headquarters: the handler next checks whether the
    // player stopped on the square, which may lead to the tile upgrade.
    panel.OnCancelBtnClickedEvent.Add([eventHandler] { eventHandler->CheckStayAtHQTile(); });
    panel.OnUpgradeBtnClickedEvent.Add(
        [eventHandler](int idx) { eventHandler->UpgradeAbility(idx); });
}

void StageUIManager::ShowUpgradeTilePanel(HeadquarterEventHandler* eventHandler,
                                          const std::vector<ElectoralTile*>& tiles,
                                          const std::vector<std::vector<LevelUpgradeInfo>>&) {
    // The level buttons call UpgradeTile here, where vote banks and cores use Upgrade, because
    // this handler upgrades abilities as well.
    OpenUpgradeTilePanel(
        tiles, [eventHandler](ElectoralTile* t, int level) { eventHandler->UpgradeTile(t, level); },
        [eventHandler] { eventHandler->EndEventAfterDelay(); });
}

// District cores.

void StageUIManager::ShowRouteRecordPanel(CoreTileEventHandler* eventHandler,
                                          const std::string& coreName, int subsidy) {
    auto& panel = InstantiateStagePanel<RouteRecordPanelCtrl>(
        eventHandler->Stage().Core_money_bonus_multiplier(), stageSession_.WhoseTurn() == 1);
    panel.ChangeCoreName(coreName);
    panel.ChangeSubsidyText(subsidy);
    // The record is shown for passing as well as stopping, so what follows depends on the
    // handler's check of whether the player stays.
    panel.OnConfirmBtnClickedEvent.Add([eventHandler] { eventHandler->CheckStayAtCoreTile(); });
    panel.SetupAdsListener({[eventHandler] { eventHandler->GetBonus(); },
                            [eventHandler] { eventHandler->CheckStayAtCoreTile(); }});
}

CoreTilePanelCtrl& StageUIManager::ShowCoreTilePanel(CoreTileEventHandler* eventHandler,
                                                     bool canUpgrade, const AllyBaseData*,
                                                     AllianceStatus) {
    // The panel gets this screen as an argument. The ally and its status are ignored here and
    // arrive with OnShowAllyEvent.
    auto& panel = InstantiateStagePanel<CoreTilePanelCtrl>(*this);
    CoreTilePanelCtrl* core = &panel;
    panel.UpgradeBtn->interactable(canUpgrade);
    panel.OnAllyBtnClicked.Add([eventHandler] { eventHandler->ShowAlly(); });
    // The ally button takes a round trip: the press calls ShowAlly on the handler, the handler
    // raises this event, and the core panel opens the ally panel. The subscription is stored in
    // the panel itself, so it ends with the panel that core points to.
    panel.handlerAsks.push_back(eventHandler->OnShowAllyEvent.Subscribe(
        [core](CoreTileEventHandler* eh, const AllyBaseData* a, AllianceStatus status) {
            core->ShowAllyPanel(eh, a, status);
        }));
    // Without an affordable or open upgrade the button is not interactable, and neither its press
    // nor the handler's answer is wired.
    if (canUpgrade) {
        panel.OnUpgradeBtnClicked.Add([eventHandler] { eventHandler->SelectUpgradeTile(); });
        panel.handlerAsks.push_back(eventHandler->OnSelectUpgradeTileEvent.Subscribe(
            [core](CoreTileEventHandler* eh, const std::vector<ElectoralTile*>& tiles,
                   const std::vector<std::vector<LevelUpgradeInfo>>& infos) {
                core->ShowUpgradePanel(eh, tiles, infos);
            }));
    }
    panel.OnCancelBtnClickedEvent.Add([eventHandler] { eventHandler->EndEventAfterDelay(); });
    return panel;
}

AllyPanelCtrl& StageUIManager::ShowAllyPanel(CoreTileEventHandler* eventHandler,
                                             const AllyBaseData* ally, AllianceStatus status) {
    if (allyCamera != nullptr) {
        const Vector3 offset =
            eventHandler->allyObj ? eventHandler->allyObj->localPosition : Vector3{};
        // The target is set before the view is switched on, so the ally view does not start on an
        // earlier tile.
        allyCamera->SetTarget(eventHandler->tile, offset);
        allyCamera->ShowAlly(true);
    }
    auto& panel = InstantiateStagePanel<AllyPanelCtrl>(eventHandler->Stage(),
                                                       stageSession_.WhoseTurn() == 1 ? 1 : 0);
    // May be null, when no ally camera has been set.
    panel.camera = allyCamera;
    panel.ChangeContext(ally);
    panel.Show(status);
    panel.OnFormBtnCickedEvent.Add([eventHandler](const AllyBaseData* a, AllianceStatus s) {
        eventHandler->FormAlliance(a, s);
    });
    return panel;
}

UpgradeTilePanelCtrl& StageUIManager::ShowUpgradeTilePanel(
    CoreTileEventHandler* eventHandler, const std::vector<ElectoralTile*>& tiles,
    const std::vector<std::vector<LevelUpgradeInfo>>&) {
    std::function<void()> cancel;
    // Declining ends the event only for a core without an ally; with an ally, cancel stays empty.
    if (!eventHandler->HasAlly()) cancel = [eventHandler] { eventHandler->EndEventAfterDelay(); };
    return OpenUpgradeTilePanel(
        tiles, [eventHandler](ElectoralTile* t, int level) { eventHandler->Upgrade(t, level); },
        std::move(cancel));
}

void StageUIManager::ShowSellCrystalPanel(ChamberOfCommerce_EventHandler* eventHandler, int num,
                                          int money) {
    auto& panel = InstantiateStagePanel<SellCrystalPanelCtrl>();
    panel.ChangeMessage(num, money);
    // The sale is a step before the normal core visit, so confirming goes on to
    // BaseCoreTileWorkflow and does not end the event.
    panel.OnConfirmBtnClickedEvent.Add([eventHandler] { eventHandler->BaseCoreTileWorkflow(); });
}

void StageUIManager::ShowMonsterRecordPanel(Guild_EventHandler* eventHandler,
                                            PlayerSessionData::MonsterRecord record, int pop) {
    auto& panel = InstantiateStagePanel<MonsterRecordPanelCtrl>();
    panel.ChangeMessage(record, pop);
    // As with the crystal sale, the record comes first and the normal core visit follows.
    panel.OnConfirmBtnClickedEvent.Add([eventHandler] { eventHandler->BaseCoreTileWorkflow(); });
}

// Destiny squares.

void StageUIManager::ShowDestinyMessage(DestinyTileEventHandler* eventHandler,
                                        const DestinyBaseEvent& destiny_event) {
    auto& panel = InstantiateStagePanel<DestinyPanelCtrl>();
    panel.ShowMessage(destiny_event);
    // Both answers go to ResultDetermine, so declining a destiny event also passes through the
    // handler's decision.
    panel.OnConfirm_Or_Cancel_BtnClickedEvent.Add(
        [eventHandler](bool accepted) { eventHandler->ResultDetermine(accepted); });
}

void StageUIManager::ShowDestinyResult(DestinyTileEventHandler* eventHandler,
                                       const std::string& eventTitle, const DestinyResult& result) {
    auto& panel = InstantiateStagePanel<DestinyPanelCtrl>();
    const StageManager* sm = StageManager::self();
    const StageData* stage = sm ? sm->StageData() : nullptr;
    // Without a stage the number passed is -1.
    panel.ShowResult(stage ? stage->Stage_num() : -1, eventTitle, result);
    // The two ways on are alternatives: the ad's callback runs DoPostAdResult, while confirming
    // runs DoResult.
    panel.SetupAdsListener({[eventHandler] { eventHandler->DoPostAdResult(); }});
    panel.OnConfirmBtnClickedEvent.Add([eventHandler] { eventHandler->DoResult(); });
}

// Dragon-valley squares.

void StageUIManager::ShowDragonValleyPanel(DragonValleyEventHandler* eventHandler,
                                           DVStatus status) {
    // CRYSTAL and NOTHING both take this branch; the handler is expected to ask when there is
    // something to meet.
    if (status != DVStatus::MONSTER) {
        auto& panel = InstantiateStagePanel<GetCrystalPanelCtrl>();
        panel.OnConfirmBtnClickedEvent.Add([eventHandler] { eventHandler->GetCrystal(); });
        return;
    }
    auto& panel = InstantiateStagePanel<MonsterCrusadePanelCtrl>();
    MonsterCrusadePanelCtrl* crusade = &panel;
    // The roll goes to the handler, which decides the fight and answers through
    // OnMonsterCrusadeEvent; the panel then shows the result, and its confirm button ends the
    // event.
    panel.OnDiceBtnClickedEvent.Add([eventHandler](int num) { eventHandler->MonsterCrusade(num); });
    eventHandler->OnMonsterCrusadeEvent.Add(
        [crusade](bool success) { crusade->ShowResult(success); });
    panel.OnConfirmBtnClickedEvent.Add([eventHandler] { eventHandler->EndEventAfterDelay(); });
}

// Supervisor squares.

void StageUIManager::ShowSupervisorPanel(SupervisorEventHandler* eventHandler,
                                         Supervisor::Feature feature) {
    using Feature = Supervisor::Feature;
    auto& panel = InstantiateStagePanel<SupervisorPanelCtrl>();
    panel.ChangeStyle(feature);
    // One panel class serves every step of the supervisor's event; the step decides which buttons
    // are wired and where they lead.
    switch (feature) {
        case Feature::Detention:
        case Feature::DetainedTurn:
            panel.OnConfirmBtnClickedEvent.Add(
                [eventHandler] { eventHandler->EndEventAfterDelay(); });
            break;
        // The roll is the way on from this step, so no confirm callback is added. Both the index
        // and the number rolled are passed to the handler.
        case Feature::ChanceDetermine:
            panel.OnDiceBtnClickedEvent.Add(
                [eventHandler](int idx, int num) { eventHandler->OnDiceRolled(idx, num); });
            break;
        case Feature::ReducePunishment:
            panel.SetPunishment(eventHandler->Punishment().money,
                                eventHandler->Punishment().popularity);
            // After a reduction the panel shows the new figures and then shares the confirm button
            // of Release.
            [[fallthrough]];
        case Feature::Release:
            panel.OnConfirmBtnClickedEvent.Add([eventHandler] { eventHandler->Release(); });
            break;
        case Feature::Punishment:
            panel.SetPunishment(eventHandler->Punishment().money,
                                eventHandler->Punishment().popularity);
            panel.OnConfirmBtnClickedEvent.Add([eventHandler] {
                // The punishment is applied before the release, which closes the step. The ad
                // listener offers the other path, ReducePunishment.
                eventHandler->GetPunishment();
                eventHandler->Release();
            });
            panel.SetupAdsListener({[eventHandler] { eventHandler->ReducePunishment(); }});
            break;
    }
}

// Panels.

// Abilities.

ShowAbilityCardPanelCtrl& StageUIManager::Show_ShowAbilityCardPanel(
    AbilityPanelCtrl* abilityPanelCtrl, const AbilityDefinition& definition, int level, int maxCD,
    int remainingCD, bool isUsing) {
    // Wraps the ability panel's own action and leaves the rest to the overload below. The pointer
    // is used when the button is pressed, so the ability panel must still exist then.
    return Show_ShowAbilityCardPanel([abilityPanelCtrl] { abilityPanelCtrl->UseAbility(); },
                                     definition, level, maxCD, remainingCD, isUsing);
}

ShowAbilityCardPanelCtrl& StageUIManager::Show_ShowAbilityCardPanel(
    std::function<void()> confirm, const AbilityDefinition& definition, int level, int maxCD,
    int remainingCD, bool isUsing) {
    auto& panel = InstantiateStagePanel<ShowAbilityCardPanelCtrl>();
    panel.ChangeAppearance(definition, level, maxCD, remainingCD, isUsing);
    panel.OnConfirmBtnClickedEvent.Add(std::move(confirm));
    return panel;
}

// The banner's frame callback is not cancelled here; on its next run it finds the banner gone and
// cancels itself.
void StageUIManager::DropTurnBanner() {
    if (ui::Node* banner = banner_.get()) banner->Destroy();
}

// Gives a panel its scheduler, its templates and this screen's root as its parent.
BaseStagePanel::Host StageUIManager::PanelHost() {
    return BaseStagePanel::Host{game_.scheduler(), game_.templates(), &root()};
}

// Takes ownership of a new panel, places it in the board's room and arranges for its removal.
void StageUIManager::Adopt(std::unique_ptr<BaseStagePanel> panel) {
    // The banner goes first, so it does not play on behind or across a panel the player has to
    // read.
    DropTurnBanner();
    ui::Node& root = panel->root();
    root.SetPosition(StageLayout::PanelPosition(root.size()));
    panel->OnDestroyed.Add([this] {
        // A nonzero reap_ means a reap is already due, so three panels destroyed in one frame
        // cause one pass. Waiting a frame matters because the panel may still be inside its own
        // button's callback.
        if (reap_ == 0) reap_ = handles_.NextFrame([this] { ReapPanels(); });
    });
    panels_.push_back(std::move(panel));
}

void StageUIManager::ReapPanels() {
    // Cleared before the pass, so a panel destroyed from now on can schedule the next one.
    reap_ = 0;
    std::erase_if(panels_, [this](const std::unique_ptr<BaseStagePanel>& panel) {
        if (!panel->Destroyed()) return false;
        // Cleared before erase_if frees the panel, so currentPanel is not left pointing at freed
        // memory.
        if (currentPanel == panel.get()) currentPanel = nullptr;
        return true;
    });
}

// Leaves out panels that are destroyed but not yet reaped: with three in panels_ and one of them
// destroyed, the answer is 2.
std::size_t StageUIManager::LivePanels() const {
    return static_cast<std::size_t>(std::count_if(
        panels_.begin(), panels_.end(), [](const auto& panel) { return !panel->Destroyed(); }));
}

// The opening dialogue.

bool StageUIManager::PlayOpeningDialogue(const std::string& filepath, std::function<void()> onEnd) {
    openingDialogue = std::make_unique<OpeningDialogueManager>(game_.scheduler(), game_.resources(),
                                                               game_.templates(), &root());
    openingDialogue->UseTextSpeed(game_.playerSettings().Get().text_speed);
    // When the story cannot be read the dialogue is dropped and the result is false. Since onEnd
    // is not called in that case, the caller has to carry on by itself.
    if (!openingDialogue->ReadStoryFile(filepath)) {
        openingDialogue.reset();
        return false;
    }
    // Added before the animation starts, so an early end is not missed.
    openingDialogue->OnDialogueEndedEvent.Add(std::move(onEnd));
    openingDialogue->PlayStartStageAnimation();
    // Raised last, when listeners receive a dialogue that is loaded and already started.
    OnOpeningDialogueEvent.Invoke(*openingDialogue);
    return true;
}

}  // namespace vb
