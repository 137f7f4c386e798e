/*
 * Waking writes the event table to the log as it stands then.
 */
#include "games/ghost_house/base/PrintContentsOfMessenger.h"

#include "games/ghost_house/base/Messenger.h"

namespace Wispen {

void PrintContentsOfMessenger::Awake() { Messenger::PrintEventTable(); }

} // namespace Wispen
