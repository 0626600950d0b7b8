/*
 * Turns the change events of the two status boxes into flying labels, coins and a sound. OnEnable
 * subscribes to both boxes, and their events arrive in Changed, which sets the box's counting
 * times, takes a start point from Origin and launches the label. Money changes go on to the sound
 * and to the payment match, which pairs a loss with a gain that follows it. Stacking, sound and
 * match compare scheduler times for exact equality, so they group changes raised at one and the
 * same scheduler time.
 */
#include "game/ui/ChangeFeedback.h"

#include "game/audio/SFXPlayer.h"
#include "game/stage/BoardObject.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "game/ui/MoneyPopLabelCtrl.h"
#include "game/ui/PlayerStatusCtrl.h"
#include "game/ui/StageUIManager.h"

namespace vb {

ChangeFeedback::ChangeFeedback(FloatLayer& floats, Scheduler& scheduler, SFXPlayer& sfx,
                               const StageUIManager& stageUI,
                               std::array<PlayerStatusCtrl*, 2> boxes,
                               std::array<const BoardObject*, 2> pieces)
    : floats_(floats),
      scheduler_(scheduler),
      sfx_(sfx),
      stageUI_(stageUI),
      boxes_(boxes),
      pieces_(pieces) {}

void ChangeFeedback::OnEnable(StageManager& sm) {
    sm_ = &sm;
    for (int i = 0; i < 2; ++i) {
        PlayerStatusCtrl& box = *boxes_[static_cast<std::size_t>(i)];
        changes_[static_cast<std::size_t>(2 * i)] =
            box.OnMoneyChanged.Subscribe([this, i](int delta) { Changed(i, true, delta); });
        changes_[static_cast<std::size_t>(2 * i + 1)] =
            box.OnPopularityChanged.Subscribe([this, i](int delta) { Changed(i, false, delta); });
    }
}

void ChangeFeedback::OnDisable() {
    for (Subscription& s : changes_)
        s.Reset();
    sm_ = nullptr;
}

double ChangeFeedback::Pace() const {
    return stageUI_.Skip() ? kSkipPace : 1;
}

Vector2 ChangeFeedback::Centre(const ui::Node& node) {
    return node.WorldTransform().Apply({0, 0});
}

Vector2 ChangeFeedback::Origin(int who) {
    const double now = scheduler_.Now();
    if (now != stackedAt_) {
        stackedAt_ = now;
        stacked_ = {};
    }
    const PlayerSessionDataManager* current = sm_ ? sm_->GetCurrentPlayerData() : nullptr;
    // With no session data the piece at index 0 stands in, and a null piece falls back to the
    // board's origin.
    const BoardObject* piece = pieces_[current && current->Player_idx() == 1 ? 1 : 0];
    const Vector2 at = boardToCanvas(piece ? piece->localPosition : Vector3{});
    // The user's box is on the left, the opponent's on the right.
    const float side =
        Centre(boxes_[static_cast<std::size_t>(who)]->MoneyTextPlate).x < at.x ? -kAside : kAside;
    // Calling Origin uses up a place in the stack, so call it once per label: the first starts 90
    // above the piece, the second 154, the third 218.
    const int below = stacked_[static_cast<std::size_t>(who)]++;
    return {at.x + side, at.y + kOverPiece + kStackGap * static_cast<float>(below)};
}

void ChangeFeedback::Changed(int who, bool money, int delta) {
    PlayerStatusCtrl& box = *boxes_[static_cast<std::size_t>(who)];
    const double pace = Pace();
    // The figure counts once the amount has flown into it.
    box.countDelay = kFlightSeconds * pace;
    box.countSeconds = kCountSeconds * pace;
    FloatLayer::Flight flight;
    flight.text = MoneyPopLabelCtrl::ChangeText(delta, money);
    flight.color = delta < 0 ? kLoss : kGain;
    flight.from = Origin(who);
    flight.to = Centre(money ? box.MoneyTextPlate : box.PopTextPlate);
    flight.seconds = kFlightSeconds * pace;
    floats_.Launch(std::move(flight));
    if (!money) return;

    const double now = scheduler_.Now();
    // A payment changes money twice at one time but clinks once.
    if (now != clinkAt_) {
        clinkAt_ = now;
        sfx_.PlayEffect(kCoinSound);
    }
    if (delta < 0) {
        // The loss has to arrive before the gain: -180 for candidate 0 stores {0, 180, now}, and
        // +180 for candidate 1 at the same time then sends coins from 0 to 1. Clearing loss_
        // afterwards keeps a second equal gain from counting as another payment.
        loss_ = {who, -delta, now};
    } else if (loss_.at == now && loss_.who != who && loss_.amount == delta) {
        SendCoins(loss_.who, who, pace);
        loss_ = {};
        ++payments_;
    }
}

void ChangeFeedback::SendCoins(int from, int to, double pace) {
    const Vector2 a = Centre(boxes_[static_cast<std::size_t>(from)]->MoneyTextPlate);
    const Vector2 b = Centre(boxes_[static_cast<std::size_t>(to)]->MoneyTextPlate);
    for (int i = 0; i < kCoins; ++i) {
        FloatLayer::Flight coin;
        coin.sprite = kCoinSprite;
        coin.size = {48, 48};
        coin.from = a;
        coin.to = b;
        coin.rise = 70;
        coin.seconds = kCoinSeconds * pace;
        // Staggers the coins: the fifth gets a delay of 0.08 * 4 = 0.32 s, or 0.128 s at the skip
        // pace.
        coin.delay = kCoinGap * i * pace;
        floats_.Launch(std::move(coin));
    }
}

}  // namespace vb
