// Input: the event queue, the once-per-frame step and the answers drawn from it. Leans on SDL2
// for the event layout and the key names, on Screen for the pixel size, on the engine's clock
// for touch timing and on the engine's BeforeUpdate phase for the step, which ends by handing the
// settled touches to the gesture recogniser (Gestures).
//
// [SECTION] State
// [SECTION] Key mapping
// [SECTION] Queueing (ProcessEvent, InjectTouch)
// [SECTION] Frame step (BeginFrame and the appliers)
// [SECTION] Developer simulation
// [SECTION] Answers
#include "engine/input/Input.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/input/internal/DeviceLink.h"
#include "engine/input/internal/GestureFeed.h"
#include "engine/io/ProcessState.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <string>

namespace engine {

// [SECTION] State ----------------------------------------------------------------------------------

namespace {

constexpr int kMouseButtons = 5;
// Sizes the key bitsets, so a KeyCode at or past Count has no bit to set; KeyIndex turns such
// values away before they are used as an index.
constexpr int kKeys = static_cast<int>(KeyCode::Count);
// Touch "devices" of our own, apart from SDL's ids and from SDL_MOUSE_TOUCHID (-1).
constexpr int64_t kInjectedDevice = -1000;
// Keeping these fingers on a device of their own lets BeginTouch leave touchSeen alone for them,
// and lets ApplyFocusLost pass them over.
constexpr int64_t kSimulatedDevice = -1001;
// More than a burst of real input can produce in one frame; beyond it events are dropped.
constexpr size_t kMaxDeferred = 256;
// Taps: a touch shorter than this that stays within the slop is a tap; the next tap counts as
// a repeat when it comes down this soon after, within the slop of the last one.
constexpr double kTapMaxSeconds = 0.5;
// Measured from the end of the last tap to the next finger down, not from down to down. A tap that
// ends at 1.20 s followed by a down at 1.45 s leaves a gap of 0.25 s, so the new touch starts with
// a tap count of 2.
constexpr double kMultiTapSeconds = 0.3;
// Used twice: for how far a touch may end from where it began, and for how far a repeat may land
// from the last tap. At 160 pixels an inch it is 40 pixels.
constexpr float kTapSlopInches = 0.25f;
constexpr float kSimulatedFingerSpacingInches = 0.3f;
constexpr float kShakeG = 3.0f;
constexpr float kDeveloperShakeSeconds = 0.5f;

enum class Kind : uint8_t {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    MouseDown,
    MouseUp,
    MouseMove,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    Composition,
    FocusLost
};

// One record serves all kinds, and the kind decides which fields mean anything. For a Composition,
// button carries the cursor position instead of a mouse button.
struct QueuedEvent {
    Kind kind = Kind::FocusLost;
    bool repeat = false;
    int button = 0;
    KeyCode key = KeyCode::None;
    int64_t device = 0, finger = 0;
    float pressure = 1.0f;
    Vector2 position{0.0f};
    Vector2 wheel{0.0f};
    char text[SDL_TEXTINPUTEVENT_TEXT_SIZE] = {};
};

// Events of one lane keep their order: once one is deferred, the rest of its lane follow it.
// Lanes: one per finger, one for the whole mouse, one per key.
struct Lane {
    // Kind 0 is a finger, with a the device and b the finger; kind 1 is the mouse, with a and b
    // zero; kind 2 is a key, with a its index.
    int kind = 0;
    int64_t a = 0, b = 0;
    bool operator==(const Lane&) const = default;
};

// A finger from its down until the start of the frame after its end. The device and finger pair
// finds it again when events come in, while touch.fingerId() is the small reused number callers
// see.
struct LiveTouch {
    int64_t device = 0, finger = 0;
    Touch touch;
    Vector2 frameStart{0.0f};
    // lastChange is the time of the last frame in which the touch moved, or of its down.
    // SettleTouches measures the touch's delta time from it.
    double downTime = 0, lastChange = 0;
    bool began = false, ended = false; // in this frame
};

struct BlockedId {
    int id;
    uint64_t frame; // the frame in which the id must stay unused
};

struct LastTap {
    // A time this far back makes the gap to any real touch longer than the multi-tap limit, so the
    // default value means there is no tap to repeat.
    double time = -1e9;
    Vector2 position{0.0f};
    int count = 0;
};

struct InputState {
    // Two lists are needed for held-over events: while deferred is being replayed, an event may
    // have to wait once more, and appending it to the list being walked would invalidate the
    // loop's iterators. New waits go to nextDeferred, and BeginFrame swaps the two at the end.
    std::vector<QueuedEvent> queue, deferred, nextDeferred;
    std::vector<Lane> deferredLanes;
    bool warnedOverflow = false;

