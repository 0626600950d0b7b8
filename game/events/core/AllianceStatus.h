#pragma once

namespace vb {

// What the ally of a core offers the candidate on turn; CoreTileEventHandler::AllianceStatus.
enum class AllianceStatus : int { CAN_FORM = 0, CAN_BREAK = 1, CANNOT_FORM = 2 };

}  // namespace vb
