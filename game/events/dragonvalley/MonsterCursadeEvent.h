#pragma once

namespace vb {

class DragonValleyTile;
class PlayerSessionDataManager;

// The fight with a monster: an odd roll wins and clears the square, an even one loses and
// the monster stays. A loss is not recorded while the fighter is allied with 尚恩.
class MonsterCursadeEvent {
  public:
    static constexpr const char* kShaunName = "尚恩";

    // True for a win.
    static bool MonsterCrusade(PlayerSessionDataManager& player, int dice, DragonValleyTile& tile);
};

}  // namespace vb