    std::vector<LiveTouch> live;
    std::vector<Touch> touches;
    std::vector<BlockedId> blocked;
    LastTap lastTap;
    bool touchSeen = false;
    bool multiTouch = true;

    // mouseChanged marks a button that has already gone down or up in this frame. A second change
    // waits for the next frame, so a click that arrives whole between two frames is still seen as
    // held for one frame.
    std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{}, mouseChanged{};
    Vector2 mousePosition{0.0f};
    // Where the pointer was when the frame began (the pointer axes measure from it).
    Vector2 mouseFrameStart{0.0f};
    std::vector<std::string> unknownAxes;
    Vector2 scroll{0.0f};
    bool mousePresent = true;

    // keyHeld lasts across frames; the other three are cleared at the start of each frame step.
    // keyChanged does for keys what mouseChanged does for buttons.
    std::bitset<kKeys> keyHeld, keyDown, keyUp, keyChanged;
    std::string text;
    // Text an input method is composing (not typed yet), and the cursor in it, in characters.
    std::string composition;
    int compositionCursor = 0;

    Vector3 restAcceleration{0.0f, -1.0f, 0.0f};
    DeviceOrientation deviceOrientation = DeviceOrientation::Unknown;
    float shakeRemaining = 0.0f;
    float shakeSign = 1.0f;

    bool developerSimulation = false;
    uint64_t frame = 0;
    double now = 0;

    InputState() {
        queue.reserve(64);
        deferred.reserve(16);
        nextDeferred.reserve(16);
        deferredLanes.reserve(16);
        live.reserve(10);
        touches.reserve(10);
        blocked.reserve(10);
        text.reserve(64);
    }
};

InputState& InputGlobals() {
    static InputState s;
    return s;
}

// Kept outside InputState, so ResetForTesting replaces the state but leaves the frame hook
// installed.
int s_HookId = -1;

// A density of zero would shrink the tap slop to nothing and put all simulated fingers on one
// spot, so a screen that reports none is measured with the fallback.
float DpiOrFallback() {
    float d = Screen::dpi();
    return d > 0.0f ? d : Screen::fallbackDpi();
}

// [SECTION] Key mapping ----------------------------------------------------------------------------

KeyCode FromSdl(SDL_Keycode k) {
    // The ranges here rely on KeyCode listing its letters, digits, function keys and keypad digits
    // consecutively, in SDL's order. SDLK_c is 2 past SDLK_a and so becomes the code 2 past
    // KeyCode::A. Putting another value inside one of those runs would shift the keys after it.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_RETURN2: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape; // the Android back key arrives as AC_BACK
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_DELETE: return KeyCode::Delete;
    // Keypad 0 needs its own case because SDL places it after keypad 9, outside the range handled
    // above.
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: return KeyCode::None;
    }
}

// SDL numbers buttons 1 left, 2 middle, 3 right, 4 and 5 the side buttons.
int ButtonFromSdl(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
    }
}

// Index 0 is refused along with values out of range, so -1 means a key that is not tracked.
// Callers must test for it before they touch the bitsets.
int KeyIndex(KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < kKeys ? i : -1;
}

// [SECTION] Queueing -------------------------------------------------------------------------------

// Window coordinates to screen pixels with the origin at the lower left. A high-density window
// reports the pointer in window units, fewer than its pixels; a window that stretches a smaller
// picture has more pixels than the screen.
Vector2 MousePixels(Uint32 windowId, int x, int y) {
    // The scale stays 1 when the window is unknown or reports an empty size, which also avoids a
    // division by zero.
    float sx = 1.0f, sy = 1.0f;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        if (ww > 0 && wh > 0 && pw > 0 && ph > 0) {
            sx = static_cast<float>(pw) / static_cast<float>(ww);
            sy = static_cast<float>(ph) / static_cast<float>(wh);
        }
    }
    // The 1 is added because the y axis is turned over: the bottom row has to come out as 0. In a
    // window of 300 units with 600 pixels, shown unstretched on a screen 600 high, y = 299 gives
    // (299 + 1) * 2 = 600 from the top and so 0 from the bottom, while y = 0 gives 598.
    const Vector2 fromTop = Screen::WindowToScreenPixels({static_cast<float>(x) * sx, static_cast<float>(y + 1) * sy});
    return {fromTop.x, static_cast<float>(Screen::height()) - fromTop.y};
}

