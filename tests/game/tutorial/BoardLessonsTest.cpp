#include <gtest/gtest.h>

#include "game/events/electoral/OccupyTileEvent.h"
#include "game/tutorial/TutorialActivity_Ele_Occupy.h"
#include "game/tutorial/TutorialAgent_Core.h"
#include "game/tutorial/TutorialAgent_Electoral.h"
#include "game/ui/panels/CoreTilePanelCtrl.h"
#include "game/ui/panels/OccupyPanelCtrl.h"
#include "game/ui/panels/RouteRecordPanelCtrl.h"
#include "game/ui/panels/TrespassPanelCtrl.h"
#include "game/ui/panels/UpgradeTilePanelCtrl.h"
#include "platform/ads/LocalAdsService.h"
#include "tests/game/events/core/CoreScenario.h"
#include "tests/game/events/electoral/TileEventScenario.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace vb::test {
namespace {

// From the siyi core, come from the headquarters, one step stops on this free vote bank.
constexpr const char* kSquare = "E_SIYI_VILLAGE_0";

// Recording the roll lesson up front matters because it would otherwise speak at the start of the
// user's turn and occupy the same dialogue box and highlights that these tests inspect.
struct ElectoralLessonsTest : WithTutorial<TileEventScenario> {
    // The roll lesson of the first turn is out of the way.
    ElectoralLessonsTest() { game->userData().RecordTutorial(TutorialType::ROLL_DICE); }
    TutorialAgent_Electoral& Agent() { return TM().electoral(); }
    // Rolls the single step onto the square and hands back the occupy panel. The result can be
    // null when no such panel turns up, so callers assert on it before use.
    OccupyPanelCtrl* StopOnTheSquare() {
        Roll(1);
        return WaitForPanel<OccupyPanelCtrl>();
    }
};

TEST_F(ElectoralLessonsTest, AFreeSquareTeachesOccupyOverItsPanelUntilTheConfirm) {
    StartAt("Core_SIYI_VILLAGE", "HQ");
    OccupyPanelCtrl* panel = StopOnTheSquare();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Agent().previousTutorial, &Agent().occupyActivity);
    // The lines about the square show it with the panel out of the way.
    ASSERT_EQ(TM().HighlightCount(), 1u);
    EXPECT_EQ(TM().TeachImage.child(1)->position(), (Vector2{0, -18}));
    EXPECT_EQ(TM().TeachImage.child(1)->size(), (Vector2{300, 220}));
    for (int line = 0; line < TutorialActivity_Ele_Occupy::kPanelLine; ++line) {
        EXPECT_FALSE(panel->root().activeSelf()) << line;
        TypeOut();
        Box().Next();
    }
    // The panel is back for the lines about the occupy, with a glow round it.
    EXPECT_TRUE(panel->root().activeSelf());
    ASSERT_EQ(TM().HighlightCount(), 2u);
    const Vector2 bg = panel->BG->node().size();
    EXPECT_EQ(TM().TeachImage.child(2)->size(),
              (Vector2{bg.x + TutorialManager::kGlowMargin, bg.y + TutorialManager::kGlowMargin}));
    ReadToEnd();
    // No marker: the last line stays until the panel ends the lesson.
    EXPECT_EQ(Typed(Spoken(Agent().occupyActivity)), Spoken(Agent().occupyActivity));
    EXPECT_FALSE(Recorded(TutorialType::ELE_OCCUPY));
    EXPECT_EQ(BoxText(), "這是獲得支持度的第一步！\n馬上就來建立你的第一個票倉吧！");
    float largest = 0;  // the pulse on the confirm button, over its beats and rest
    const double cycle = TutorialManager::kPulseBeats * 2 * TutorialManager::kPulseSeconds +
                         TutorialManager::kPulseRestSeconds;
    for (double t = 0; t < cycle; t += 0.05) {
        Run(0.05);
        largest = std::max(largest, panel->ConfirmBtn->node().scale().x);
    }
    EXPECT_NEAR(largest, 1.1f, 0.01f);

    ASSERT_TRUE(Press(panel->root(), "ConfirmBtn"));
    EXPECT_TRUE(Recorded(TutorialType::ELE_OCCUPY));
    EXPECT_EQ(DoneLines(), (std::vector<std::string>{"DONE ELE_OCCUPY"}));
    EXPECT_EQ(Square(kSquare).GetOwner(), 0);
    EXPECT_EQ(TM().HighlightCount(), 0u);
}

TEST_F(ElectoralLessonsTest, AnOccupyLessonEndedBeforeItsPanelCameBackLeavesThePanelShown) {
    StartAt("Core_SIYI_VILLAGE", "HQ");
    OccupyPanelCtrl* panel = StopOnTheSquare();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->root().activeSelf());
    Agent().DoneTutorial();
    EXPECT_TRUE(panel->root().activeSelf());
    EXPECT_TRUE(Press(panel->root(), "ConfirmBtn"));
}

