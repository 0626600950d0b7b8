#pragma once

#include <string_view>
#include <vector>

#include "game/data/ContentObject.h"
#include "game/data/StoryBaseEvent.h"

namespace vb {

// Reads story records from content. The list a story sits in gives its kind, and its number
// must equal its position there: progress and the record book count stories by position.
class StoryReader {
  public:
    static std::vector<StoryBaseEvent> ReadList(ContentObject& parent, std::string_view key,
                                                StoryType type);

  private:
    static StoryBaseEvent Read(const ContentValue& value, StoryType type, int position);
};

}  // namespace vb
