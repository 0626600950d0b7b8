#pragma once

namespace vb {

struct DestinyBaseEvent;
struct DestinyTileData;
class Random;
class UserDataManager;

// Chooses which of the stage's destiny events a candidate draws.
class DestinyEventSelect {
  public:
    // The index of the event player_idx draws on stage, or -1 (logged) when the list holds no
    // event that is not a story, since nothing could ever be drawn then.
    static int EventSelect(const DestinyTileData& data, int player_idx, const UserDataManager& user,
                           int stage, Random& random);

  private:
    static int FirstNotStory(const DestinyTileData& data);
    // Whether the user may draw this story event now.
    static bool StoryDrawable(const DestinyBaseEvent& e, const UserDataManager& user, int stage);
};

}  // namespace vb
