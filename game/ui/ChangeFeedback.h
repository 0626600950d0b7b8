#pragma once

#include <array>
#include <functional>

#include "game/ui/FloatLayer.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vector3.h"

namespace vb {

class BoardObject;
class PlayerStatusCtrl;
class SFXPlayer;
class StageManager;
class StageUIManager;

// Makes every change of a candidate's money and popularity seen where it happens: the
// amount ("−$180K", "＋108", red for a loss and green for a gain) pops up over the piece on
// turn and flies into the candidate's status box, whose figure then counts to its new value.
// Money paid from one candidate to the other (a toll, a grab) also sends a few coins from the
// payer's box to the payee's, with the clink of coins. The opponent's skipped turn shows the
// same, quicker.
class ChangeFeedback {
  public:
    static constexpr double kFlightSeconds = 0.9;
    static constexpr double kCountSeconds = 0.45;
    // The share of those times a skipped turn takes.
    static constexpr double kSkipPace = 0.4;
    static constexpr int kCoins = 5;
    static constexpr double kCoinGap = 0.08;
    static constexpr double kCoinSeconds = 0.7;
    static constexpr const char* kCoinSound = "Coins";
    static constexpr const char* kCoinSprite = "Sprites/UI/IconMoney";
    // Over the piece, where the amounts start: each candidate's a little towards its own box,
    // one above the other when several come at once.
    static constexpr float kOverPiece = 90;
    static constexpr float kAside = 80;
    static constexpr float kStackGap = 64;
    static constexpr ui::Color kGain{0.55f, 0.93f, 0.55f, 1};
    static constexpr ui::Color kLoss{1.0f, 0.55f, 0.50f, 1};

    ChangeFeedback(FloatLayer& floats, Scheduler& scheduler, SFXPlayer& sfx,
                   const StageUIManager& stageUI, std::array<PlayerStatusCtrl*, 2> boxes,
                   std::array<const BoardObject*, 2> pieces);
    ChangeFeedback(const ChangeFeedback&) = delete;
    ChangeFeedback& operator=(const ChangeFeedback&) = delete;

    // Follows the session from its load on; OnDisable stops.
    void OnEnable(StageManager& sm);
    void OnDisable();

    // Where a point of the board is drawn on the canvas: the window tells; without a window,
    // the middle of the board's room.
    std::function<Vector2(Vector3)> boardToCanvas = RoomMiddle;
    static Vector2 RoomMiddle(Vector3) { return {-135, -115}; }
    // The payments between the candidates shown so far.
    int Payments() const { return payments_; }
    // The share of the usual times the changes take now (shorter while a turn is skipped).
    double Pace() const;

  private:
    void Changed(int who, bool money, int delta);
    void SendCoins(int from, int to, double pace);
    // Over the piece of the candidate on turn, on who's side, above who's amounts already
    // started at this moment.
    Vector2 Origin(int who);
    static Vector2 Centre(const ui::Node& node);

    FloatLayer& floats_;
    Scheduler& scheduler_;
    SFXPlayer& sfx_;
    const StageUIManager& stageUI_;
    std::array<PlayerStatusCtrl*, 2> boxes_;
    std::array<const BoardObject*, 2> pieces_;
    StageManager* sm_ = nullptr;
    // The last money lost, by whom and when: a gain of the same amount by the other candidate
    // at the same moment is a payment between them.
    struct Loss {
        int who = -1;
        int amount = 0;
        double at = -1;
    } loss_;
    // Each candidate's amounts started at this moment, and the last coin sound's moment.
    std::array<int, 2> stacked_{};
    double stackedAt_ = -1;
    double clinkAt_ = -1;
    int payments_ = 0;
    std::array<Subscription, 4> changes_;
};

}  // namespace vb
