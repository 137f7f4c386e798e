// PhoneSafeAreaSetting: the developer setting that gives the desktop window the safe area of a
// notched phone (engine::Screen's simulation), so that Align and Anchor visibly keep clear of
// the notch and the home indicator. It is on when the app asks for it (a command-line flag) or
// when the preference "VumoLayout.SimulatePhoneSafeArea" is 1.
#pragma once

#include "framework/presentation/Export.h"

namespace VumoLayout {

class FRAMEWORK_PRESENTATION_API PhoneSafeAreaSetting {
public:
    static constexpr const char* kPreferenceKey = "VumoLayout.SimulatePhoneSafeArea";

    // Switches the simulation on when requested or stored; returns whether it is on.
    static bool Apply(bool requested);
    // Stores the setting for later starts and applies it now.
    static void SetStored(bool on);
    static bool IsStored();
};

} // namespace VumoLayout
