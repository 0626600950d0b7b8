#pragma once

namespace vb {

class PlayerSessionDataManager;
class StageData;

// The chamber of commerce buys every crystal the candidate carries.
class SellCrystalEvent {
  public:
    // Empties P's crystals, pays crystal_num times Crystal_money and returns that amount.
    static int SellCrystal(PlayerSessionDataManager& P, const StageData& stage, int crystal_num);
};

}  // namespace vb
