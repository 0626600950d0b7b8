#pragma once

namespace vb {

class PlayerSessionDataManager;
class StageData;

// The supervisor's punishment: a share of the candidate's money and popularity, never less
// than the stage's defaults.
class GetPunishmentEvent {
  public:
    // What is taken, both as positive amounts.
    struct Amounts {
        int money = 0;
        int popularity = 0;
    };

    static int Money(const PlayerSessionDataManager& player, const StageData& stage);
    static int Popularity(const PlayerSessionDataManager& player, const StageData& stage);
    // Takes both amounts times reduce and answers what was taken.
    static Amounts GetPunishment(PlayerSessionDataManager& player, const StageData& stage,
                                 float reduce);

  private:
    static int Share(int amount, float ratio, int fallback);
};

}  // namespace vb
