/*
 * Checks that the figures on a square's card are the ones the panels ask for once a candidate
 * stops there. The comparing tests prepare the square in the callback of StartAt, read the card,
 * then roll one step and take the same figures from the panels that open. The card must be read
 * before the roll, because it tells how the square stands at that moment. Most prices are
 * therefore compared between card and panel and not with fixed numbers. The last test opens the
 * card of each tile on the board.
 */
#include <gtest/gtest.h>

#include "game/events/SquareNames.h"
#include "game/events/electoral/OccupyTileEvent.h"
#include "game/ui/SquareCardCtrl.h"
#include "game/ui/panels/OccupyPanelCtrl.h"
#include "game/ui/panels/TrespassPanelCtrl.h"
#include "game/ui/panels/UpgradeTilePanelCtrl.h"
#include "tests/game/events/electoral/TileEventScenario.h"

namespace vb::test {
namespace {

// From the siyi core, come from the headquarters, one step stops here.
constexpr const char* kSquare = "E_SIYI_VILLAGE_0";

// Multipliers whose products round and truncate differently, on both sides.
struct SquareCardTest : TileEventScenario {
    // The two sides get different kinds of values: the user those of a buyer and visitor, the
    // opponent those of an owner. A figure worked out with the wrong side's values then differs
    // from the panel's.
    void Tune() {
        const Region r = Square(kSquare).GetRegion();
        User().ModifyRegion_OccupyDiscount(r, 0.85f);
        User().ModifyRegion_TrespassParams(r, 0.9f, 0.7f);
        User().ModifyRegion_GrabParams(r, 0.8f, 1.3f);
        User().ModifyRegion_UpgradeDiscount(r, 0.9f);
        Opponent().ModifyRegion_OwnerParams(r, 1.3f, 1.1f);
        Opponent().ModifyRegion_LoyaltyParams(r, 1.2f, 0.9f);
    }
    // The card's lines for the square as it stands before the roll.
    std::vector<std::string> Card() {
        SquareCardCtrl* card = UI().ShowSquareCard(Square(kSquare));
        EXPECT_NE(card, nullptr);
        std::vector<std::string> lines;
        // Hidden rows are left out, so an index into the result is not a row number once a row
        // before it is hidden.
        for (const ui::Text* row : card->Rows)
            if (row->node().activeSelf()) lines.push_back(row->text);
        card->Close();
        Run(0.1);
        return lines;
    }
    // "−$85K" as the card writes the amount, "$85K".
    static std::string Amount(const ui::Node& panel, const std::string& path) {
        const std::string shown = ui::TextOf(panel, path);
        // The sign U+2212 takes three bytes in UTF-8, so the cut goes by the string's size and not
        // by one character. Pass only texts that begin with it, since the first three bytes are
        // dropped whatever they are.
        return shown.substr(std::string("\u2212").size());
    }
    // A part matches anywhere in a line, so callers may leave out the line's beginning or end.
    static bool Has(const std::vector<std::string>& lines, const std::string& part) {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::string Name(int idx) { return SquareNames::Candidate(idx, Stage()); }
};

TEST_F(SquareCardTest, AFreeSquaresOccupyPriceIsThePanels) {
    StartAt("Core_SIYI_VILLAGE", "HQ", [&] { Tune(); });
    const std::vector<std::string> card = Card();
    EXPECT_TRUE(Has(card, "擁有者：沒有人"));
    Roll(1);
    OccupyPanelCtrl* panel = WaitForPanel<OccupyPanelCtrl>();
    ASSERT_NE(panel, nullptr);
    const std::string price = Amount(panel->root(), "MoneyText/Num");
    // The square's value is 100. Without this check, card and panel could agree on $100K with the
    // discount applied to neither.
    EXPECT_NE(price, "$100K");  // the discount shows
    EXPECT_TRUE(Has(card, Name(0) + " 佔領：" + price + "，支持度 " +
                              ui::TextOf(panel->root(), "PopularityText/Num")))
        << card[2];
}

TEST_F(SquareCardTest, TheTollAndTheGrabOfTheRivalsSquareAreThePanels) {
    StartAt("Core_SIYI_VILLAGE", "HQ", [&] {
        Tune();
        // Occupying with 0, 0 costs the new owner nothing, so the opponent's money stays as it
        // was.
        OccupyTileEvent::Occupy(Opponent(), Square(kSquare), 0, 0);
        Square(kSquare).AddLevel(2);
    });
    const std::vector<std::string> card = Card();
    EXPECT_TRUE(Has(card, "擁有者：" + Name(1)));
    EXPECT_TRUE(Has(card, "等級：2／4"));
    EXPECT_TRUE(Has(card, "鐵票倉：不是"));
    Roll(1);
    TrespassPanelCtrl* toll = WaitForPanel<TrespassPanelCtrl>();
    ASSERT_NE(toll, nullptr);
    EXPECT_TRUE(Has(card, "過路費：" + Name(0) + " 停下付 " +
                              Amount(toll->root(), "MoneyText/Num") + "，支持度 " +
                              Amount(toll->root(), "PopularityText/Num")));
    // The grab is offered after the toll is confirmed. Its price is still compared with the card
    // read before the toll was paid.
    ASSERT_TRUE(Press(toll->root(), "ConfirmBtn"));
    OccupyPanelCtrl* grab = WaitForPanel<OccupyPanelCtrl>();
    ASSERT_NE(grab, nullptr);
    EXPECT_TRUE(Has(card, Name(0) + " 拔樁：" + Amount(grab->root(), "MoneyText/Num") +
                              "，支持度 " + ui::TextOf(grab->root(), "PopularityText/Num")));
}

TEST_F(SquareCardTest, TheUpgradesOfAnOwnSquareAreThePanelsAndTheVisitorsTollIsTheRivals) {
    StartAt("Core_SIYI_VILLAGE", "HQ", [&] {
        Tune();
        OccupyTileEvent::Occupy(User(), Square(kSquare), 0, 0);
        Square(kSquare).AddLevel(1);
    });
    const std::vector<std::string> card = Card();
    // The opponent would pay on the user's square, at its own multipliers.
    EXPECT_TRUE(Has(card, "過路費：" + Name(1) + " 停下付 $60K，支持度 30"));
    Roll(1);
    UpgradeTilePanelCtrl* panel = WaitForPanel<UpgradeTilePanelCtrl>();
    ASSERT_NE(panel, nullptr);
    // The square is at level 1 already, so the card offers levels 2 to 4.
    EXPECT_FALSE(Has(card, "升到 1 級"));
    for (int level = 2; level <= 4; ++level) {
        // The buttons count from the first level above 1: LevelBtn1 holds the price of level 2 and
        // LevelBtn3 that of level 4.
        const std::string price =
            ui::TextOf(panel->root(), "LevelBtn" + std::to_string(level - 1) + "/Price");
        EXPECT_TRUE(Has(card, Name(0) + " 升到 " + std::to_string(level) + " 級：" + price))
            << level << " " << price;
    }
}

TEST_F(SquareCardTest, EveryKindHasACardAndAStrongholdCannotBeGrabbed) {
    StartAt("Core_SIYI_VILLAGE", "HQ", [&] {
        // One owner on all electoral squares of a region makes them a stronghold. A single square,
        // as in the toll test, does not.
        for (ElectoralTile* tile : scene->board().ElectoralTiles())
            if (tile->GetRegion() == Square(kSquare).GetRegion())
                OccupyTileEvent::Occupy(Opponent(), *tile, 0, 0);
    });
    const std::vector<std::string> card = Card();
    EXPECT_TRUE(Has(card, "鐵票倉不能拔樁"));
    EXPECT_TRUE(Has(card, "鐵票倉：是"));
    for (const auto& tile : scene->board().Tiles()) {
        SquareCardCtrl* shown = UI().ShowSquareCard(*tile);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->Title.text.empty()) << tile->name();
        EXPECT_TRUE(shown->Rows[0]->node().activeSelf()) << tile->name();
        // A tap anywhere closes it.
        EXPECT_TRUE(game->ui().Click({700, -450}));
        // The card counts as closed right after the tap, but time has to run before the manager is
        // asked for it, and the next tile starts with no card open.
        EXPECT_TRUE(shown->Closed());
        Run(0.1);
        EXPECT_EQ(UI().SquareCard(), nullptr);
    }
}

}  // namespace
}  // namespace vb::test
