/*
 * Plays stage 0 to its vote on autopilot and then judges the lessons from what was logged.
 * Listeners added after Prepare count what happens in the opponent's turn while Play runs.
 * Afterwards the "DONE" lines are held against the user's tutorial record, and the sentences of
 * each lesson that was taught are looked up in the log. The lesson pointers lead into the scene's
 * tutorial manager, so the run has to stay alive until the checks end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/app/Game.h"
#include "game/app/StageScene.h"
#include "game/data/ContentLoader.h"
#include "game/harness/StageRun.h"
#include "game/tutorial/TutorialAgent_Core.h"
#include "game/tutorial/TutorialAgent_DV.h"
#include "game/tutorial/TutorialAgent_Destiny.h"
#include "game/tutorial/TutorialAgent_Electoral.h"
#include "game/tutorial/TutorialAgent_HQ.h"
#include "game/tutorial/TutorialAgent_StageStart.h"
#include "game/tutorial/TutorialDialogueManager.h"
#include "platform/files/MemoryFileSystem.h"
#include "platform/log/Log.h"

namespace vb::test {
namespace {

// Every lesson a stage scene can teach, by type; a type taught by several agents keeps the
// first (their lines are the same).
std::map<TutorialType, const TutorialActivity_Base*> Lessons(TutorialManager& tm) {
    std::map<TutorialType, const TutorialActivity_Base*> lessons;
    auto add = [&](const TutorialActivity_Base& a) { lessons.emplace(a.tutorialType(), &a); };
    auto& s = tm.stageStart();
    for (const TutorialActivity_Base* a : std::initializer_list<const TutorialActivity_Base*>{
             &s.countdownActivity, &s.popularityActivity, &s.moneyActivity, &s.rollDiceActivity})
        add(*a);
    auto& e = tm.electoral();
    add(e.occupyActivity), add(e.grabActivity), add(e.trespassActivity);
    add(e.informUpgradeActivity), add(e.General_upgradeActivity);
    auto& c = tm.core();
    add(c.routeRecordActivity), add(c.informUpgradeActivity), add(c.informAllyActivity);
    add(c.allyActivity);
    auto& h = tm.hq();
    add(h.routeCompleteActivity), add(h.informUpgradeTileActivity), add(h.upgradeAbilityActivity);
    add(tm.destiny().destinyActivity), add(tm.dragonValley().encounterSthActivity);
    return lessons;
}

// Whether lines appear in the log in this order.
bool InOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines) {
    // Other log lines may lie between the matches. The search goes on behind each match, so a
    // sentence listed twice must be logged twice: a, b, a holds a, a but not b, b. An empty list
    // passes.
    auto at = log.begin();
    for (const std::string& line : lines) {
        at = std::find(at, log.end(), line);
        if (at == log.end()) return false;
        ++at;
    }
    return true;
}

TEST(FirstStageLessons, TheAutopilotIsTaughtEveryLessonOnceWithItsLinesInOrder) {
    auto content = ContentLoader::LoadDirectory(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(content.ok());
    content.data->_data_folder = "save";
    MemoryFileSystem files;
    // The capture starts before the run is built, so lines logged during Prepare are kept too.
    LogCapture log;
    // The seed is fixed because the lessons met depend on how the game goes; another seed may miss
    // some of those demanded below.
    StageRun run(content.data, StageRun::Options{.stage = 0, .seed = 3}, &files);
    std::string error;
    ASSERT_TRUE(run.Prepare(error)) << error;
    // The lessons are the user's: none speaks while the opponent plays, abilities and all.
    int opponent_lines = 0, opponent_abilities = 0;
    run.scene().tutorial().dialogue().OnLineIdxShownEvent.Add(
        [&](int) { opponent_lines += run.scene().stageSession().WhoseTurn() == 1; });
    // Without this count, a game in which the opponent used no ability would pass the silence
    // check while proving less.
    run.scene().player(1).OnAbilityRemainingEffectiveTurnChangedEvent.Add(
        [&](int, bool in_use) { opponent_abilities += in_use; });
    ASSERT_EQ(run.Play(), StageRun::Outcome::Voted);
    EXPECT_GT(opponent_abilities, 0);
    EXPECT_EQ(opponent_lines, 0);

    const std::vector<std::string> lines = log.texts();
    std::vector<std::string> done;
    // The five characters of "DONE " are cut off, so "DONE ELE_OCCUPY" leaves ELE_OCCUPY, which
    // can be compared with kTutorialTypeNames.
    for (const std::string& line : lines)
        if (line.rfind("DONE ", 0) == 0) done.push_back(line.substr(5));
    // These six must turn up in this run. The other lessons may stay untaught, and the loop below
    // only limits them to one time.
    for (TutorialType first :
         {TutorialType::COUNTDOWN, TutorialType::POPULATARITY, TutorialType::MONEY,
          TutorialType::ROLL_DICE, TutorialType::ELE_OCCUPY, TutorialType::CORE_ROUTE_RECORD}) {
        EXPECT_NE(std::find(done.begin(), done.end(),
                            kTutorialTypeNames[static_cast<std::size_t>(first)]),
                  done.end())
            << kTutorialTypeNames[static_cast<std::size_t>(first)];
    }
    const UserDataManager& user = run.game().userData();
    for (const auto& [type, lesson] : Lessons(run.scene().tutorial())) {
        const std::string name(kTutorialTypeNames[static_cast<std::size_t>(type)]);
        const auto times = std::count(done.begin(), done.end(), name);
        SCOPED_TRACE(name);
        EXPECT_LE(times, 1);
        // This works both ways: a lesson recorded without its DONE line fails, and so does one
        // that is done but not recorded.
        EXPECT_EQ(user.CheckTutorialRecord(type), times == 1);
        if (times == 0) continue;
        std::vector<std::string> spoken;
        // STOP and HIDE are markers among the dialogue lines and not sentences, so they are left
        // out of the search.
        for (const std::string& line : lesson->DialogueLines())
            if (line != "STOP" && line != "HIDE") spoken.push_back(line);
        EXPECT_TRUE(InOrder(lines, spoken));
    }
}

}  // namespace
}  // namespace vb::test
