/*
 * Listens to a stage's turn starts and to both candidates' changes of figures, and collects a line
 * of text for each broken rule instead of stopping the game. Turn order and countdown are judged
 * against the previous turn, which OnTurnStart remembers; the figures and squares are judged on
 * their own against fixed limits. Squares are checked only at turn starts and by CheckNow.
 */
#include "game/harness/SessionInvariants.h"

#include <fmt/format.h>

#include "game/app/StageScene.h"
#include "game/board/ElectoralTile.h"

namespace vb {

SessionInvariants::SessionInvariants(StageScene& scene) : scene_(scene) {
    subscriptions_.push_back(
        scene.stageManager().OnPlayersTurnEvent.Subscribe([this](int who) { OnTurnStart(who); }));
    for (int i = 0; i < 2; ++i) {
        PlayerSessionDataManager& pm = scene.player(i);
        // A change of one candidate's figures checks both, so a single handler serves all six
        // events.
        for (Event<>* changed :
             {&pm.OnMoneyChangedEvent, &pm.OnPopularityChangedEvent, &pm.OnSetCrystalNum}) {
            subscriptions_.push_back(changed->Subscribe([this] { CheckPlayers(); }));
        }
    }
}

void SessionInvariants::CheckNow() {
    CheckPlayers();
    CheckSquares();
}

void SessionInvariants::OnTurnStart(int who) {
    const int countdown = scene_.stageSession().Data()._current_countdown;
    if (countdown < 0) Report(fmt::format("countdown {} below 0", countdown));
    // last_who_ is -1 until the first turn has been seen, which therefore has nothing to be
    // compared with.
    if (last_who_ >= 0) {
        if (who != 1 - last_who_) Report(fmt::format("candidate {} plays twice in a row", who));
        // A day ends with candidate 1's turn: after its turn at countdown 10 the next must show 9,
        // while after candidate 0's turn at 10 it must still show 10.
        const int expected = last_who_ == 1 ? last_countdown_ - 1 : last_countdown_;
        if (countdown != expected)
            Report(fmt::format("countdown went from {} to {} at candidate {}'s turn",
                               last_countdown_, countdown, who));
    }
    // Stored even after a fault, so the next turn is compared with what really happened and one
    // slip is not reported again and again.
    last_who_ = who;
    last_countdown_ = countdown;
    CheckNow();
}

void SessionInvariants::CheckPlayers() {
    using Limits = PlayerSessionData;
    for (int i = 0; i < 2; ++i) {
        const PlayerSessionDataManager& pm = scene_.player(i);
        if (pm.Money() < -Limits::kMaxMoney || pm.Money() > Limits::kMaxMoney)
            Report(fmt::format("candidate {} has money {}", i, pm.Money()));
        const int pop = pm.Total_Popularity();
        if (pop < -Limits::kMaxPopularity || pop > Limits::kMaxPopularity)
            Report(fmt::format("candidate {} has popularity {}", i, pop));
        if (pm.CrystalNum() < 0 || pm.CrystalNum() > Limits::kMaxCrystals)
            Report(fmt::format("candidate {} has {} crystals", i, pm.CrystalNum()));
    }
}

void SessionInvariants::CheckSquares() {
    for (const ElectoralTile* tile : scene_.board().ElectoralTiles()) {
        if (tile->GetOwner() < -1 || tile->GetOwner() > 1)
            Report(fmt::format("square {} has owner {}", tile->name(), tile->GetOwner()));
        if (tile->GetLevel() < 0 || tile->GetLevel() > ElectoralTile::kMaxLevel)
            Report(fmt::format("square {} has level {}", tile->name(), tile->GetLevel()));
    }
}

// Keeps the first 20 lines and drops later ones; Ok() stays false either way.
void SessionInvariants::Report(std::string text) {
    // One line per fault is enough to find it; a broken limit would repeat every change.
    if (violations_.size() < 20) violations_.push_back(std::move(text));
}

}  // namespace vb
