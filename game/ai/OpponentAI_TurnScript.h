#pragma once

#include <optional>
#include <string>

#include "platform/clock/HandleGroup.h"
#include "platform/events/Subscription.h"
#include "platform/script/LuaHost.h"

namespace vb {

class PlayerTurnCtrl;
class Resources;

// Runs the opponent's turn script, content under "Scripts/": each "OpponentsTurn" message
// of the opponent's turn controller starts the script's handler, which decides on abilities
// and rolls through RollDice(). The script runs sandboxed on the game's clock. A script that
// cannot be read, fails, ends without rolling or has not rolled kTurnLimit seconds after its
// message is logged, and the turn goes on with a plain roll rather than waiting for ever.
class OpponentAI_TurnScript {
  public:
    static constexpr const char* kScriptPath = "Scripts/OpponentTurn";
    // Game seconds a script may take to roll, whatever it waits for.
    static constexpr double kTurnLimit = 60;

    // Loads kScriptPath from resources at once.
    OpponentAI_TurnScript(Scheduler& scheduler, const Resources& resources,
                          PlayerTurnCtrl& turnCtrl);
    // Loads the given script text instead (tests).
    OpponentAI_TurnScript(Scheduler& scheduler, const std::string& code,
                          const std::string& chunk_name, PlayerTurnCtrl& turnCtrl);
    ~OpponentAI_TurnScript();
    OpponentAI_TurnScript(const OpponentAI_TurnScript&) = delete;
    OpponentAI_TurnScript& operator=(const OpponentAI_TurnScript&) = delete;

    // Where the game offers the script its functions and conditions.
    LuaHost& host() { return host_; }
    bool Loaded() const { return loaded_; }

  private:
    // None: the script could not be read.
    void Load(const std::optional<std::string>& code, const std::string& chunk_name);
    void OnMessage(const std::string& message);
    void OnScriptEnd(const ScriptError* error);
    void RollDice();
    void PlainRoll(const char* why);

    LuaHost host_;
    PlayerTurnCtrl& turnCtrl_;
    HandleGroup handles_;
    Subscription messages_;
    bool loaded_ = false;
    bool rolled_ = false;
    int message_ = 0;  // counts the messages, so a turn's limit does not cut into the next
};

}  // namespace vb