// Finger coordinates are fractions of the window, top-down.
Vector2 FingerPixels(float x, float y) {
    // On a screen of 800 by 600, the fractions (0.25, 0.25) become (200, 450).
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

// Events are just stored here; nothing a caller can ask about changes until BeginFrame applies
// them. The first event installs the frame hook if nobody has called Install yet, since without it
// the queue would grow and not be drained.
void Enqueue(const QueuedEvent& e) {
    if (s_HookId < 0) Input::Install();
    InputGlobals().queue.push_back(e);
}

} // namespace

void Input::Install() {
    // The earlier hook goes first so that calling Install again does not leave two. A second
    // BeginFrame in the same frame would clear the downs, ups and typed text the first one had
    // just set.
    if (s_HookId >= 0) Engine::RemovePhaseHook(s_HookId);
    s_HookId = Engine::AddPhaseHook(FramePhase::BeforeUpdate, &Input::BeginFrame, -1000);
}

void Input::ProcessEvent(const SDL_Event& ev) {
    QueuedEvent e;
    switch (ev.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Touches that SDL makes up from the mouse: the mouse is reported as the mouse.
        if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        e.kind = ev.type == SDL_FINGERDOWN ? Kind::FingerDown
                 : ev.type == SDL_FINGERUP ? Kind::FingerUp
                                           : Kind::FingerMove;
        e.device = ev.tfinger.touchId;
        e.finger = ev.tfinger.fingerId;
        e.position = FingerPixels(ev.tfinger.x, ev.tfinger.y);
        // A pressure of zero or less is taken as full pressure, and anything above 1 is capped.
        // InjectTouch passes its pressure on as given.
        e.pressure = ev.tfinger.pressure > 0.0f ? std::min(ev.tfinger.pressure, 1.0f) : 1.0f;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Mouse clicks that SDL makes up from fingers: the fingers are already counted.
        if (ev.button.which == SDL_TOUCH_MOUSEID) return;
        e.button = ButtonFromSdl(ev.button.button);
        // ApplyMouse indexes its arrays with the button unchecked, so an unknown button has to be
        // dropped here.
        if (e.button < 0) return;
        e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp;
        e.position = MousePixels(ev.button.windowID, ev.button.x, ev.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) return;
        e.kind = Kind::MouseMove;
        e.position = MousePixels(ev.motion.windowID, ev.motion.x, ev.motion.y);
        break;
    case SDL_MOUSEWHEEL: {
        if (ev.wheel.which == SDL_TOUCH_MOUSEID) return;
        e.kind = Kind::Wheel;
        // SDL reports flipped wheels with the sign reversed; multiplying by -1 brings them back to
        // the usual direction.
        float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        e.wheel = Vector2(ev.wheel.preciseX, ev.wheel.preciseY) * flip;
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        e.key = FromSdl(ev.key.keysym.sym);
        if (e.key == KeyCode::None) return;
        e.kind = ev.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
        e.repeat = ev.key.repeat != 0;
        break;
    case SDL_TEXTINPUT:
        e.kind = Kind::Text;
        std::memcpy(e.text, ev.text.text, sizeof(e.text));
        // Apply reads the text as a C string, so the last byte is forced to zero whatever was
        // copied.
        e.text[sizeof(e.text) - 1] = '\0';
        break;
    case SDL_TEXTEDITING:
        // The input method (Chinese, Japanese) shows what it composes; the text comes later as
        // one SDL_TEXTINPUT, and an empty composition ends it.
        e.kind = Kind::Composition;
        std::memcpy(e.text, ev.edit.text, std::min(sizeof(e.text), sizeof(ev.edit.text)));
        e.text[sizeof(e.text) - 1] = '\0';
        e.button = ev.edit.start;
        break;
    case SDL_WINDOWEVENT:
        if (ev.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
        e.kind = Kind::FocusLost;
        break;
    default: return;
    }
    Enqueue(e);
}

// Injected touches take the same queue and the same rules as real ones, so they show up at the
// next frame step. The position is in screen pixels with the origin at the lower left. Stationary
// is ignored, because SettleTouches works that phase out itself for a finger that did not move.
void Input::InjectTouch(int finger, TouchPhase phase, Vector2 position, float pressure) {
    QueuedEvent e;
    switch (phase) {
    case TouchPhase::Began: e.kind = Kind::FingerDown; break;
    case TouchPhase::Moved: e.kind = Kind::FingerMove; break;
    case TouchPhase::Ended: e.kind = Kind::FingerUp; break;
    case TouchPhase::Canceled: e.kind = Kind::FingerCancel; break;
    default: return;
    }
    e.device = kInjectedDevice;
    e.finger = finger;
    e.position = position;
    e.pressure = pressure;
    Enqueue(e);
}

// [SECTION] Frame step -----------------------------------------------------------------------------

namespace {

bool LaneDeferred(const Lane& lane) {
    auto& l = InputGlobals().deferredLanes;
    return std::find(l.begin(), l.end(), lane) != l.end();
}

// Puts an event off to the next frame and marks its lane, so that later events of the lane queue
// up behind it instead of overtaking it. The overflow warning is logged at most once a frame step,
// as BeginFrame clears its flag.
void Defer(const QueuedEvent& e, const Lane& lane) {
    auto& s = InputGlobals();
    if (s.nextDeferred.size() >= kMaxDeferred) {
        if (!s.warnedOverflow)
            Debug::LogWarning("[Input] Too many input events held over to the next frame; dropping some.");
        s.warnedOverflow = true;
        return;
    }
    s.nextDeferred.push_back(e);
    if (!LaneDeferred(lane)) s.deferredLanes.push_back(lane);
}

LiveTouch* FindTouch(int64_t device, int64_t finger) {
    for (auto& t : InputGlobals().live)
        if (t.device == device && t.finger == finger) return &t;
    return nullptr;
}

// Touches that ended in this frame do not count, so with multi-touch off a new finger may come
// down in the very frame the old one lifts.
bool AnyFingerDown() {
    for (auto& t : InputGlobals().live)
        if (!t.ended) return true;
    return false;
}

// The smallest id not held by a live touch nor left in the previous frame.
int AllocateFingerId() {
    auto& s = InputGlobals();
    for (int id = 0;; ++id) {
        bool taken = false;
        for (auto& t : s.live) taken = taken || t.touch.fingerId() == id;
        for (auto& b : s.blocked) taken = taken || b.id == id;
        if (!taken) return id;
    }
}

// Adds to the live list, which may move its elements: a LiveTouch pointer or reference taken
// before this call must not be used after it.
void BeginTouch(int64_t device, int64_t finger, Vector2 position, float pressure) {
    auto& s = InputGlobals();
    LiveTouch t;
    t.device = device;
    t.finger = finger;
    t.began = true;
    t.downTime = t.lastChange = s.now;
    t.frameStart = position;
    t.touch.SetFingerId(AllocateFingerId());
    t.touch.SetPhase(TouchPhase::Began);
    t.touch.SetPosition(position);
    t.touch.SetRawPosition(position);
    t.touch.SetPressure(pressure);
    float slop = kTapSlopInches * DpiOrFallback();
    // Both time and place must fit. Time is the frame's time, so all events applied in one frame
    // step share it.
    bool repeatTap = s.now - s.lastTap.time <= kMultiTapSeconds && glm::distance(position, s.lastTap.position) <= slop;
    t.touch.SetTapCount(repeatTap ? s.lastTap.count + 1 : 1);
    s.live.push_back(t);
    if (device != kSimulatedDevice) s.touchSeen = true;
}

// Marks the touch but leaves it in the list, so that callers see its Ended or Canceled phase for
// this frame; the next BeginFrame removes it.
void EndTouch(LiveTouch& t, TouchPhase phase) {
    auto& s = InputGlobals();
    t.touch.SetPhase(phase);
    t.ended = true;
    float slop = kTapSlopInches * DpiOrFallback();
    // Compares just the first and last positions, so a finger that wandered off and came back
    // within the slop still counts as a tap.
    bool tap = phase == TouchPhase::Ended && s.now - t.downTime < kTapMaxSeconds &&
               glm::distance(t.touch.position(), t.touch.rawPosition()) <= slop;
    if (tap) s.lastTap = {s.now, t.touch.position(), t.touch.tapCount()};
    else s.lastTap = {};
}

// Lets a finger begin or end once per frame, and puts off whatever would hide a phase. Say down,
// up and down arrive together before frame 10: the first down begins the touch in frame 10 and the
// rest wait; in frame 11 the up ends it, and the second down waits again because the ended touch
// is still listed; in frame 12 that down begins a new touch.
void ApplyFinger(const QueuedEvent& e) {
    auto& s = InputGlobals();
    Lane lane{0, e.device, e.finger};
    if (LaneDeferred(lane)) return Defer(e, lane);
    LiveTouch* t = FindTouch(e.device, e.finger);
    switch (e.kind) {
    case Kind::FingerDown:
        if (t && (t->began || t->ended)) return Defer(e, lane);
        if (t) { // a second down without an up between: the finger is simply still there
            t->touch.SetPosition(e.position);
            return;
        }
        // With multi-touch off the extra finger gets no LiveTouch, so its later moves and its up
        // find nothing and are dropped as well.
        if (!s.multiTouch && AnyFingerDown()) return;
        BeginTouch(e.device, e.finger, e.position, e.pressure);
        return;
    case Kind::FingerMove:
        if (!t) return;
        if (t->ended) return Defer(e, lane);
        t->touch.SetPosition(e.position);
        t->touch.SetPressure(e.pressure);
        return;
    default: // FingerUp, FingerCancel
        if (!t) return;
        if (t->began || t->ended) return Defer(e, lane);
        // An up brings the finger's last position. A cancel does not need one: those made by
        // ApplyFocusLost carry (0, 0), which would make the touch jump to the corner.
        if (e.kind == Kind::FingerUp) t->touch.SetPosition(e.position);
        EndTouch(*t, e.kind == Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled);
        return;
    }
}

void ApplyMouse(const QueuedEvent& e) {
    auto& s = InputGlobals();
    // All buttons and moves share one lane, so that a release held over to the next frame is not
    // overtaken by a later move. The position then still matches the button change it came with.
    Lane lane{1, 0, 0};
    if (LaneDeferred(lane)) return Defer(e, lane);
    if (e.kind == Kind::MouseMove) {
        s.mousePosition = e.position;
        return;
    }
    int b = e.button;
    if (s.mouseChanged[b]) return Defer(e, lane);
    bool down = e.kind == Kind::MouseDown;
    // A button event moves the pointer too, so a press is placed correctly even when no move came
    // before it.
    s.mousePosition = e.position;
    if (s.mouseHeld[b] == down) return; // a repeated report of what is already so
    s.mouseHeld[b] = down;
    (down ? s.mouseDown : s.mouseUp)[b] = true;
    s.mouseChanged[b] = true;
}

void ApplyKey(const QueuedEvent& e) {
    auto& s = InputGlobals();
    int k = KeyIndex(e.key);
    if (k < 0) return;
    Lane lane{2, k, 0};
    if (LaneDeferred(lane)) return Defer(e, lane);
    bool down = e.kind == Kind::KeyDown;
    // This test comes before the keyChanged test so that repeats add their text at once instead of
    // being held over. A repeat for a key that is not held, for instance after focus loss let it
    // go, does not press it again.
    if (down && (e.repeat || s.keyHeld[k])) {
        // Held keys repeat as text only.
        if (e.key == KeyCode::Backspace) s.text.push_back('\b');
        if (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter) s.text.push_back('\n');
        return;
    }
    // A key released and pressed again within one frame gets here: the release has been applied,
    // so the new press waits, and both edges are seen, one per frame.
    if (s.keyChanged[k]) return Defer(e, lane);
    // Drops the real release that arrives after ApplyFocusLost has already let the key go.
    if (!down && !s.keyHeld[k]) return;
    s.keyHeld[k] = down;
    (down ? s.keyDown : s.keyUp)[k] = true;
    s.keyChanged[k] = true;
    if (down && e.key == KeyCode::Backspace) s.text.push_back('\b');
    if (down && (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter)) s.text.push_back('\n');
}

void Apply(const QueuedEvent& e);

// Everything held is let go: keys and buttons go up, fingers are cancelled, including those
// whose events wait for the next frame.
void ApplyFocusLost() {
    auto& s = InputGlobals();
    for (int k = 1; k < kKeys; ++k) {
        // A key that is up now may have a press waiting for the next frame. The release is then
        // deferred behind that press, so the key does not stay held; if it turns out not to be
        // needed, ApplyKey ignores it.
        if (!s.keyHeld[k] && !LaneDeferred({2, k, 0})) continue;
        QueuedEvent up;
        up.kind = Kind::KeyUp;
        up.key = static_cast<KeyCode>(k);
        ApplyKey(up);
    }
    for (int b = 0; b < kMouseButtons; ++b) {
        if (!s.mouseHeld[b] && !LaneDeferred({1, 0, 0})) continue;
        QueuedEvent up;
        up.kind = Kind::MouseUp;
        up.button = b;
        up.position = s.mousePosition;
        ApplyMouse(up);
    }
    // Fingers: the live ones and those with events waiting.
    std::array<Lane, 16> lanes{};
    size_t n = 0;
    for (auto& t : s.live)
        if (t.device != kSimulatedDevice && n < lanes.size()) lanes[n++] = {0, t.device, t.finger};
    for (auto& l : s.deferredLanes)
        if (l.kind == 0 && n < lanes.size() && std::find(lanes.begin(), lanes.begin() + n, l) == lanes.begin() + n)
            lanes[n++] = l;
    for (size_t i = 0; i < n; ++i) {
        QueuedEvent cancel;
        cancel.kind = Kind::FingerCancel;
        cancel.device = lanes[i].a;
        cancel.finger = lanes[i].b;
        ApplyFinger(cancel);
    }
}

void Apply(const QueuedEvent& e) {
    auto& s = InputGlobals();
    switch (e.kind) {
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp:
    case Kind::FingerCancel: ApplyFinger(e); break;
    case Kind::MouseDown:
    case Kind::MouseUp:
    case Kind::MouseMove: ApplyMouse(e); break;
    // Wheel and text events have no lane: they add up within the frame, so nothing is lost by
    // applying them at once.
    case Kind::Wheel: s.scroll += e.wheel; break;
    case Kind::KeyDown:
    case Kind::KeyUp: ApplyKey(e); break;
    case Kind::Text:
        s.text += e.text;
        s.composition.clear();
        s.compositionCursor = 0;
        break;
    case Kind::Composition:
        s.composition = e.text;
        s.compositionCursor = e.button;
        break;
    case Kind::FocusLost: ApplyFocusLost(); break;
    }
}

// [SECTION] Developer simulation -------------------------------------------------------------------

void UpdateSimulatedFingers() {
    auto& s = InputGlobals();
    int want = 0;
    if (s.developerSimulation && s.mouseHeld[1]) {
        for (int n = 5; n >= 1 && want == 0; --n)
            if (s.keyHeld[KeyIndex(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + n))]) want = n;
    }
    float spacing = kSimulatedFingerSpacingInches * DpiOrFallback();
    bool have[5] = {};
    for (auto& t : s.live) {
        if (t.device != kSimulatedDevice || t.ended) continue;
        int k = static_cast<int>(t.finger);
        have[k] = true;
        if (k < want) t.touch.SetPosition(s.mousePosition + Vector2(spacing * static_cast<float>(k), 0.0f));
        else if (!t.began) EndTouch(t, TouchPhase::Ended); // one that just came down lifts next frame
    }
    for (int k = 0; k < want; ++k) {
        if (have[k] || FindTouch(kSimulatedDevice, k)) continue; // lifted this frame: back next frame
        if (!s.multiTouch && AnyFingerDown()) break;
        BeginTouch(kSimulatedDevice, k, s.mousePosition + Vector2(spacing * static_cast<float>(k), 0.0f), 1.0f);
    }
}

// Reads the key downs of this frame, so it must run after the events are applied, and it acts once
// per press however long the key is held.
void DeveloperKeys() {
    auto& s = InputGlobals();
    if (!s.developerSimulation) return;
    if (s.keyDown[KeyIndex(KeyCode::F7)]) {
        DeviceOrientation next = DeviceOrientation::Portrait;
        switch (s.deviceOrientation) {
        case DeviceOrientation::Portrait: next = DeviceOrientation::LandscapeLeft; break;
        case DeviceOrientation::LandscapeLeft: next = DeviceOrientation::PortraitUpsideDown; break;
        case DeviceOrientation::PortraitUpsideDown: next = DeviceOrientation::LandscapeRight; break;
        // LandscapeRight ends up here and goes round to Portrait, as do Unknown and the two flat
        // orientations.
        default: break;
        }
        Input::SetDeviceOrientation(next);
    }
    if (s.keyDown[KeyIndex(KeyCode::F8)]) Input::Shake(kDeveloperShakeSeconds);
}

// Phases, deltas and the list of this frame's touches, once the events are in.
void SettleTouches() {
    auto& s = InputGlobals();
    s.touches.clear();
    for (auto& t : s.live) {
        Vector2 p = t.touch.position();
        bool moved = p != t.frameStart;
        if (t.began) {
            t.touch.SetDeltaPosition(Vector2(0.0f));
            t.touch.SetDeltaTime(0.0f);
        } else {
            if (!t.ended) t.touch.SetPhase(moved ? TouchPhase::Moved : TouchPhase::Stationary);
            t.touch.SetDeltaPosition(p - t.frameStart);
            t.touch.SetDeltaTime(static_cast<float>(s.now - t.lastChange));
            // Delta time keeps growing while a finger rests. After a down at 2.00 s, still frames
            // at 2.02 and 2.04 report 0.02 and 0.04; a move at 2.06 reports 0.06, and another at
            // 2.08 reports 0.02.
            if (moved) t.lastChange = s.now;
        }
        s.touches.push_back(t.touch);
    }
}

} // namespace

// The order matters: last frame's leftovers are cleared first, then events are applied, then the
// touches are settled from the result. Marking the starting positions has to come before the
// events, or the deltas and the mouse axes would come out as zero.
void Input::BeginFrame() {
    auto& s = InputGlobals();
    ++s.frame;
    s.now = Time::unscaledTimeAsDouble();

    // Touches reported as ended last frame are gone; their ids rest for this frame so that a
    // new finger is never mistaken for the old one.
    s.blocked.erase(
        std::remove_if(s.blocked.begin(), s.blocked.end(), [&](const BlockedId& b) { return b.frame < s.frame; }),
        s.blocked.end());
    // The ids must be noted before the ended touches are erased on the next statement, as the live
    // list is the one place that holds them.
    for (auto& t : s.live)
        if (t.ended) s.blocked.push_back({t.touch.fingerId(), s.frame});
    s.live.erase(std::remove_if(s.live.begin(), s.live.end(), [](const LiveTouch& t) { return t.ended; }),
                 s.live.end());
    for (auto& t : s.live) {
        t.frameStart = t.touch.position();
        t.began = false;
    }

    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.mouseChanged.fill(false);
    s.mouseFrameStart = s.mousePosition;
    s.scroll = Vector2(0.0f);
    s.keyDown.reset();
    s.keyUp.reset();
    s.keyChanged.reset();
    s.text.clear();

    if (s.shakeRemaining > 0.0f) {
        s.shakeRemaining -= Time::unscaledDeltaTime();
        s.shakeSign = -s.shakeSign;
    }

    // Held-over events first: they happened before anything queued since.
    s.deferredLanes.clear();
    s.nextDeferred.clear();
    s.warnedOverflow = false;
    for (const auto& e : s.deferred) Apply(e);
    for (const auto& e : s.queue) Apply(e);
    s.deferred.clear();
    s.queue.clear();
    // deferred was just emptied, so the swap leaves the newly held-over events in it for the next
    // frame and an empty list in nextDeferred, with both keeping their storage.
    std::swap(s.deferred, s.nextDeferred);

    DeveloperKeys();
    UpdateSimulatedFingers();
    SettleTouches();
    // Comes last because the gesture step reads both the settled touches and this frame's mouse
    // buttons. Gesture listeners run inside this call, and a touch they inject lands in the
    // already emptied queue, to be applied in the next frame.
    internal::StepGestures(s.touches, s.now);
}

// [SECTION] Answers --------------------------------------------------------------------------------

int Input::touchCount() { return static_cast<int>(InputGlobals().touches.size()); }

// An index out of range is logged and answered with a placeholder touch, finger id -1 and phase
// Canceled, so the caller still gets a value it can read.
Touch Input::GetTouch(int index) {
    auto& t = InputGlobals().touches;
    if (index >= 0 && index < static_cast<int>(t.size())) return t[index];
    Debug::LogError("[Input] GetTouch index " + std::to_string(index) + " is out of range (" +
                    std::to_string(t.size()) + " touches).");
    Touch none;
    none.SetFingerId(-1);
    none.SetPhase(TouchPhase::Canceled);
    return none;
}

const std::vector<Touch>& Input::touches() { return InputGlobals().touches; }

bool Input::touchSupported() {
    // touchSeen stays set after the first real or injected touch, so the answer holds even if SDL
    // lists no touch device.
    return InputGlobals().touchSeen || InputGlobals().developerSimulation || SDL_GetNumTouchDevices() > 0;
}
bool Input::multiTouchEnabled() { return InputGlobals().multiTouch; }
// Checked when a finger comes down; fingers already down when it is switched off carry on.
void Input::SetMultiTouchEnabled(bool enabled) { InputGlobals().multiTouch = enabled; }

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kMouseButtons && InputGlobals().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtons && InputGlobals().mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtons && InputGlobals().mouseUp[button];
}
Vector3 Input::mousePosition() { return Vector3(InputGlobals().mousePosition, 0.0f); }
Vector2 Input::mouseScrollDelta() { return InputGlobals().scroll; }

