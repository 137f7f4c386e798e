// TweenPosition: applies the eased value.
#include "games/kit/sprite_ui/TweenPosition.h"

namespace GamesKit {

void TweenPosition::OnUpdate(float eased, bool /*isFinished*/) {
    if (auto t = transform()) t->SetLocalPosition(from + (to - from) * eased);
}

} // namespace GamesKit
