/*
 * Opens the route record, ally and monster record panels directly, with no stage running, and
 * checks their texts, buttons, events and sounds. A test fills a panel through its Change and Show
 * methods, reads the result back by node path, then presses a button and looks at what was
 * reported. Sounds arrive through the shared sfx, and delayed ones come only when the test runs
 * the scheduler by hand. The ally tests build on the same fixture, adding the region and ally data
 * the panel reads, and a recording camera lets them compare the order of calls.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/events/SkipStylePanels.h"

#include "game/audio/SFXPlayer.h"
#include "game/data/AllyBaseData.h"
#include "game/data/StageData.h"
#include "game/events/core/AllyViewCamera.h"
#include "game/ui/panels/AllyPanelCtrl.h"
#include "game/ui/panels/MonsterRecordPanelCtrl.h"
#include "game/ui/panels/RouteRecordPanelCtrl.h"
#include "platform/clock/Scheduler.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Templates.h"

namespace vb {
namespace {

using MonsterRecord = PlayerSessionData::MonsterRecord;

// The core's panels on their own, opened in the skip style (closing destroys them at once).
struct CorePanelsTest : ::testing::Test, test::SkipStylePanels {
    // Bases are constructed before members, so the scheduler passed here does not exist yet. The
    // base constructor may keep the reference but must not call the scheduler.
    CorePanelsTest() : SkipStylePanels(scheduler) {}

    LogCapture log;
    Scheduler scheduler;
    // Must stay below the scheduler, which it is built from; members are constructed in
    // declaration order and destroyed in reverse.
    SFXPlayer sfx{scheduler};
};

TEST_F(CorePanelsTest, RouteRecordShowsTheBonusTotalAndTheButtonsOfWhoIsOnTurn) {
    for (bool opponent : {false, true}) {
        SCOPED_TRACE(opponent ? "opponent" : "user");
        // The panel takes the extra bonus and shows the total: 1.5 on top of the plain subsidy
        // reads "2.5x".
        auto panel = Open<RouteRecordPanelCtrl>(1.5f, opponent);
        panel->ChangeCoreName("希伊村");
        // Money is counted in thousands, so 1500 is shown as $1.5M. The plus sign in the expected
        // text is the full-width one.
        panel->ChangeSubsidyText(1500);
        const ui::Node& root = panel->root();
        EXPECT_EQ(ui::TextOf(root, "RouteText"), "完成 希伊村 競選行程");
        EXPECT_EQ(ui::TextOf(root, "AdBtn/BonusMultiplierText"), "2.5x");
        EXPECT_EQ(ui::TextOf(root, "MoneyText/Num"), "\uFF0B$1.5M");
        // The user gets the ad button and a confirm of their own, while the opponent gets the
        // other confirm and no ad. Exactly one of the two confirms is visible on either turn.
        EXPECT_EQ(ui::IsShown(root, "AdBtn"), !opponent);
        EXPECT_EQ(ui::IsShown(root, "ConfirmBtn_User"), !opponent);
        EXPECT_EQ(ui::IsShown(root, "ConfirmBtn"), opponent);
        int confirmed = 0;
        panel->OnConfirmBtnClickedEvent.Add([&] { ++confirmed; });
        // The confirm the side on turn presses (the autopilot's and the stand-in's too).
        ButtonClickOnce* confirm = panel->TurnConfirmBtn();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->node().name(), opponent ? "ConfirmBtn" : "ConfirmBtn_User");
        // One submit both reports and closes. In the skip style the close happens within the call,
        // so the panel is already destroyed without running the scheduler.
        EXPECT_TRUE(confirm->Submit());
        EXPECT_EQ(confirmed, 1);
        EXPECT_TRUE(panel->Destroyed());
    }
}

// Records every camera call in order.
struct FakeCamera : AllyViewCamera {
    void SetTarget(const Tile&, Vector3) override { calls.push_back("target"); }
    void TargetAtPlayer(int who) override { calls.push_back("player" + std::to_string(who)); }
    void ShowAlly(bool show) override { calls.push_back(show ? "ally on" : "ally off"); }
    std::vector<std::string> calls;
};

// The region entry and the ally must name the same region, because the panel looks up the region's
// name for the ally's home and adds 選區 to it: 冒險者公會 becomes 冒險者公會選區.
struct AllyPanelTest : CorePanelsTest {
    AllyPanelTest() {
        stage._region_characteristics.emplace_back()._region = Region::GUILD;
        stage._region_characteristics[0]._region_name = "冒險者公會";
        ally._character_definition._character_name = "奧蘿拉";
        ally._location_region = Region::GUILD;
        ally._ability_info = "佔領費用減少";
    }
    StageData stage;
    AllyBaseData ally;
};

// Each status with its button text, state, picture and the sound of its tap (breaking plays
// the button's other sound).
TEST_F(AllyPanelTest, ShowsTheFormButtonOfEachStatus) {
    struct Case {
        AllianceStatus status;
        const char* text;
        bool interactable;
        const char* sprite;
        const char* sound;
    };
    // A null sound marks the status whose button is disabled: the press is refused and nothing
    // plays. CAN_FORM and CANNOT_FORM share text and picture, so the interactable flag is what
    // tells them apart.
    const std::vector<Case> cases = {
        {AllianceStatus::CAN_FORM, "結為盟友", true, "Sprites/UI/ButtonAllyForm", "AllyForm"},
        {AllianceStatus::CAN_BREAK, "解除盟友", true, "Sprites/UI/ButtonCancel", "AllyBreak"},
        {AllianceStatus::CANNOT_FORM, "結為盟友", false, "Sprites/UI/ButtonAllyForm", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new panel is needed for each case, since a successful form press closes the one it
        // belongs to.
        auto panel = Open<AllyPanelCtrl>(stage, 0);
        panel->ChangeContext(&ally);
        panel->Show(c.status);
        const ui::Node& root = panel->root();
        EXPECT_EQ(ui::TextOf(root, "Area"), "冒險者公會選區");
        EXPECT_EQ(ui::TextOf(root, "AbilityInfo"), "佔領費用減少");
        EXPECT_EQ(ui::TextOf(root, "FormBtn/FormBtnText"), c.text);
        EXPECT_EQ(ui::CanPress(root, "FormBtn"), c.interactable);
        EXPECT_EQ(root.Find("FormBtn")->Get<ui::Image>()->sprite, c.sprite);
        std::vector<std::string> sounds;
        // Listening starts after Show, so the list holds what the tap plays and not what came
        // before it. The subscription is declared after the list it writes to and therefore goes
        // away first.
        Subscription listen =
            sfx.OnPlayEffect.Subscribe([&](const std::string& name) { sounds.push_back(name); });
        EXPECT_EQ(ui::Submit(root, "FormBtn"), c.interactable);
        // The null check comes first because a std::string must not be built from a null pointer.
        EXPECT_EQ(sounds, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    }
}

// Camera calls and panel events go into separate lists, so the order is compared within each list
// and not between them. The index given to Open comes back as the player the camera returns to: 1
// gives "player1", 0 gives "player0".
TEST_F(AllyPanelTest, TheFormButtonTurnsTheCameraBackThenReportsAndClosesBothPanels) {
    FakeCamera camera;
    auto panel = Open<AllyPanelCtrl>(stage, 1);
    panel->camera = &camera;
    panel->ChangeContext(&ally);
    panel->Show(AllianceStatus::CAN_BREAK);
    std::vector<std::string> order;
    panel->OnFormBtnCickedEvent.Add([&](const AllyBaseData* a, AllianceStatus s) {
        EXPECT_EQ(a, &ally);
        EXPECT_EQ(s, AllianceStatus::CAN_BREAK);
        order.push_back("form");
    });
    // Stands for the panel underneath. It has to be told after the form event, so the listener of
    // that event runs before the lower panel is asked to go.
    panel->CallUpperLevelUIDestroy.Add([&] { order.push_back("upper"); });
    ASSERT_TRUE(ui::Submit(panel->root(), "FormBtn"));
    EXPECT_EQ(camera.calls, (std::vector<std::string>{"ally off", "player1"}));
    EXPECT_EQ(order, (std::vector<std::string>{"form", "upper"}));
    EXPECT_TRUE(panel->Destroyed());

    FakeCamera back;
    auto cancelled = Open<AllyPanelCtrl>(stage, 0);
    cancelled->camera = &back;
    int cancels = 0;
    cancelled->OnCancelBtnClickedEvent.Add([&] { ++cancels; });
    ASSERT_TRUE(ui::Submit(cancelled->root(), "CancelBtn"));
    // Cancelling makes the same two camera calls as forming, but in the opposite order.
    EXPECT_EQ(back.calls, (std::vector<std::string>{"player0", "ally off"}));
    EXPECT_EQ(cancels, 1);
}

TEST_F(CorePanelsTest, MonsterRecordPraisesOrBlamesWithItsSoundAQuarterSecondLater) {
    struct Case {
        MonsterRecord record;
        int pop;
        const char* context;
        const char* num;
        const char* sound;
    };
    const std::vector<Case> cases = {
        {MonsterRecord::FAILED, -100, "魔物討伐失敗\n冒險者們對你感到失望", "\u2212100",
         "MonsterRecord_failed"},
        {MonsterRecord::SUCCESS, 150, "魔物討伐成功\n冒險者們對你崇拜萬分", "\uFF0B150",
         "MonsterRecord_success"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> sounds;
        Subscription listen =
            sfx.OnPlayEffect.Subscribe([&](const std::string& name) { sounds.push_back(name); });
        auto panel = Open<MonsterRecordPanelCtrl>();
        // Opening plays a sound of its own. Running past it and clearing the list keeps it from
        // being taken for the message's sound.
        scheduler.RunFor(0.3, 0.05);  // the open sound
        sounds.clear();
        panel->ChangeMessage(c.record, c.pop);
        EXPECT_EQ(ui::TextOf(panel->root(), "Context"), c.context);
        EXPECT_EQ(ui::TextOf(panel->root(), "PopText/Num"), c.num);
        // The two runs bracket the delay: nothing after 0.2 s, the sound by 0.3 s. With steps of
        // 0.05 s, a quarter of a second falls on the fifth step.
        scheduler.RunFor(0.2, 0.05);
        EXPECT_TRUE(sounds.empty());
        scheduler.RunFor(0.1, 0.05);
        EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
    }
}

}  // namespace
}  // namespace vb
