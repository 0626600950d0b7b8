/*
 * Checks the life of a stage panel under simulated time: opening with clip and sound, acting on
 * one button, closing and being destroyed. The fixture's Open logs what the panel raises into one
 * list, so the tests can check order as well as presence. Time moves only through
 * scheduler.RunFor, so delays are tested by stopping just before and just after them. The ad tests
 * build Ads first, which puts a scripted viewer behind the ad button.
 */
#include "game/ui/panels/BaseStagePanel.h"

#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "game/audio/SFXPlayer.h"
#include "platform/ads/LocalAdsService.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/Templates.h"

namespace vb {
namespace {

// Adds no behaviour, only a constructor taking a template name, so the tests exercise the base
// panel itself.
struct TestPanel : BaseStagePanel {
    TestPanel(const Host& host, const char* name) : BaseStagePanel(host, name) {}
};

struct BaseStagePanelTest : ::testing::Test {
    LogCapture log;
    // Declared before the members built from it: sfx takes the scheduler and templates takes
    // resources, and members are initialised in order of declaration.
    Scheduler scheduler;
    Resources resources{VOTEBANK_TEST_DATA_DIR};
    ui::Templates templates{resources};
    std::shared_ptr<ui::Node> screen = ui::Node::Create("StageUI");
    SFXPlayer sfx{scheduler};
    std::vector<std::string> sounds;
    std::vector<std::string> raised;

    void SetUp() override {
        sfx.OnPlayEffect.Add([this](const std::string& name) { sounds.push_back(name); });
    }

