/*
 * Passes each message of the turn controller to the script and watches for the roll that has to
 * follow. The flag rolled_ ties the outcomes together: the script's own RollDice sets it, while
 * the script's end and the time limit make a plain roll only if it is still unset. Both
 * constructors go through Load, which registers RollDice before the script is loaded.
 */
#include "game/ai/OpponentAI_TurnScript.h"

#include <optional>

#include "game/stage/PlayerRollDiceCtrl.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace vb {

OpponentAI_TurnScript::OpponentAI_TurnScript(Scheduler& scheduler, const Resources& resources,
                                             PlayerTurnCtrl& turnCtrl)
    : host_(scheduler), turnCtrl_(turnCtrl), handles_(scheduler) {
    const std::optional<std::string> code = resources.LoadText(kScriptPath);
    if (!code) Log::Errorf("Cannot read the opponent's turn script {}", kScriptPath);
    Load(code, kScriptPath);
}

OpponentAI_TurnScript::OpponentAI_TurnScript(Scheduler& scheduler, const std::string& code,
                                             const std::string& chunk_name,
                                             PlayerTurnCtrl& turnCtrl)
    : host_(scheduler), turnCtrl_(turnCtrl), handles_(scheduler) {
    Load(code, chunk_name);
}

OpponentAI_TurnScript::~OpponentAI_TurnScript() = default;

void OpponentAI_TurnScript::Load(const std::optional<std::string>& code,
                                 const std::string& chunk_name) {
    host_.Register("RollDice", [this] { RollDice(); });
    // Subscribed whether or not the script loads, because OnMessage also gives the plain roll for
    // a script that is missing.
    messages_ = turnCtrl_.OnTurnScriptEvent.Subscribe(
        [this](const std::string& message) { OnMessage(message); });
    loaded_ = code && host_.Load(*code, chunk_name);
}

void OpponentAI_TurnScript::OnMessage(const std::string& message) {
    rolled_ = false;
    // A script still busy from an earlier turn has nothing more to say.
    host_.CancelAll();
    if (!loaded_) {
        PlainRoll("the opponent's turn script is not loaded");
        return;
    }
    // The timer keeps its own message number: if message 3 arrives while the timer of message 2 is
    // pending, 2 differs from 3 and the old timer does nothing.
    handles_.After(kTurnLimit, [this, turn = ++message_] {
        if (turn != message_ || rolled_) return;
        host_.CancelAll();
        PlainRoll("the opponent's turn script did not roll in time");
    });
    host_.SendMessage(message, [this](const ScriptError* error) { OnScriptEnd(error); });
}

void OpponentAI_TurnScript::OnScriptEnd(const ScriptError* error) {
    if (rolled_) return;
    PlainRoll(error != nullptr ? "the opponent's turn script failed"
                               : "the opponent's turn script ended without rolling");
}

void OpponentAI_TurnScript::RollDice() {
    // Set before the call, so that anything the roll sets off already finds the turn rolled.
    rolled_ = true;
    turnCtrl_.rollDice.RollDice();
}

void OpponentAI_TurnScript::PlainRoll(const char* why) {
    Log::Warningf("{}: a plain roll", why);
    // Marked now although the roll comes a frame later, so that the time limit or the script's end
    // cannot queue a second one in between.
    rolled_ = true;
    // Never inside the call that ends the script or starts the turn.
    handles_.NextFrame([this] { turnCtrl_.rollDice.RollDice(); });
}

}  // namespace vb
