// DevUI: the developer overlay. One per process, created in developer mode; it draws on the
// engine's Dear ImGui layer (engine/ui/DeveloperGui.h) and is never part of a child's screen.
//
// - Console: every engine log line, from any thread, is captured by the overlay's log hook into
//   a locked pending queue and handed to the main thread at the start of each GUI pass. Lines
//   are sorted into message groups by their context; a group's toast level decides which lines
//   pop up for ten seconds over the app, even while the overlay is hidden. The group list is
//   kept in the preference "DevUI.ConsoleMessageGroups".
// - Pages: named panels of the overlay's window, chosen in its page chooser: the built-in
//   "Settings", "External" and "Console", those components add (dropped once their owner is
//   gone), and those the layers below put in engine::DeveloperPages.
// - Clients: small floating windows (frame rate, memory, disk) switched on and off in the
//   "External" page and drawn while on; a client may claim the touches on its window.
// - Geometry: the window docks to an edge of the screen (or fills it) at a chosen scale; the
//   hit test tells the app's input which touches the overlay keeps.
#pragma once

#include "devtools/Export.h"

#include "devtools/ConsoleMessageGroup.h"
#include "devtools/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace VumoDebug {

class FrameRateStatsWindow;
class MemoryStatsWindow;
class LowDiskSpaceWindow;

class DEVTOOLS_API DevUI {
public:
    enum class State { Hidden = 0, Button = 1, Visible = 2, Minimized = 3 };

    static constexpr const char* kGroupsPreference = "DevUI.ConsoleMessageGroups";
    static constexpr const char* kExportFileName = "exportedConsole.txt";
    static constexpr int kMinConsoleMessages = 10;
    static constexpr int kMaxConsoleMessages = 5000;
    static constexpr float kToastSeconds = 10.0f;

    // Creates the overlay (once): loads the stored groups, registers "Ungrouped" and "DevUI",
    // takes the engine's log hook and adds its window to the ImGui layer.
    static DevUI& Create();
    // The overlay, or null before Create.
    static DevUI* Instance();
    // Removes the overlay and its hooks (tests, and the end of the process).
    static void Destroy();

    // Logs through the engine log with a context: the line joins that context's group.
    static void Log(const ConsoleContextPtr& context, engine::LogType type, std::string_view text);

    // Logs JSON text as one line, with empty objects written "{ }" so that they read apart from
    // the formatting marks of the log's own format strings.
    static void LogJson(const ConsoleContextPtr& context, engine::LogType type, std::string_view json);
    static std::string JsonForLog(std::string_view json);

    // --- Groups
    // A new context object for the group `name` (created with `order` when new).
    ConsoleContextPtr AddConsoleMessageGroup(const std::string& name, int order);
    void AddConsoleMessageGroup(const std::string& name, const ContextRef& context, int order);
    void AddConsoleMessageGroup(ConsoleMessageGroup group);
    void SetToastLevel(const std::string& groupName, ConsoleMessageLevel level);
    void SaveConsoleMessageGroups();
    void LoadConsoleMessageGroups();
    void EraseConsoleMessageGroups();
    const std::vector<ConsoleMessageGroup>& consoleMessageGroups() const { return m_Groups; }
    // The stored form: {"Groups":[{"m_Name":..,"m_ToastLevel":..,"m_Order":..},...]}.
    std::string GroupsJson() const;

    static ConsoleMessageLevel ConvertLogType(engine::LogType type);
    bool IsToastable(const ConsoleMessage& message);

    // --- Buffer
    // Moves the lines captured since the last call into the console (and toasts), then trims
    // the console to capacity. The GUI pass calls it; tests may call it directly.
    void HandOver();
    std::vector<ConsoleMessage> ConsoleMessagesCopy() const { return {m_Console.begin(), m_Console.end()}; }
    std::size_t pendingCount() const;
    const std::vector<ConsoleMessage>& toastMessages() const { return m_Toasts; }
    // A toast's one line: the first line of the message, cut to what fits in maxWidth (by the
    // measure given) with "...", or followed by "..." when the message had more lines.
    static std::string ToastLineText(const std::string& message, float maxWidth,
                                     const std::function<float(const std::string&)>& measure);
    // Drops toasts older than ten seconds of engine time (every GUI pass does).
    void ExpireToasts();
    int maxConsoleMessages() const;
    // Held to 10..5000.
    void SetMaxConsoleMessages(int capacity);
    void ClearConsole() { m_Console.clear(); }
    // Appends the buffer, one line per message, to exportedConsole.txt in the data folder and
    // logs where; returns the path (empty when the file could not be written).
    std::filesystem::path WriteConsoleToFile();

    // --- State
    State state() const { return m_State; }
    void SetState(State state);
    void Show() { SetState(State::Visible); }
    void Hide() { SetState(State::Hidden); }
    float StateTime() const { return m_StateTime; }