// Gives the pointer's travel in this frame, scaled: 40 pixels to the right is 4.0, and upward is
// positive because y grows from the bottom. An unknown name gives 0 and is logged the first time
// it is asked for, as callers tend to ask once a frame.
float Input::GetAxis(std::string_view name) {
    auto& s = InputGlobals();
    constexpr float kSensitivity = 0.1f;
    if (name == "Mouse X") return (s.mousePosition.x - s.mouseFrameStart.x) * kSensitivity;
    if (name == "Mouse Y") return (s.mousePosition.y - s.mouseFrameStart.y) * kSensitivity;
    if (std::find(s.unknownAxes.begin(), s.unknownAxes.end(), name) == s.unknownAxes.end()) {
        s.unknownAxes.emplace_back(name);
        Debug::LogError("Input: no axis named \"" + std::string(name) + "\"");
    }
    return 0.0f;
}
bool Input::mousePresent() { return InputGlobals().mousePresent; }
void Input::SetMousePresent(bool present) { InputGlobals().mousePresent = present; }

namespace {
// Relies on the mouse codes following Mouse0 consecutively, in the order of the button numbers.
// GetKey, GetKeyDown and GetKeyUp ask this first and so answer for mouse buttons as well as keys.
int MouseButtonOf(KeyCode key) {
    int i = static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0);
    return i >= 0 && i < kMouseButtons ? i : -1;
}
} // namespace

