#pragma once

#include <memory>
#include <string>

#include "game/data/GameData.h"
#include "platform/files/RealFileSystem.h"
#include "tests/platform/files/TempFolder.h"

namespace vb::test {

// A destiny event of the given kind with counts of accept and reject results.
inline DestinyBaseEvent MakeDestinyEvent(DestinyType type, int num, int accepts, int rejects) {
    DestinyBaseEvent e;
    e._type = type;
    e._event_num = num;
    e.AcceptResult.resize(static_cast<std::size_t>(accepts));
    e.RejectResult.resize(static_cast<std::size_t>(rejects));
    if (type == DestinyType::STORY) {
        e._story = StoryBaseEvent{};
        e._story->_story_num = num;
    }
    return e;
}

// Stage 0 has two story destiny events (3 and 2 results) and one general event (2 accept
// results, no reject results); the other stages have none.
inline std::shared_ptr<GameData> MakeProgressGame(const std::string& folder, int stages = 3) {
    auto data = std::make_shared<GameData>();
    data->_data_folder = folder;
    for (int i = 0; i < stages; ++i) {
        StageData& stage = data->_stage_datas.emplace_back();
        stage._stage_num = i;
    }
    StageData& first = data->_stage_datas[0];
    first._destiny_events = {MakeDestinyEvent(DestinyType::STORY, 0, 3, 0),
                             MakeDestinyEvent(DestinyType::GENERAL, 0, 2, 0),
                             MakeDestinyEvent(DestinyType::STORY, 1, 2, 0)};
    first._destiny_stories_events.resize(2);
    return data;
}

}  // namespace vb::test
