#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/audio/BGMPlayer.h"
#include "platform/clock/Scheduler.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Node.h"
#include "platform/ui/Templates.h"

namespace vb::test {

// A dialogue screen's surroundings: a clock, tweens, the music player, the shipped dialogue
// templates, and story content (scripts and a few portrait pictures) from tests/data/story.
class StoryFixture : public ::testing::Test {
  protected:
    LogCapture log;
    Scheduler scheduler;
    Tweener tweener{scheduler};
    Resources assets;
    ui::Templates templates{assets};
    Resources content{std::string(VOTEBANK_TEST_DATA_DIR) + "/story"};
    BGMPlayer bgm;
    std::shared_ptr<ui::Node> screen = ui::Node::Create("Screen");

    // The warnings and errors logged so far, one string.
    std::string Problems() const {
        std::string text;
        for (const LogLine& line : log.lines()) {
            if (line.level != LogLevel::Info) text += line.text + "\n";
        }
        return text;
    }
};

}  // namespace vb::test
