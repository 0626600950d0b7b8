#pragma once

namespace vb {

// Who decides a side's choices where its rules would pick one of several: by default the
// rules themselves; the hard level looks ahead instead, and a look-ahead's own games replay
// the choices already made. Options are numbered from 0; normal is the rules' pick.
class OpponentChoices {
  public:
    enum class Decision { Direction, OccupyGrab, Upgrade, UpgradeSquare, Core, Destiny, Ability };

    // One choice made: what was asked, among how many options, the rules' pick and the pick.
    struct Made {
        Decision decision;
        int options;
        int normal;
        int choice;
        bool operator==(const Made&) const = default;
    };

    virtual ~OpponentChoices() = default;
    virtual int Choose(Decision decision, int options, int normal) = 0;
};

}  // namespace vb
