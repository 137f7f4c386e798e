// TouchScreenKeyboard: the on-screen keyboard a text field opens on a phone. On the desktop the
// physical keyboard types and Return means Done; a developer setting (simulateOnDesktop) makes
// fields open a keyboard here too and shows a stand-in keyboard panel over the bottom of the
// screen, so layouts that move out of the keyboard's way can be seen and tested.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine {

enum class TouchScreenKeyboardType {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
    Social = 8,
    Search = 9,
    DecimalPad = 10,
};

class ENGINE_UI_API TouchScreenKeyboard {
public:
    enum class Status { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };

    // Opens a keyboard (closing the one open before); it is shown while active.
    static std::shared_ptr<TouchScreenKeyboard> Open(const std::string& text,
                                                     TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
                                                     bool autocorrection = true, bool multiline = false,
                                                     bool secure = false, bool alert = false,
                                                     const std::string& textPlaceholder = "", int characterLimit = 0);

    // Whether this device has an on-screen keyboard (here: the developer setting).
    static bool isSupported();
    // Whether a keyboard shows now.
    static bool visible();
    // The screen area it covers, in pixels from the lower left; empty while none shows.
    static Rect area();
    // Whether the keyboard's own line above the keys showing the text is hidden.
    static bool hideInput();
    static void SetHideInput(bool v);
    // The open keyboard, or null.
    static std::shared_ptr<TouchScreenKeyboard> current();

    // [Developer] Fields open the stand-in keyboard on the desktop, and its panel is drawn.
    static bool simulateOnDesktop();
    static void SetSimulateOnDesktop(bool on);
    // [Developer] The stand-in's covered height in pixels; -1 (the default) takes a share of the
    // screen as a phone keyboard would (half in landscape, 38% in portrait).
    static int simulatedHeight();
    static void SetSimulatedHeight(int pixels);
    // Closes every keyboard and restores the defaults (tests).
    static void ResetForTesting();

    const std::string& text() const { return m_Text; }
    void SetText(const std::string& t);
    bool active() const { return m_Active; }
    void SetActive(bool a);
    Status status() const { return m_Status; }
    TouchScreenKeyboardType type() const { return m_Type; }
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int n) { m_CharacterLimit = n; }
    bool secure() const { return m_Secure; }
    bool multiline() const { return m_Multiline; }
    bool canGetSelection() const { return false; }

    // The user finished (Done) or dismissed (Canceled) the keyboard; it hides.
    void Done();
    void Cancel();

private:
    std::string m_Text;
    bool m_Active = true;
    Status m_Status = Status::Visible;
    TouchScreenKeyboardType m_Type = TouchScreenKeyboardType::Default;
    int m_CharacterLimit = 0;
    bool m_Secure = false;
    bool m_Multiline = false;
};

} // namespace engine
