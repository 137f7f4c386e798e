// TouchScreenKeyboard: the keyboard state, and the developer panel that stands in for it.
#include "engine/ui/TouchScreenKeyboard.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/internal/UIRegistry.h"

#include <algorithm>

namespace engine {

namespace {
// Holds the one keyboard the process has open and draws a panel in its place when simulation is
// on. Open, SetActive, Done, Cancel and the simulation setters change the state and then call
// SyncPanel, which builds, sizes, shows or hides the panel to match. The state is shared by all
// the static methods through KeyboardGlobals, while callers hold their keyboard by shared pointer
// and can read its text and status after it closes.
struct KeyboardState {
    std::shared_ptr<TouchScreenKeyboard> current;
    bool simulate = false;
    bool hideInput = false;
    int simulatedHeight = -1;
    Ref<GameObject> panel;
    Ref<RectTransform> panelRect;
    int sizeHandler = 0;
    bool listening = false;
};
KeyboardState& KeyboardGlobals() {
    static KeyboardState s;
    return s;
}

float CoveredHeight() {
    // A set height, zero included, wins but is capped at the screen's height. Otherwise a 1080 x
    // 1920 screen gives round(1920 * 0.38) = 730 and a 1920 x 1080 screen gives 540; a square
    // screen counts as landscape.
    if (KeyboardGlobals().simulatedHeight >= 0)
        return static_cast<float>(std::min(KeyboardGlobals().simulatedHeight, Screen::height()));
    float h = static_cast<float>(Screen::height());
    bool portrait = Screen::height() > Screen::width();
    return std::round(h * (portrait ? 0.38f : 0.5f));
}

// A soft panel with rows of round keys, in the app's calm colours.
void BuildPanel() {
    auto& s = KeyboardGlobals();
    auto go = GameObject::Create("Developer Keyboard");
    Object::DontDestroyOnLoad(go);
    go->AddComponent<RectTransform>();
    auto canvas = go->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(32000);
    go->AddComponent<GraphicRaycaster>();

    auto panel = GameObject::Create("Panel");
    auto rt = panel->AddComponent<RectTransform>();
    rt->SetParent(go->transform(), false);
    // Anchored to both ends of the bottom edge, so a size delta of 0 in x spans the full width and
    // SyncPanel sets only the height.
    rt->SetAnchors(Vector2(0, 0), Vector2(1, 0));
    rt->SetPivot(Vector2(0.5f, 0));
    rt->SetAnchoredPosition(Vector2(0, 0));
    auto bg = panel->AddComponent<Image>();
    bg->SetColor(Color(0.89f, 0.86f, 0.80f, 1));
    auto rows = panel->AddComponent<VerticalLayoutGroup>();
    rows->SetPadding(RectOffset(12, 12, 14, 14));
    rows->SetSpacing(10);
    const int keysPerRow[4] = {10, 9, 7, 1};
    for (int r = 0; r < 4; ++r) {
        auto row = GameObject::Create("Row");
        auto rrt = row->AddComponent<RectTransform>();
        rrt->SetParent(rt, false);
        auto h = row->AddComponent<HorizontalLayoutGroup>();
        h->SetSpacing(8);
        h->SetChildAlignment(TextAnchor::MiddleCenter);
        // The first three rows are indented by 0, 20 and 40 on each side; the last holds a single
        // key and is indented by 180.
        h->SetPadding(RectOffset(r == 3 ? 180 : r * 20, r == 3 ? 180 : r * 20, 0, 0));
        for (int k = 0; k < keysPerRow[r]; ++k) {
            auto key = GameObject::Create("Key");
            auto krt = key->AddComponent<RectTransform>();
            krt->SetParent(rrt, false);
            auto img = key->AddComponent<Image>();
            img->SetColor(Color(0.99f, 0.97f, 0.93f, 1));
            img->SetRaycastTarget(false);
        }
    }
    s.panel = go;
    s.panelRect = rt;
}

void SyncPanel() {
    auto& s = KeyboardGlobals();
    // The panel needs both the setting and a visible keyboard. It is built the first time it has
    // to show, then kept and only switched on or off.
    bool show = s.simulate && TouchScreenKeyboard::visible();
    if (show && !s.panel) BuildPanel();
    if (!s.panel) return;
    // Sized again on each call while shown, so a changed screen or simulated height takes effect.
    if (show) s.panelRect->SetSizeDelta(Vector2(0, CoveredHeight()));
    if (s.panel->activeSelf() != show) s.panel->SetActive(show);
    ui_internal::MarkCanvasDirty();
}

void Listen() {
    auto& s = KeyboardGlobals();
    // Open calls this every time; the flag keeps it to one subscription.
    if (s.listening) return;
    s.listening = true;
    Screen::sizeChanged.Add([](int, int) { SyncPanel(); });
}
} // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(const std::string& text, TouchScreenKeyboardType type,
                                                               bool, bool multiline, bool secure, bool,
                                                               const std::string&, int characterLimit) {
    auto& s = KeyboardGlobals();
    // Writes the field instead of calling SetActive, so the panel is synced once, after the new
    // keyboard has become current.
    if (s.current) s.current->m_Active = false;
    auto k = std::make_shared<TouchScreenKeyboard>();
    k->m_Text = text;
    k->m_Type = type;
    k->m_Multiline = multiline;
    k->m_Secure = secure;
    k->m_CharacterLimit = characterLimit;
    s.current = k;
    Listen();
    SyncPanel();
    return k;
}

