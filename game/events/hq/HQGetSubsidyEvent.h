#pragma once

namespace vb {

class PlayerSessionDataManager;
class StageData;

// The route subsidy paid at the headquarters.
class HQGetSubsidyEvent {
  public:
    // Pays the stage's HQ_subsidy_money to P and returns it.
    static int GetSubsidy(PlayerSessionDataManager& P, const StageData& stage);
};

}  // namespace vb
