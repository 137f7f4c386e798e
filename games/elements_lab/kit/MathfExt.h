// MathfExt: the lab's float constants.
#pragma once

namespace Zintra {

struct MathfExt {
    static constexpr float TAU = 6.28318530717958647692f;
};

} // namespace Zintra
