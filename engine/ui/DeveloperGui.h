// DeveloperGui: Dear ImGui over the app's window for the developer screens, drawn on top of
// everything else at the end of each drawn frame. It exists only in developer mode (off by
// default): a child never sees it and it never takes their input.
//
// Each engine frame, while on: a new ImGui frame begins before the updates, every registered
// window callback submits its ImGui calls after the late updates, and the result is drawn after
// the canvases. ImGui reads the pointer and keys from Input; while its windows want the
// pointer or the keyboard, the canvases' event system leaves them alone.
#pragma once

#include "engine/ui/Export.h"

#include <functional>
#include <string>

namespace engine {

class ENGINE_UI_API DeveloperGui {
public:
    // Developer mode: when off, nothing is submitted, drawn or captured.
    static bool enabled();
    static void SetEnabled(bool on);

    // Adds a callback that submits ImGui calls once per frame (ImGui::Begin ... ImGui::End);
    // returns an id for RemoveWindow. Callbacks run in the order they were added.
    static int AddWindow(std::string name, std::function<void()> submit);
    static void RemoveWindow(int id);
    static int windowCount();

    // True while an ImGui window is under the pointer or holds it (a drag that began on it).
    static bool WantsPointer();
    // True while an ImGui text field has the keyboard.
    static bool WantsKeyboard();

    // Installs the frame hooks (once); SetEnabled(true) does it.
    static void Install();
    // Frames ImGui has drawn (for tests and the overlay).
    static long long framesDrawn();
    // Removes every window and turns developer mode off (tests).
    static void ResetForTesting();
};

} // namespace engine
