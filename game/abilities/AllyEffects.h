#pragma once

namespace vb {

class PlayerSessionDataManager;
struct AllyBaseData;

// What an ally does, by its kind: the ally class of the kind applies the record's factors.
class AllyEffects {
  public:
    // Multiplies (apply) the home region's parameters of current, the candidate on turn, by
    // the ally's factors, or by their reciprocals (not apply) to undo them.
    static void Apply(const AllyBaseData& ally, PlayerSessionDataManager& current, bool apply);
    // Only a log line; nothing calls it in play.
    static void UseAbility(const AllyBaseData& ally);
};

}  // namespace vb