bool Input::GetKey(KeyCode key) {
    if (int b = MouseButtonOf(key); b >= 0) return GetMouseButton(b);
    int k = KeyIndex(key);
    return k >= 0 && InputGlobals().keyHeld[k];
}

bool Input::GetKeyDown(KeyCode key) {
    if (int b = MouseButtonOf(key); b >= 0) return GetMouseButtonDown(b);
    int k = KeyIndex(key);
    return k >= 0 && InputGlobals().keyDown[k];
}

bool Input::GetKeyUp(KeyCode key) {
    if (int b = MouseButtonOf(key); b >= 0) return GetMouseButtonUp(b);
    int k = KeyIndex(key);
    return k >= 0 && InputGlobals().keyUp[k];
}

const std::string& Input::inputString() { return InputGlobals().text; }
const std::string& Input::compositionString() { return InputGlobals().composition; }
int Input::compositionCursor() { return InputGlobals().compositionCursor; }

bool Input::anyKey() {
    auto& s = InputGlobals();
    return s.keyHeld.any() || s.keyDown.any() ||
           std::find(s.mouseHeld.begin(), s.mouseHeld.end(), true) != s.mouseHeld.end() ||
           std::find(s.mouseDown.begin(), s.mouseDown.end(), true) != s.mouseDown.end();
}