TEST_F(ElectoralLessonsTest, TheOpponentsTurnTeachesNothingAndALaterOfferNoMore) {
    StartAt("Core_SIYI_VILLAGE", "HQ");
    OccupyPanelCtrl* panel = StopOnTheSquare();
    ASSERT_NE(panel, nullptr);
    ReadToEnd();
    ASSERT_TRUE(Press(panel->root(), "CancelBtn"));
    EXPECT_TRUE(Recorded(TutorialType::ELE_OCCUPY));
    // The opponent stops on free squares in its turn; the user on another one later.
    ASSERT_TRUE(RunUntil([&] { return scene->stageSession().WhoseTurn() == 1; }, 10));
    ASSERT_TRUE(RunUntil([&] { return scene->stageSession().WhoseTurn() == 0; }, 60));
    EXPECT_EQ(DoneLines(), (std::vector<std::string>{"DONE ELE_OCCUPY"}));
    EXPECT_EQ(Agent().previousTutorial, nullptr);
    EXPECT_FALSE(TM().TeachImage.activeSelf());
}

TEST_F(ElectoralLessonsTest, TheTollThenTheGrabEachTeachOnceAndTheGrabLessonIsNotRepeated) {
    // The opponent owns the square before the roll, so the stop first asks for the toll and then
    // offers the grab.
    StartAt("Core_SIYI_VILLAGE", "HQ",
            [&] { OccupyTileEvent::Occupy(Opponent(), Square(kSquare), 0, 0); });
    Roll(1);
    TrespassPanelCtrl* toll = WaitForPanel<TrespassPanelCtrl>();
    ASSERT_NE(toll, nullptr);
    EXPECT_EQ(Agent().previousTutorial, &Agent().trespassActivity);
    ASSERT_TRUE(Press(toll->root(), "ConfirmBtn"));
    EXPECT_TRUE(Recorded(TutorialType::ELE_TRESPASS));

    OccupyPanelCtrl* grab = WaitForPanel<OccupyPanelCtrl>();
    ASSERT_NE(grab, nullptr);
    EXPECT_EQ(Agent().previousTutorial, &Agent().grabActivity);
    // The grab offer uses the same panel type as a free square but is a separate lesson, so the
    // occupy lesson must stay unrecorded and can still be taught later.
    EXPECT_FALSE(Recorded(TutorialType::ELE_OCCUPY));
    ASSERT_TRUE(Press(grab->root(), "CancelBtn"));
    EXPECT_TRUE(Recorded(TutorialType::ELE_GRAB));
    // A second grab offer in the same event teaches nothing more.
    Agent().Ask_Occupy_Grab(nullptr, &Square(kSquare), 1, 1, false);
    EXPECT_EQ(Agent().previousTutorial, nullptr);
    EXPECT_EQ(DoneLines(), (std::vector<std::string>{"DONE ELE_TRESPASS", "DONE ELE_GRAB"}));
}

TEST_F(ElectoralLessonsTest, AnOwnSquareTeachesTheUpgradeThenTheGeneralUpgradeLesson) {
    // With the user as owner, the same stop opens the upgrade panel instead of the occupy panel.
    StartAt("Core_SIYI_VILLAGE", "HQ",
            [&] { OccupyTileEvent::Occupy(User(), Square(kSquare), 0, 0); });
    Roll(1);
    UpgradeTilePanelCtrl* panel = WaitForPanel<UpgradeTilePanelCtrl>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Agent().previousTutorial, &Agent().informUpgradeActivity);
    EXPECT_EQ(TM().TeachImage.child(2)->position(), (Vector2{190, 30}));
    ReadToEnd();
    EXPECT_TRUE(Recorded(TutorialType::ELE_INFORMUPGRADE));
    // Reading the first lesson to its end records it and starts the general one at once over the
    // same open panel. That second lesson keeps its last line and waits for the panel to be
    // answered.
    EXPECT_EQ(Agent().previousTutorial, &Agent().General_upgradeActivity);
    ReadToEnd();
    EXPECT_FALSE(Recorded(TutorialType::GEN_UPGRADE));
    ASSERT_TRUE(Press(panel->root(), "CancelBtn"));
    EXPECT_EQ(DoneLines(),
              (std::vector<std::string>{"DONE ELE_INFORMUPGRADE", "DONE GEN_UPGRADE"}));
}

// Whether the two elements' boxes overlap on the canvas.
bool Overlap(const ui::Node& a, const ui::Node& b) {
    auto box = [](const ui::Node& n) {
        const Vector2 half{n.size().x / 2, n.size().y / 2};
        const ui::Affine2D world = n.WorldTransform();
        return std::pair{world.Apply({-half.x, -half.y}), world.Apply(half)};
    };
    const auto [a0, a1] = box(a);
    const auto [b0, b1] = box(b);
    return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y;
}

