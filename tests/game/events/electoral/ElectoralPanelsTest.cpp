/*
 * Checks what the vote-bank panels and the label on the board show, and what they report when
 * pressed. The tests stand in for the game around them: they hand a panel its square, prices or
 * camera, press its buttons and compare what the listeners received. Panels do not charge or
 * upgrade anything here, they just pass the choice on. The label differs in that it follows its
 * square by itself from being enabled until it is disabled.
 */
#include <gtest/gtest.h>

#include "tests/game/events/SkipStylePanels.h"

#include "game/events/electoral/ElectoralTileUICtrl.h"
#include "game/events/electoral/OccupyTileEvent.h"
#include "game/events/electoral/UpgradeViewCamera.h"
#include "game/ui/panels/OccupyPanelCtrl.h"
#include "game/ui/panels/TrespassPanelCtrl.h"
#include "game/ui/panels/UpgradeTilePanelCtrl.h"
#include "platform/resources/Resources.h"
#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Templates.h"
#include "tests/game/events/electoral/ElectoralFixture.h"

namespace vb::test {
namespace {

// Notes each request as text in the order it arrives, so a test can compare the whole sequence and
// not just the final view.
struct Camera : UpgradeViewCamera {
    void SetTarget(const vb::Tile& tile) override { calls.push_back("target " + tile.name()); }
    void TargetAtPlayer(int who, double delay) override {
        // The delay is written in whole tenths, which spares the comparison the formatting of a
        // decimal: 0.5 reads "after 5/10".
        calls.push_back("player " + std::to_string(who) + " after " +
                        std::to_string(static_cast<int>(delay * 10)) + "/10");
    }
    void ShowUpgradeTile(bool show) override { calls.push_back(show ? "close-up" : "no close-up"); }
    std::vector<std::string> calls;
};

// The stage panels of the vote banks from the shipped templates, opened in the skip style
// (no clips) so a close destroys them at once.
struct ElectoralPanelsTest : ::testing::Test, ElectoralFixture, SkipStylePanels {
    // The scheduler comes from ElectoralFixture, which has to stay ahead of SkipStylePanels in the
    // list of bases to be built before it is passed on.
    ElectoralPanelsTest() : SkipStylePanels(scheduler) {}
};

TEST_F(ElectoralPanelsTest, OccupyAndGrabOffersShowThePriceAndTakeItOnce) {
    NewStage(200);
    // Both offers share one panel class and differ in the template, so they must behave alike.
    for (const char* name : {OccupyPanelCtrl::kOccupyTemplate, OccupyPanelCtrl::kGrabTemplate}) {
        SCOPED_TRACE(name);
        auto panel = Open<OccupyPanelCtrl>(name);
        EXPECT_EQ(OccupyPanelCtrl::self(), panel.get());
        // The panel passes this square on to its listeners, so it has to be set before the
        // confirmation.
        panel->tile = &Siyi(0);
        panel->ChangeMessage(200, 100);
        EXPECT_EQ(ui::TextOf(panel->root(), "MoneyText/Num"), "\u2212$200K");
        EXPECT_EQ(ui::TextOf(panel->root(), "PopularityText/Num"), "\uFF0B100");
        // Keeps every report, so a second one from the repeated confirmation would show as an
        // extra entry.
        std::vector<std::string> taken;
        panel->OnOccupyBtnClicked.Add([&](ElectoralTile* t, int money, int pop) {
            taken.push_back(t->name() + " " + std::to_string(money) + " " + std::to_string(pop));
        });
        int confirmed = 0;
        panel->OnConfirmBtnClickedEvent.Add([&] { ++confirmed; });
        // The opponent's presses pass no tap gate; the closing panel still acts once.
        EXPECT_TRUE(panel->ConfirmBtn->Submit());
        panel->ClickConfirmBtn();
        // The listener gets the plain amounts given to ChangeMessage, not the formatted texts.
        EXPECT_EQ(taken, (std::vector<std::string>{"E_SIYI_VILLAGE_0 200 100"}));
        EXPECT_EQ(confirmed, 1);
        EXPECT_TRUE(panel->Destroyed());
    }
}

TEST_F(ElectoralPanelsTest, TheTollShowsBothLossesAndHasNoCancel) {
    auto panel = Open<TrespassPanelCtrl>();
    panel->ChangeMessage(80, 40);
    EXPECT_EQ(ui::TextOf(panel->root(), "MoneyText/Num"), "\u2212$80K");
    EXPECT_EQ(ui::TextOf(panel->root(), "PopularityText/Num"), "\u221240");
    // The button is missing altogether, not hidden, so code that handles panels in general has to
    // allow for null here.
    EXPECT_EQ(panel->CancelBtn, nullptr);
}

// Base 300 at level 1 with an upgrade discount of 0.9 and 2000 money: level 2 costs 750
// (675), level 3 1500 (1350), level 4 2550 (2295, too dear).
TEST_F(ElectoralPanelsTest, UpgradeOptionsShowReachedDiscountedAndTooDearLevels) {
    NewStage(300);
    // Occupied at no cost, and the money is set afterwards, so the 2000 is exactly what the
    // options are measured against.
    OccupyTileEvent::Occupy(P(), Siyi(0), 0, 0);
    Siyi(0).AddLevel(1);
    P().ModifyRegion_UpgradeDiscount(Region::SIYI_VILLAGE, 0.9f);
    P().Money(2000);
    Camera camera;
    auto panel = Open<UpgradeTilePanelCtrl>();
    // Show already points the camera at the square, so the camera has to be in place before it.
    panel->camera = &camera;
    panel->Show({&Siyi(0)}, P());
    const ui::Node& root = panel->root();

    // With a single square there is nothing to page through.
    EXPECT_FALSE(ui::IsShown(root, "SelectTileArrow"));
    struct Expect {
        const char* price;
        const char* original;  // empty: hidden
        ui::Color color;
        bool pressable;
    };
    const Expect expected[] = {
        {"已升級", "", UpgradeTilePanelCtrl::kGrey, false},
        {"$675K", "$750K", UpgradeTilePanelCtrl::kBlack, true},
        {"$1.35M", "$1.5M", UpgradeTilePanelCtrl::kBlack, true},
        {"$2.295M", "$2.55M", UpgradeTilePanelCtrl::kGrey, false},
    };
    // Button i stands for level i + 1. The level already reached shows no price and cannot be
    // pressed. Level 4 still shows both its prices but is grey and locked, because 2295 exceeds
    // 2000; it is the discounted price that is compared, not the 2550.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::string btn = "LevelBtn" + std::to_string(i);
        EXPECT_EQ(ui::TextOf(root, btn + "/Price"), expected[i].price);
        EXPECT_EQ(panel->LevelBtnsDiscountMoneyText[i]->color, expected[i].color);
        EXPECT_EQ(ui::IsShown(root, btn + "/OriginalPrice"), *expected[i].original != '\0');
        if (*expected[i].original) {
            EXPECT_EQ(ui::TextOf(root, btn + "/OriginalPrice"), expected[i].original);
        }
        EXPECT_EQ(ui::CanPress(root, btn), expected[i].pressable);
    }
    // The camera is aimed before the close-up is switched on, so the view opens on the right
    // square.
    EXPECT_EQ(camera.calls, (std::vector<std::string>{"target E_SIYI_VILLAGE_0", "close-up"}));
}

TEST_F(ElectoralPanelsTest, SeveralSquaresPageAroundBothWays) {
    NewStage(200);
    std::vector<ElectoralTile*> tiles{&Siyi(0), &Siyi(1), &Guild(0)};
    // The squares belong to different regions, so paging follows the list passed to Show and not a
    // region.
    for (ElectoralTile* tile : tiles)
        OccupyTileEvent::Occupy(P(), *tile, 0, 0);
    Siyi(1).AddLevel(4);
    Camera camera;
    auto panel = Open<UpgradeTilePanelCtrl>();
    panel->camera = &camera;
    panel->Show(tiles, P());
    EXPECT_TRUE(ui::IsShown(panel->root(), "SelectTileArrow"));

    // Taps of the pointer: paging takes any number of them.
    std::vector<int> pages;
    auto press = [&](ui::Button& btn) {
        EXPECT_TRUE(btn.Press());
        // The index is noted after each press. From 0 the previous button wraps to 2, the next one
        // wraps back to 0 and then moves on to 1.
        pages.push_back(panel->_tile_idx);
    };
    press(panel->PrevBtn);
    press(panel->NextBtn);
    press(panel->NextBtn);
    EXPECT_EQ(pages, (std::vector<int>{2, 0, 1}));
    // Square 1 is at the top level: nothing to press.
    EXPECT_EQ(ui::TextOf(panel->root(), "LevelBtn3/Price"), "已升級");
    EXPECT_EQ(camera.calls.back(), "close-up");
    // Read from the end, because each page adds its own calls: every turn aims at the new square
    // and asks for the close-up again.
    EXPECT_EQ(camera.calls[camera.calls.size() - 2], "target E_SIYI_VILLAGE_1");
}

TEST_F(ElectoralPanelsTest, ALevelButtonAsksOnceThenClosesAndTheCancelSendsTheCameraBack) {
    NewStage(200);
    OccupyTileEvent::Occupy(P(), Siyi(0), 0, 0);
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "level");
        Camera camera;
        auto panel = Open<UpgradeTilePanelCtrl>();
        panel->camera = &camera;
        panel->Show({&Siyi(0)}, P());
        // Drops the calls made by Show, so what remains comes from the closing alone.
        camera.calls.clear();
        std::vector<std::string> raised;
        // All three listeners write to one list, which makes their order part of the check.
        panel->OnLevelBtnClicked.Add([&](ElectoralTile* t, int lvl) {
            raised.push_back(t->name() + " to " + std::to_string(lvl));
        });
        panel->CallUpperLevelUIDestroy.Add([&] { raised.push_back("upper"); });
        panel->OnCancelBtnClickedEvent.Add([&] { raised.push_back("cancel"); });
        if (cancel) {
            EXPECT_TRUE(panel->CancelBtn->Press());
        } else {
            // The third button, which asks for level 3.
            EXPECT_TRUE(panel->LevelBtns[2]->Press());
        }
        // The first press, whichever it was, locks the level buttons as well. Otherwise a quick
        // second tap could ask for another level.
        EXPECT_FALSE(panel->LevelBtns[1]->Press());
        EXPECT_TRUE(panel->Destroyed());
        if (cancel) {
            EXPECT_EQ(raised, (std::vector<std::string>{"cancel"}));
            EXPECT_EQ(camera.calls, (std::vector<std::string>{"no close-up"}));
        } else {
            // The level is reported before the upper panel is told to go. Cancelling reports
            // neither of the two, so the upper panel stays.
            EXPECT_EQ(raised, (std::vector<std::string>{"E_SIYI_VILLAGE_0 to 3", "upper"}));
            // In both cases the panel itself does no more than end the close-up. It makes no call
            // to aim at a player.
            EXPECT_EQ(camera.calls, (std::vector<std::string>{"no close-up"}));
        }
    }
}

