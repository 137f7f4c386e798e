// CrashTest: the overlay page "Crash Test", whose buttons raise chosen failures to see how the
// log, the console and crash reporting react. Every failure is a C++ exception: those raised on
// the main thread end the page's drawing for that pass and are caught and logged at the page
// boundary (DevUI); the one raised on a thread of its own is caught and logged where that thread
// ends. Nothing here really dereferences null or overflows the stack, so the process goes on.
#pragma once

#include "devtools/Export.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace VumoDebug {

class DevUI;

// The failure the "Null Reference" buttons raise in place of a real null dereference.
class NullReferenceException : public std::runtime_error {
public:
    NullReferenceException() : std::runtime_error("Object reference not set to an instance of an object") {}
};

class DEVTOOLS_API CrashTest {
public:
    using CrashMethod = std::function<void()>;
    struct Entry {
        std::string Name;
        CrashMethod CrashMethodFn;
    };

    // Adds the page to the overlay (once).
    static void Create(DevUI& overlay);
    // Other code's own failures; an empty name or no action is ignored, a name again replaces.
    static void AddCrashTestItem(const std::string& name, CrashMethod crashMethod);
    static std::vector<Entry>& CustomCrashes();
    // The built-in buttons then the custom ones, in page order.
    static std::vector<Entry> Entries();
    // Draws the buttons; a press runs its entry at once (and may throw).
    static void OnDrawDevUIPage();
};

class CrashLogger {
public:
    // Puts the crash test in place (after the first scene has loaded, beside the overlay).
    static void Initialize(DevUI& overlay) { CrashTest::Create(overlay); }
};

} // namespace VumoDebug
