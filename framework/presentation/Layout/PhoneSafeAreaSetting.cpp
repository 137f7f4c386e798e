// PhoneSafeAreaSetting: the preference and the screen simulation.
#include "framework/presentation/Layout/PhoneSafeAreaSetting.h"

#include "engine/core/Debug.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"

namespace VumoLayout {

// Combines a caller's request with the stored preference and passes the result to the screen
// simulation; a missing preference counts as off.
bool PhoneSafeAreaSetting::IsStored() { return engine::PlayerPrefs::GetInt(kPreferenceKey, 0) == 1; }

bool PhoneSafeAreaSetting::Apply(bool requested) {
    const bool on = requested || IsStored();
    // Acting only on a change keeps repeated calls from logging again.
    if (on != engine::Screen::simulatePhoneSafeArea()) {
        engine::Screen::SetSimulatePhoneSafeArea(on);
        if (on) engine::Debug::Log("[PhoneSafeAreaSetting] Simulating a phone's safe area.");
    }
    return on;
}

void PhoneSafeAreaSetting::SetStored(bool on) {
    engine::PlayerPrefs::SetInt(kPreferenceKey, on ? 1 : 0);
    // Uses the given value alone, so false switches off even a simulation that was requested
    // through Apply.
    engine::Screen::SetSimulatePhoneSafeArea(on);
}

} // namespace VumoLayout
