/*
 * Turns one list member of a content object into story records, in list order. ReadList walks the
 * elements and hands Read the count so far as the expected number; Read fills one record and
 * reports a mismatch through its ContentObject. A list that cannot be read gives an empty vector.
 */
#include "game/data/StoryReader.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace vb {

namespace {

// -1 for none; the game reader checks the upper end against its lists.
constexpr Range<std::int32_t> kUnlockRange{-1, std::numeric_limits<std::int32_t>::max()};

}  // namespace

std::vector<StoryBaseEvent> StoryReader::ReadList(ContentObject& parent, std::string_view key,
                                                  StoryType type) {
    std::vector<StoryBaseEvent> stories;
    auto member = parent.RequiredMember(key);
    if (!member) return stories;
    auto elements = member->Elements();
    if (!elements) return stories;
    for (const ContentValue& element : *elements) {
        // The size before the push is the element's own position: the third story gets 2. A story
        // with a wrong number is still added, so later positions do not shift.
        stories.push_back(Read(element, type, static_cast<int>(stories.size())));
    }
    return stories;
}

StoryBaseEvent StoryReader::Read(const ContentValue& value, StoryType type, int position) {
    StoryBaseEvent story;
    story._story_type = type;
    ContentObject object(value);
    object.Required("_file_path", story._file_path, ResourcePath{});
    object.Required("_title", story._title);
    if (object.Required("_story_num", story._story_num) && story._story_num != position) {
        object.ErrorAt("_story_num",
                       fmt::format("must equal the story's position {} in the list", position));
    }
    // Stage and destiny stories keep the default -1 in both fields.
    if (type == StoryType::MAIN) {
        object.Optional("_unlock_stage", story._unlock_stage, kUnlockRange);
        object.Optional("_unlock_main", story._unlock_main, kUnlockRange);
    }
    object.ReportUnknownMembers();
    return story;
}

}  // namespace vb
