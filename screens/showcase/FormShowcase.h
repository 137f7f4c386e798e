// FormShowcase: developer pages that put the account forms' parts on screen so a person can type
// into them: a sign-in form (e-mail, password with show/hide, a button that checks both), a
// one-time passcode of six digits, and a carousel of three pages that advances by itself. The
// on-screen keyboard's stand-in is switched on while a page is open, at the height the
// developer window sets, so the form's moves out of its way can be watched.
#pragma once

#include "screens/Export.h"

#include <string>

namespace VumoStore {

class SCREENS_API FormShowcase {
public:
    enum class Page { SignIn, Passcode, Carousel };

    // The developer window "Forms" (developer mode only).
    static void Install();
    // Opens a page over whatever shows (closing the page open before); `focusFirstField` gives
    // the first field focus at once, which opens the keyboard stand-in.
    static void Open(Page page, bool focusFirstField = false);
    static void Close();
    static bool IsOpen();
    // The stand-in keyboard's height in pixels; -1 takes a phone's share of the screen.
    static void SetKeyboardHeight(int pixels);
    // Type names the screens' developer page and --show-view know the pages by.
    static std::string TypeName(Page page);
};

} // namespace VumoStore