    // --- The corner hold that reveals the overlay
    // The top-left square's side in GUI units: an eighth of the screen's height, 48 to 200.
    static float CornerSquareSize(float screenHeightPixels, float scale);
    // One repaint: whether the corner square is pressed, and the frame's time step. Hidden, a
    // hold longer than requiredHoldSeconds() turns to Button (":-)"); Button goes back to
    // Hidden after 3 s.
    void UpdateCornerHold(bool cornerPressed, float deltaSeconds);
    // 20 s until ":-)" has once been shown, 0.75 s after.
    float requiredHoldSeconds() const { return m_RequiredButtonDownTime; }

    // --- Geometry (GUI units: screen pixels divided by the scale, y down from the top)
    enum class WindowLocation { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    // Entry 0 stands for the screen's own scale.
    static constexpr float ScalePresets[8] = {1.0f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f};
    // The scale in use: the screen's own for the "Default" entry, else the chosen preset.
    float scale() const;
    // Chooses a preset by its value (the nearest entry from 1 on).
    void SetScale(float scale);
    Popup& scalePopup() { return m_ScalePopup; }
    Popup& dockPopup() { return m_DockPopup; }
    Popup& pagesPopup() { return m_PagesPopup; }
    WindowLocation WindowDockLocation() const { return static_cast<WindowLocation>(m_DockPopup.SelectedIndex()); }
    void SetWindowDockLocation(WindowLocation dock) { m_DockPopup.SetSelectedIndex(static_cast<int>(dock)); }
    bool IsFullScreen = false;
    // The window for a dock, scale and full-screen choice on a screen of `screen` pixels.
    static engine::Rect GetBaseWindowRect(WindowLocation dock, float scale, bool fullScreen, engine::Vector2 screen);
    // The follow camera's viewport for a dock (normalised, origin bottom-left).
    static engine::Rect GetDebugCameraRect(WindowLocation dock);
    // Recomputes ButtonRect, WindowRect and WindowRectMinimized for a screen size (each pass).
    void UpdateGeometry(engine::Vector2 screenPixels);
    engine::Rect ButtonRect, WindowRect, WindowRectMinimized;
    // Whether the overlay keeps a touch at a screen point (pixels, origin bottom-left).
    bool HitTest(engine::Vector2 screenPosition, float screenHeightPixels) const;
    static constexpr int kTouchPriority = 10000;
    // Takes the overlay's place among the touch dispatcher's observers once there is one, so
    // the touches it keeps reach no touch area of the app beneath (each frame tries).
    void ObserveTouches();
    bool observesTouches() const { return m_TouchObserver != nullptr && m_TouchObserverAdded; }

    // --- The follow camera: a small view in the corner away from the window that follows a
    // chosen object, created on first use.
    static void LookAt(const engine::Ref<engine::Transform>& target);
    engine::Ref<engine::Transform> DebugCameraTarget;
    engine::Ref<engine::Camera> DebugCamera();
    // The transform of a component or a scene object; null for anything else or a gone one.
    static engine::Ref<engine::Transform> GetObjectTransform(const engine::Object* object);
    // One frame of the camera's critically damped follow (0.25 s) towards the target.
    void UpdateDebugCamera(float deltaSeconds);

    // --- Pages
    static constexpr int FirstRemovablePageIndex = 3;
    // Adds a page unless one of that name exists (then -1). With an owner the page goes once
    // the owner is gone; unless silent the addition is logged.
    int AddPage(std::string name, std::function<void()> draw);
    int AddPage(std::string name, ContextRef owner, std::function<void()> draw, std::function<void()> postDraw = {},
                bool silent = false);
    // A page listing a group of scene objects, drawn by DefaultDrawGroupPage unless another
    // routine is given; the group's names are not checked against the other pages'.
    int AddGroupPage(std::string name, std::vector<engine::Ref<engine::GameObject>> contexts,
                     std::function<void(const std::vector<engine::Ref<engine::GameObject>>&)> draw = {},
                     bool silent = false);
    // One row per object: on/off switch, name, world position, layer; grey while inactive.
    static void DefaultDrawGroupPage(const std::vector<engine::Ref<engine::GameObject>>& group);
    // The rows of a group page as text, grey rows marked (the same figures the page draws).
    struct GroupRow {
        bool activeSelf, activeInHierarchy;
        std::string name, position, layer;
    };
    static std::vector<GroupRow> GroupPageRows(const std::vector<engine::Ref<engine::GameObject>>& group);
    bool HasPage(const std::string& name) const;
    // Removes the page with that id (from the first removable page on).
    void RemovePage(int id);
    // Removes the page at an index, keeping the chooser on the page that was shown (or on the
    // last page when the shown one goes).
    void RemovePageAt(int index);
    // Drops pages whose owner is gone and follows the lower layers' pages (each layout pass).
    void RemoveInvalidPages();
    std::vector<std::string> pageNames() const;
    int CurrentPageIndex() const { return m_PagesPopup.SelectedIndex(); }
    void SetCurrentPageIndex(int index) { m_PagesPopup.SetSelectedIndex(index); }
    void SelectPage(const std::string& name);
    // Selects the page of that name now, or as soon as a page of that name is added.
    void SelectPageWhenAdded(const std::string& name);

