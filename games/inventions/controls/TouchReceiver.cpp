// The base receiver takes no finger and does nothing with one.
#include "games/inventions/controls/TouchReceiver.h"

namespace Tinkra::Scripts::TouchControl {

bool TouchReceiver::acceptTouch(int, const engine::Vector2&) { return false; }
void TouchReceiver::FingerMove(int, const engine::Vector2&) {}
void TouchReceiver::FingerDown(int, const engine::Vector2&) {}
void TouchReceiver::FingerUp(int, const engine::Vector2&, float) {}

} // namespace Tinkra::Scripts::TouchControl
