#pragma once

namespace vb {

class PlayerSessionDataManager;

// A completed route wipes a failed monster fight; a success stays.
class DeleteMonsterRecordEvent {
  public:
    static void DeleteMonsterRecord(PlayerSessionDataManager& P);
};

}  // namespace vb