bool TouchScreenKeyboard::isSupported() { return KeyboardGlobals().simulate; }

bool TouchScreenKeyboard::visible() {
    auto& s = KeyboardGlobals();
    // Does not look at the simulate setting; area and SyncPanel check that themselves.
    return s.current && s.current->m_Active && s.current->m_Status == Status::Visible;
}

Rect TouchScreenKeyboard::area() {
    if (!visible() || !KeyboardGlobals().simulate) return Rect{};
    return Rect(0, 0, static_cast<float>(Screen::width()), CoveredHeight());
}

bool TouchScreenKeyboard::hideInput() { return KeyboardGlobals().hideInput; }
void TouchScreenKeyboard::SetHideInput(bool v) { KeyboardGlobals().hideInput = v; }
std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::current() { return KeyboardGlobals().current; }
bool TouchScreenKeyboard::simulateOnDesktop() { return KeyboardGlobals().simulate; }

void TouchScreenKeyboard::SetSimulateOnDesktop(bool on) {
    KeyboardGlobals().simulate = on;
    SyncPanel();
}

int TouchScreenKeyboard::simulatedHeight() { return KeyboardGlobals().simulatedHeight; }

void TouchScreenKeyboard::SetSimulatedHeight(int pixels) {
    // Any negative height is stored as -1, which selects the share of the screen. The upper cap is
    // applied when the height is read, so it follows later screen changes.
    KeyboardGlobals().simulatedHeight = pixels < 0 ? -1 : pixels;
    SyncPanel();
}

void TouchScreenKeyboard::ResetForTesting() {
    auto& s = KeyboardGlobals();
    s.simulatedHeight = -1;
    // Callers may still hold this keyboard, so it is made inactive before the shared reference is
    // dropped.
    if (s.current) s.current->m_Active = false;
    s.current.reset();
    s.simulate = false;
    s.hideInput = false;
    if (s.panel) Object::DestroyImmediate(s.panel);
    // With the reference cleared, the next SyncPanel that has to show a panel builds a new one.
    s.panel = nullptr;
    s.panelRect = nullptr;
}

void TouchScreenKeyboard::SetText(const std::string& t) {
    m_Text = t;
    // A limit of zero or less means no limit.
    if (m_CharacterLimit > 0) {
        // Cut by characters, not bytes.
        size_t count = 0, i = 0;
        while (i < m_Text.size()) {
            unsigned char c = static_cast<unsigned char>(m_Text[i]);
            // The lead byte of a UTF-8 character gives its length. For "aé€" with a limit of 2,
            // the characters start at bytes 0, 1 and 3; the third exceeds the limit, so the text
            // is cut to 3 bytes and no character is split.
            size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
            if (++count > static_cast<size_t>(m_CharacterLimit)) {
                m_Text.resize(i);
                break;
            }
            i += len;
        }
    }
}

void TouchScreenKeyboard::SetActive(bool a) {
    if (a == m_Active) return;
    m_Active = a;
    // Activating again makes the keyboard visible whatever ended it before. Deactivating reports
    // LostFocus only from Visible, so a Done or Canceled result is kept.
    if (a) m_Status = Status::Visible;
    else if (m_Status == Status::Visible) m_Status = Status::LostFocus;
    SyncPanel();
}

void TouchScreenKeyboard::Done() {
    // The status is set directly, so finishing is reported as Done and not as the LostFocus that
    // SetActive(false) would give.
    m_Status = Status::Done;
    m_Active = false;
    SyncPanel();
}

void TouchScreenKeyboard::Cancel() {
    m_Status = Status::Canceled;
    m_Active = false;
    SyncPanel();
}

} // namespace engine

namespace {
// Registered during static initialisation, so the reset is known without any keyboard having been
// opened.
const bool kKeyboardReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "engine: touch-screen keyboard",
                                   [] { engine::TouchScreenKeyboard::ResetForTesting(); });
} // namespace