    // --- Clients
    using HitTestFunc = std::function<bool(engine::Vector2 guiPoint)>;
    int AddClient(std::string name, std::function<void()> draw, bool enabled = false);
    // A client switched off, with an owner (dropped once gone) and a hit test of its window.
    int AddDebugGUI(std::string name, ContextRef owner, std::function<void()> draw, HitTestFunc hitTest,
                    bool silent = false);
    void RemoveClient(int id);
    bool IsClientEnabled(int id) const;
    void SetClientEnabled(int id, bool enabled);
    void SetClientEnabled(const std::string& name, bool enabled);
    std::vector<std::string> clientNames() const;
    // Drops clients whose owner is gone or that cannot draw (every pass).
    void RemoveInvalidClients();

    FrameRateStatsWindow& frameRateWindow() { return *m_FrameRate; }
    MemoryStatsWindow& memoryWindow() { return *m_Memory; }
    LowDiskSpaceWindow& lowDiskWindow() { return *m_LowDisk; }

    // Keeps an object that a page of the overlay draws from, for as long as the overlay lives.
    void Keep(std::shared_ptr<void> object) { m_Kept.push_back(std::move(object)); }

    // Runs a page's or a client's drawing; a failure it raises ends that drawing for this pass
    // and is logged as an exception, never taken further. False when it failed.
    static bool RunGuarded(const std::function<void()>& draw);

    // The whole ImGui pass: hand-over, toasts, the overlay window and the clients.
    void DrawGui();

    ~DevUI();

private:
    DevUI();
    void Capture(engine::LogType type, const std::string& message, const std::string& stackTrace);
    void TrimConsole();
    void SortGroups();
    void DrawToasts();
    void DrawWindow();
    void DrawConsolePage();
    void DrawSettingsPage();
    void DrawClientsPage();

    struct Page {
        int id;
        std::string name;
        std::function<void()> draw;
        std::function<void()> postDraw;
        ContextRef owner;
        bool owned = false;
        int lowerLayerId = 0; // a page of engine::DeveloperPages
        bool IsInvalid() const { return !draw || (owned && !owner.Alive()); }
    };
    struct Client {
        int id;
        std::string name;
        std::function<void()> draw;
        bool enabled;
        ContextRef owner;
        bool owned = false;
        HitTestFunc hitTest;
    };
    void RebuildPageNames();
    void SyncLowerLayerPages();
    void DrawMinimized();

    mutable std::mutex m_PendingLock;
    std::deque<ConsoleMessage> m_Pending;
    int m_MaxConsoleMessages = 500; // read off the main thread under m_PendingLock
    std::thread::id m_MainThread;

    std::deque<ConsoleMessage> m_Console;
    std::vector<ConsoleMessage> m_Toasts;
    std::vector<ConsoleMessageGroup> m_Groups;
    ConsoleContextPtr m_OwnContext;

    State m_State = State::Hidden;
    float m_StateTime = 0;
    float m_ButtonDownTime = 0;
    float m_RequiredButtonDownTime = 20.0f;
    std::vector<Page> m_Pages;
    std::vector<Client> m_Clients;
    Popup m_PagesPopup;
    Popup m_ScalePopup;
    Popup m_DockPopup;
    int m_LowerLayerRevision = -1;
    int m_GroupSink = 0;
    bool m_SelectTab = false;
    std::string m_WantedPage;
    int m_NextId = 1;
    bool m_AutoScroll = true;
    bool m_Wrap = true;
    float m_FontScale = 1.0f;

    std::vector<std::shared_ptr<void>> m_Kept;
    struct TouchObserver;
    std::unique_ptr<TouchObserver> m_TouchObserver;
    bool m_TouchObserverAdded = false;
    engine::Ref<engine::Camera> m_DebugCamera;
    engine::Vector3 m_DebugCameraVelocity{0.0f};
    int m_LogHook = 0;
    int m_WindowId = 0;
    int m_FrameHook = 0;
    std::unique_ptr<FrameRateStatsWindow> m_FrameRate;
    std::unique_ptr<MemoryStatsWindow> m_Memory;
    std::unique_ptr<LowDiskSpaceWindow> m_LowDisk;
};

} // namespace VumoDebug
