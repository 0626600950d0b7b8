#pragma once

#include <string_view>
#include <vector>

#include "game/stage/BoardObject.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Subscription.h"

namespace vb {

class EffectTemplates;
class PlayerSessionDataManager;
class Tile;

// The effects on the squares: a square occupied, upgraded or grabbed. Each plays over its
// square for the length of its particles and then goes. The electoral squares' occupy,
// upgrade and grab notifications call OccupyTile, UpgradeTile and GrabTile.
class StageEffectManager {
  public:
    static constexpr std::string_view kOccupy = "OccupyTileEffect";
    static constexpr std::string_view kUpgrade = "UpgradeTileEffect";
    static constexpr std::string_view kGrab = "GrabTileEffect";
    // A district core or the headquarters that a piece walks over.
    static constexpr std::string_view kPassBy = "PassTileEffect";

    StageEffectManager(Scheduler& scheduler, EffectTemplates& templates);
    StageEffectManager(const StageEffectManager&) = delete;
    StageEffectManager& operator=(const StageEffectManager&) = delete;

    // How long an effect's particles play, in seconds.
    static double ParticleDuration(std::string_view fx_name);

    void OccupyTile(const Tile& tile) { ShowOnTile(kOccupy, tile); }
    void UpgradeTile(const Tile& tile) { ShowOnTile(kUpgrade, tile); }
    void GrabTile(const Tile& tile) { ShowOnTile(kGrab, tile); }
    void PassTile(const Tile& tile) { ShowOnTile(kPassBy, tile); }
    // From now on a district core or the headquarters that pm's piece passes (it has steps
    // left there) gives a short burst.
    void FollowPasses(PlayerSessionDataManager& pm);

    // A new effect of this name under the manager, listed in Effects.
    BoardObject& ShowEffect(std::string_view fx_name);
    // The first listed effect of this name, or none.
    BoardObject* FindEffect(std::string_view effectName) const;
    // The effects still showing, oldest first.
    const std::vector<BoardObject*>& Effects() const { return effects_; }
    // The manager's own object, parent of its effects.
    const BoardObject& Root() const { return root_; }

  private:
    void ShowOnTile(std::string_view fx_name, const Tile& tile);
    void Remove(std::uint64_t id);

    EffectTemplates& templates_;
    BoardObject root_{"StageEffectManager"};
    std::vector<BoardObject*> effects_;
    HandleGroup handles_;
    std::vector<Subscription> passes_;
};

}  // namespace vb