bool Input::anyKeyDown() {
    auto& s = InputGlobals();
    return s.keyDown.any() || std::find(s.mouseDown.begin(), s.mouseDown.end(), true) != s.mouseDown.end();
}

Vector3 Input::acceleration() {
    auto& s = InputGlobals();
    // BeginFrame flips the sign each frame while the shake lasts, so from a rest of (0, -1, 0) the
    // readings alternate between (3, -1, 0) and (-3, -1, 0).
    if (s.shakeRemaining > 0.0f) return s.restAcceleration + Vector3(kShakeG * s.shakeSign, 0.0f, 0.0f);
    return s.restAcceleration;
}

void Input::SetAcceleration(Vector3 g) { InputGlobals().restAcceleration = g; }

DeviceOrientation Input::deviceOrientation() { return InputGlobals().deviceOrientation; }

void Input::SetDeviceOrientation(DeviceOrientation orientation) {
    auto& s = InputGlobals();
    switch (orientation) {
    case DeviceOrientation::Portrait: s.restAcceleration = {0, -1, 0}; break;
    case DeviceOrientation::PortraitUpsideDown: s.restAcceleration = {0, 1, 0}; break;
    case DeviceOrientation::LandscapeLeft: s.restAcceleration = {-1, 0, 0}; break;
    case DeviceOrientation::LandscapeRight: s.restAcceleration = {1, 0, 0}; break;
    case DeviceOrientation::FaceUp: s.restAcceleration = {0, 0, -1}; break;
    case DeviceOrientation::FaceDown: s.restAcceleration = {0, 0, 1}; break;
    default: break;
    }
    // The rest acceleration is set before this return on purpose of order: setting the same
    // orientation again still undoes an earlier SetAcceleration, while the screen is told just of
    // real changes.
    if (s.deviceOrientation == orientation) return;
    s.deviceOrientation = orientation;
    internal::ScreenFollowDevice();
}

void Input::Shake(float seconds) {
    auto& s = InputGlobals();
    // Replaces the time left rather than adding to it, so zero or a negative value stops a running
    // shake.
    s.shakeRemaining = std::max(seconds, 0.0f);
}

void Input::SetDeveloperSimulation(bool on) { InputGlobals().developerSimulation = on; }
bool Input::developerSimulation() { return InputGlobals().developerSimulation; }

void Input::ResetForTesting() { InputGlobals() = InputState{}; }

const char* ToString(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
    }
    return "Unknown";
}

} // namespace engine

namespace {
// The constant exists for the call that sets it: initialising it at start-up registers the reset
// under the Services stage.
const bool kInputReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services, "engine: input",
                                                        [] { engine::Input::ResetForTesting(); });
} // namespace