    std::unique_ptr<TestPanel> Open(bool skip, const char* name = "Test/StagePanel") {
        auto panel = std::make_unique<TestPanel>(
            BaseStagePanel::Host{scheduler, templates, screen.get()}, name);
        // The listeners are attached before OpenPanel so that nothing raised from opening onwards
        // is missed.
        panel->OnConfirmBtnClickedEvent.Add([this] { raised.push_back("confirm"); });
        panel->OnCancelBtnClickedEvent.Add([this] { raised.push_back("cancel"); });
        panel->OnDestroyed.Add([this] { raised.push_back("destroyed"); });
        panel->OpenPanel(skip);
        return panel;
    }
};

TEST_F(BaseStagePanelTest, OpensWithItsClipAndTheWindowSoundAFifthOfASecondLater) {
    auto panel = Open(false);
    ASSERT_TRUE(panel->bound());
    ASSERT_NE(panel->BG, nullptr);
    EXPECT_EQ(panel->anim->CurrentState(), BaseStagePanel::kOpenClip);
    // Stops at 0.19 s and then at 0.21 s, on either side of the 0.2 s delay.
    scheduler.RunFor(0.19);
    EXPECT_TRUE(sounds.empty());
    scheduler.RunFor(0.02);
    EXPECT_EQ(sounds, (std::vector<std::string>{"WindowOpen"}));
}

TEST_F(BaseStagePanelTest, ConfirmActsOnceAndTheCloseClipDestroysThePanel) {
    auto panel = Open(false);
    ui::Node& root = panel->root();
    EXPECT_TRUE(panel->ConfirmBtn->Press());
    EXPECT_FALSE(panel->ConfirmBtn->enabled());
    EXPECT_FALSE(panel->ConfirmBtn->Press());
    // Closing: the other buttons no longer act either.
    EXPECT_TRUE(panel->CancelBtn->Press());
    EXPECT_EQ(panel->anim->CurrentState(), BaseStagePanel::kCloseClip);
    // The cancel press was taken by its button, yet no "cancel" was logged: once closing has begun
    // the panel raises no second choice.
    EXPECT_EQ(raised, (std::vector<std::string>{"confirm"}));

    // Stops 0.05 s before the end of the close clip and then 0.05 s after it.
    scheduler.RunFor(BaseStagePanel::kCloseSeconds - 0.05);
    EXPECT_FALSE(root.destroyed());
    scheduler.RunFor(0.1);
    EXPECT_TRUE(root.destroyed());
    EXPECT_EQ(screen->childCount(), 0u);
    EXPECT_EQ(raised, (std::vector<std::string>{"confirm", "destroyed"}));
}

TEST_F(BaseStagePanelTest, WithoutClipsOrInSkipStyleThePanelGoesAtOnce) {
    struct Case {
        const char* name;
        bool skip;
    };
    // Either condition alone is enough: the first case has clips but skips them, the second does
    // not skip but has none to play.
    for (const Case& c : {Case{"Test/StagePanel", true}, Case{"Test/PlainPanel", false}}) {
        SCOPED_TRACE(c.name);
        raised.clear();
        auto panel = Open(c.skip, c.name);
        EXPECT_TRUE(panel->ConfirmBtn->Submit());
        EXPECT_EQ(raised, (std::vector<std::string>{"confirm", "destroyed"}));
        EXPECT_TRUE(panel->root().destroyed());
        // A panel may have no animator at all; where there is one, the empty state shows that no
        // clip was started.
        if (panel->anim) {
            EXPECT_EQ(panel->anim->CurrentState(), "");
        }
    }
}

// Rewarded ads ready at once, whose viewer does what the policy says.
struct Ads {
    Ads(Scheduler& scheduler, std::vector<AdOutcome> outcomes)
        : service(scheduler, settings, AdOutcomePolicy::Scripted(std::move(outcomes))),
          manager(scheduler, &service, settings) {
        // Gives the first ad time to load, so the button can be pressed as soon as a panel opens.
        scheduler.RunFor(0.05);
    }
    // Must stay ahead of service and manager, since both are constructed from it; service likewise
    // precedes manager, which takes its address.
    AdsSettings settings{"test", true, 1, 0};
    LocalAdsService service;
    AdsManager manager;
};

TEST_F(BaseStagePanelTest, AWatchedAdRunsTheBonusInPlaceOfConfirm) {
    Ads ads(scheduler, {AdOutcome::Finish});
    auto panel = Open(true);
    // The second callback is optional, as the next test shows. Both run before the panel is
    // destroyed, and "confirm" is never raised.
    panel->SetupAdsListener(
        {[this] { raised.push_back("bonus"); }, [this] { raised.push_back("then continue"); }});
    EXPECT_TRUE(panel->AdBtn->Press());
    EXPECT_FALSE(panel->AdBtn->enabled());
    scheduler.RunFor(1.1);
    EXPECT_EQ(raised, (std::vector<std::string>{"bonus", "then continue", "destroyed"}));
    EXPECT_TRUE(log.Contains("show result True"));
}

TEST_F(BaseStagePanelTest, ASkippedAdLeavesThePanelOpenAndASecondTryStillPays) {
    // Outcomes are used up in order, one per ad shown: the first press meets Skip, the second
    // Finish.
    Ads ads(scheduler, {AdOutcome::Skip, AdOutcome::Finish});
    auto panel = Open(true);
    panel->SetupAdsListener({[this] { raised.push_back("bonus"); }});
    EXPECT_TRUE(panel->AdBtn->Press());
    scheduler.RunFor(0.1);
    EXPECT_TRUE(log.Contains("show result False"));
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(panel->Destroyed());
    // The press had disabled the button; a skipped ad gives it back so the user can try again.
    EXPECT_TRUE(panel->AdBtn->enabled());

    scheduler.RunFor(0.05);  // the next ad loads
    EXPECT_TRUE(panel->AdBtn->Press());
    scheduler.RunFor(1.1);
    EXPECT_EQ(raised, (std::vector<std::string>{"bonus", "destroyed"}));
}

// No Ads object is built here, so there is no ad to offer. Confirm has to keep working regardless.
TEST_F(BaseStagePanelTest, WithoutAdsTheAdButtonCannotBePressed) {
    auto panel = Open(true);
    EXPECT_FALSE(panel->AdBtn->interactable());
    EXPECT_FALSE(panel->AdBtn->Press());
    EXPECT_TRUE(panel->ConfirmBtn->Press());
}

}  // namespace
}  // namespace vb
