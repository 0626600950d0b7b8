/*
 * Checks how a change to a candidate's money or popularity is shown: signed amounts fly from the
 * piece on turn to the status boxes, and the figures there count to the new values once the
 * amounts land. Each test changes a player through Cost_or_Earn, reads the flights as children of
 * the floats root, and then runs the clock past flight and count. Matching loss and gain between
 * the two players count as a payment, which adds coins and a sound. The cases also cover drawing
 * order and the quicker pace of a skipped turn.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ui/ChangeFeedback.h"
#include "game/ui/PlayerStatusCtrl.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeRef.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/StageUIFixture.h"

namespace vb::test {
namespace {

// Replaces the board projection with a plain scaling so that flight positions can be worked out by
// hand, and counts the coin sounds as they are played.
struct ChangeFeedbackTest : StageUIFixture {
    ChangeFeedbackTest() {
        // Board x and z straight onto the canvas, a hundred points a unit.
        scene->changeFeedback().boardToCanvas = [](Vector3 p) {
            // Height is dropped: a piece at x 3, z -2 lands at (300, -200) whatever its y.
            return Vector2{p.x * 100, p.z * 100};
        };
        sounds = game->sfx().OnPlayEffect.Subscribe([this](const std::string& name) {
            if (name == ChangeFeedback::kCoinSound) ++clinks;
        });
        EXPECT_TRUE(scene->Start());
        Run(0.1);
    }
    PlayerStatusCtrl& Box(int idx) { return scene->status(idx); }
    // The flights in the air: labels' texts, and the count of pictures.
    std::vector<std::string> Labels() const {
        std::vector<std::string> texts;
        // Only amounts have a child named "Text"; coins are passed over, so the result keeps the
        // amounts in the order they were launched.
        for (const auto& child : scene->floats().root().children())
            if (const ui::Node* text = child->Find("Text"))
                texts.push_back(text->Get<ui::Text>()->text);
        return texts;
    }
    int Coins() const {
        int coins = 0;
        // The comparison adds 1 for a coin and 0 for an amount. It relies on every flight carrying
        // an Image on its own node.
        for (const auto& child : scene->floats().root().children())
            coins += child->Get<ui::Image>()->sprite == ChangeFeedback::kCoinSprite;
        return coins;
    }
    Vector2 Centre(const ui::Node& node) const { return node.WorldTransform().Apply({0, 0}); }

    Subscription sounds;
    int clinks = 0;
};

TEST_F(ChangeFeedbackTest, ATollFliesBothAmountsIntoTheirBoxesWithCoinsFromPayerToOwner) {
    PlayerSessionDataManager& user = scene->player(0);
    PlayerSessionDataManager& opponent = scene->player(1);
    // Both halves of the toll come before any time passes, so they can be matched as one payment
    // of 300 and 20.
    user.Cost_or_Earn(-300, -20);
    opponent.Cost_or_Earn(300, 20);
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{"\u2212$300K", "\u221220", "\uFF0B$300K", "\uFF0B20"}));
    EXPECT_EQ(Coins(), ChangeFeedback::kCoins);
    EXPECT_EQ(clinks, 1);
    // The order follows the labels above: 0 and 1 are the payer's money and popularity, 2 and 3
    // the owner's.
    const auto& flights = scene->floats().root().children();
    EXPECT_EQ(flights[0]->Find("Text")->Get<ui::Text>()->color, ChangeFeedback::kLoss);
    EXPECT_EQ(flights[2]->Find("Text")->Get<ui::Text>()->color, ChangeFeedback::kGain);

    // They start over the piece on turn, each candidate's on the side of its box, one above
    // the other.
    Run(0.05);
    // Uses the same hundred points a unit as the projection set up by the fixture.
    const float piece = scene->piece(0).localPosition.x * 100;
    EXPECT_FLOAT_EQ(flights[0]->position().x, piece - ChangeFeedback::kAside);
    EXPECT_FLOAT_EQ(flights[2]->position().x, piece + ChangeFeedback::kAside);
    EXPECT_GT(flights[1]->position().y, flights[0]->position().y);
    EXPECT_FLOAT_EQ(flights[2]->position().y, flights[0]->position().y);
    // The figures wait for the amounts, then count to the new values.
    EXPECT_EQ(Box(0).Money.text, "3M");
    // Halfway through the count the text must be neither the old nor the new figure. The next run
    // adds a whole count time, which is more than the half still left.
    Run(ChangeFeedback::kFlightSeconds + ChangeFeedback::kCountSeconds / 2);
    EXPECT_NE(Box(0).Money.text, "3M");
    EXPECT_NE(Box(0).Money.text, "2.7M");
    Run(ChangeFeedback::kCountSeconds);
    // 3M is 3000K, so losing 300K shows 2.7M and gaining it shows 3.3M; popularity goes from 100
    // to 80 and 120.
    EXPECT_EQ(Box(0).Money.text, "2.7M");
    EXPECT_EQ(Box(0).Popularity.text, "80");
    EXPECT_EQ(Box(1).Money.text, "3.3M");
    EXPECT_EQ(Box(1).Popularity.text, "120");
    EXPECT_EQ(scene->floats().InFlight(), 0u);
}

TEST_F(ChangeFeedbackTest, AnAmountLandsOnItsPlateAndOnlyAPaymentSendsCoins) {
    PlayerSessionDataManager& user = scene->player(0);
    user.Cost_or_Earn(500, 0);
    // A loss and a gain of different amounts are no payment.
    scene->player(1).Cost_or_Earn(-200, 0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Labels().size(), 2u);
    // This reference does not keep the node alive, so it can show afterwards that the flight was
    // removed on landing.
    const ui::NodeRef label = scene->floats().root().children()[0]->Ref();
    // Looks 0.05 seconds before landing, when the label is close to the plate but not quite there,
    // hence the tolerance of 20 points. The run of 0.1 below passes the landing by as much.
    Run(ChangeFeedback::kFlightSeconds - 0.05);
    const Vector2 plate = Centre(Box(0).MoneyTextPlate);
    EXPECT_NEAR(label->position().x, plate.x, 20);
    EXPECT_NEAR(label->position().y, plate.y, 20);
    Run(0.1);
    EXPECT_TRUE(label.expired());
}

TEST_F(ChangeFeedbackTest, AmountsFlyOverTheStatusBoxesAndUnderWhatTheStageOpensOverThem) {
    UI().OnPlayersTurn(0);  // the banner stands where the stage panels open
    scene->player(0).Cost_or_Earn(500, 0);
    const ui::NodeRef label = scene->floats().root().children()[0]->Ref();
    // The drawing order has to be read while the label is still in the air.
    Run(0.2);
    ASSERT_FALSE(label.expired());
    const std::vector<ui::DrawItem> order = game->ui().DrawOrder();
    // Gives a node's index in the drawing order; a larger index is drawn later and so on top.
    const auto at = [&order](const ui::Node* node) {
        return std::find_if(order.begin(), order.end(),
                            [node](const ui::DrawItem& item) { return item.node == node; }) -
               order.begin();
    };
    ASSERT_NE(UI().TurnBanner(), nullptr);
    EXPECT_GT(at(label.get()), at(&Box(0).MoneyTextPlate));
    EXPECT_LT(at(label.get()), at(UI().TurnBanner()));
}

TEST_F(ChangeFeedbackTest, TheOpponentsSkippedTurnShowsItsChangesQuicker) {
    UI().SkipOpponentTurn(true);
    // The money part is zero and gets no label, so popularity flies alone.
    scene->player(1).Cost_or_Earn(0, 40);
    EXPECT_EQ(Labels(), std::vector<std::string>{"\uFF0B40"});
    const double pace = ChangeFeedback::kSkipPace;
    // The pace scales flight and count alike, and 0.05 seconds are added so that the last step is
    // over. Popularity then stands at 100 + 40 = 140.
    Run((ChangeFeedback::kFlightSeconds + ChangeFeedback::kCountSeconds) * pace + 0.05);
    EXPECT_EQ(scene->floats().InFlight(), 0u);
    EXPECT_EQ(Box(1).Popularity.text, "140");
}

}  // namespace
}  // namespace vb::test
