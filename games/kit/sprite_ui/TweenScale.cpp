// TweenScale: applies the eased value.
#include "games/kit/sprite_ui/TweenScale.h"

namespace GamesKit {

void TweenScale::OnUpdate(float eased, bool /*isFinished*/) {
    if (auto t = transform()) t->SetLocalScale(from + (to - from) * eased);
}

} // namespace GamesKit
