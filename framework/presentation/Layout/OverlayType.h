// OverlayType: the screen notches an overlay can dress.
#pragma once

#include <cstdint>

namespace VumoLayout {

enum class OverlayType : int32_t {
    None = 0,
    iPhoneX_Notch_Left = 1,
    iPhoneX_Notch_Left_SafeArea = 2,
    iPhoneX_Notch_Right = 3,
    iPhoneX_Notch_Right_SafeArea = 4
};

} // namespace VumoLayout