// Stops on a core square, where a first visit brings the route record panel before the upgrade
// panel. The roll lesson is recorded here too, so that it cannot take the dialogue box first.
struct CoreLessonsTest : WithTutorial<CoreScenario> {
    CoreLessonsTest() { game->userData().RecordTutorial(TutorialType::ROLL_DICE); }
    TutorialAgent_Core& Agent() { return TM().core(); }
    // A stop on the village core (no ally) owning one of its squares.
    void StopAtTheVillageCore(bool recorded) {
        // The flag is captured by value and everything else by reference. It decides whether the
        // route record panel appears at all, while the owned square gives the stop something to
        // upgrade.
        StartAt("HQ", "Supervisor", [&, recorded] {
            User().SetRouteRecord(Region::SIYI_VILLAGE, recorded);
            OccupyTileEvent::Occupy(User(), Square("E_SIYI_VILLAGE_1"), 0, 0);
        });
        Roll(1);
    }
};

TEST_F(CoreLessonsTest, AFirstVisitTeachesTheRouteRecordAndThenTheUpgradeLesson) {
    StopAtTheVillageCore(false);
    RouteRecordPanelCtrl* record = WaitForPanel<RouteRecordPanelCtrl>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Agent().previousTutorial, &Agent().routeRecordActivity);
    EXPECT_EQ(TM().HighlightCount(), 2u);  // the background and the title plate
    for (int line = 0; line < 2; ++line) {
        TypeOut();
        Box().Next();
    }
    // Line 2 points at the status box's route record, raised above the shade.
    EXPECT_EQ(TM().HighlightCount(), 3u);
    EXPECT_NE(TM().screen.routeRecordPlate->Get<ui::Canvas>(), nullptr);
    // No line's box covers the BONUS button the lines talk about.
    const ui::Node& bonus = record->AdBtn->node();
    for (int line = 2; line < 8; ++line) {
        EXPECT_FALSE(Overlap(Box().Dialogue, bonus)) << line;
        TypeOut();
        Box().Next();
    }
    ReadToEnd();
    EXPECT_EQ(TM().HighlightCount(), 2u);
    EXPECT_FALSE(Recorded(TutorialType::CORE_ROUTE_RECORD));
    EXPECT_TRUE(Box().Dialogue.activeSelf());  // "STOP" keeps the last line

    record->ConfirmBtn->node().SetActive(true);
    record->ConfirmBtn->Submit();
    UpgradeTilePanelCtrl* upgrade = WaitForPanel<UpgradeTilePanelCtrl>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(Recorded(TutorialType::CORE_ROUTE_RECORD));
    EXPECT_EQ(Agent().previousTutorial, &Agent().informUpgradeActivity);
    // Without the core panel: the box moves and a box is put over the squares.
    EXPECT_EQ(Box().Dialogue.position(), (Vector2{334, -260}));
    ReadToEnd();
    EXPECT_EQ(Agent().previousTutorial, &Agent().General_upgradeActivity);
    ASSERT_TRUE(Press(upgrade->root(), "CancelBtn"));
    EXPECT_EQ(DoneLines(),
              (std::vector<std::string>{"DONE CORE_ROUTE_RECORD", "DONE CORE_INFORMUPGRADE",
                                        "DONE GEN_UPGRADE"}));
}

TEST_F(CoreLessonsTest, WithTheRouteRecordedTheUpgradeLessonComesAtOnce) {
    // Both the lesson and the route are marked as recorded: the first keeps the lesson quiet, the
    // second keeps its panel from opening.
    game->userData().RecordTutorial(TutorialType::CORE_ROUTE_RECORD);
    StopAtTheVillageCore(true);
    ASSERT_NE(WaitForPanel<UpgradeTilePanelCtrl>(), nullptr);
    EXPECT_EQ(Agent().previousTutorial, &Agent().informUpgradeActivity);
}

TEST_F(CoreLessonsTest, AWatchedAdEndsTheRouteLessonAsAConfirmWould) {
    // Scripts one ad that is watched to its end, so the outcome does not depend on chance.
    game->adsService()->SetPolicy(AdOutcomePolicy::Scripted({AdOutcome::Finish}));
    StopAtTheVillageCore(false);
    RouteRecordPanelCtrl* record = WaitForPanel<RouteRecordPanelCtrl>();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->AdBtn->Submit());
    // Lets the ad finish and the next panel follow. By then the route lesson must be recorded and
    // the upgrade lesson already showing, without any confirm.
    Run(1.2);
    EXPECT_TRUE(Recorded(TutorialType::CORE_ROUTE_RECORD));
    EXPECT_EQ(Agent().previousTutorial, &Agent().informUpgradeActivity);
}

}  // namespace
}  // namespace vb::test