TEST_F(ElectoralPanelsTest, TheBoardLabelWritesThousandsWithTheirRemainderAndFollowsTheSquare) {
    NewStage(200);
    ElectoralTile& tile = Siyi(0);
    Event<> loaded;
    ElectoralTileUICtrl label(templates, nullptr, tile);
    ASSERT_TRUE(label.bound());
    // Enabling connects the label to the event; it is filled in when the event is raised, which is
    // why Invoke comes before the checks.
    label.Enable(loaded);
    loaded.Invoke();
    // A square without an owner shows the broker.
    EXPECT_TRUE(label.Broker.activeSelf());
    EXPECT_FALSE(label.StrongholdIcon.activeSelf());
    struct Case {
        int money;
        const char* whole;
        const char* rest;  // empty: hidden
        const char* unit;
    };
    // From 1000 on the unit changes to M and the remainder is padded to three digits: 1040 gives 1
    // and .040, which without the zero would read as 1.4 million. 999 stays in K and hides the
    // fraction.
    for (const Case& c : {Case{999, "999", "", "K"}, Case{1000, "1", ".000", "M"},
                          Case{1040, "1", ".040", "M"}, Case{1200, "1", ".200", "M"}}) {
        SCOPED_TRACE(c.money);
        // Changing the data is all it takes. The test never asks the label to refresh.
        tile.Data().SetCost_money(c.money);
        EXPECT_EQ(label.moneyText_Int.text, c.whole);
        EXPECT_EQ(label.moneyText_float.node().activeSelf(), *c.rest != '\0');
        if (*c.rest) {
            EXPECT_EQ(label.moneyText_float.text, c.rest);
        }
        EXPECT_EQ(label.moneyUnit.text, c.unit);
    }
    OccupyTileEvent::Occupy(O(), tile, 0, 0);
    tile.AddLevel(2);
    // The frame's name is put together from the owner and the level, so taking the square and
    // upgrading it both change the picture.
    EXPECT_EQ(label.LevelFrame.sprite, "Sprites/Board/OwnerFrame_Opponent_2");
    EXPECT_EQ(label.popularityText.text, "160");
    tile.SetStronghold();
    EXPECT_TRUE(label.StrongholdIcon.activeSelf());

    // Disabled: it no longer follows.
    label.Disable();
    // The popularity would move with the new level, so an unchanged 160 shows that the label has
    // let go of the square.
    tile.AddLevel(3);
    EXPECT_EQ(label.popularityText.text, "160");
}

}  // namespace
}  // namespace vb::test
