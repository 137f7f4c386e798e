// DevUI: capture and hand-over of log lines, message groups and their stored form, and the
// overlay's ImGui window with its built-in pages.
//
// [SECTION] Life
// [SECTION] Capture and hand-over
// [SECTION] Groups
// [SECTION] Pages and clients
// [SECTION] Geometry and hit testing
// [SECTION] Follow camera
// [SECTION] Drawing

#include "devtools/DevUI.h"

#include "devtools/BugReporter.h"
#include "devtools/DebugUtils.h"
#include "devtools/FrameRateStatsWindow.h"
#include "devtools/LowDiskSpaceWindow.h"
#include "devtools/MemoryStatsWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"

#include "framework/presentation/Layout/ScreenUtility.h"
#include "framework/presentation/Touch/TouchDispatcher.h"
#include "screens/core/ConsoleGroupSlot.h"

#include <imgui.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <fstream>

namespace VumoDebug {

namespace {
// Made by Create and deleted by Destroy. It is null before the one and after the other, so users
// of Instance() have to test it, as LookAt does.
DevUI* s_Instance = nullptr;
// The context of the log call running on this thread (DevUI::Log sets it around the call).
thread_local ContextRef t_LogContext;
// Marks a line whose time is not known yet. Capture writes this value and HandOver compares for
// exactly it, which works because nothing calculates with it in between.
constexpr float kPendingTime = -1.0f;

// Text of nothing but white space comes back empty, which also keeps npos out of the arithmetic
// below; " a b\n" gives "a b".
std::string Trim(const std::string& text) {
    const char* ws = " \t\r\n\v\f";
    std::size_t b = text.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    std::size_t e = text.find_last_not_of(ws);
    return text.substr(b, e - b + 1);
}

ImVec4 KindColour(engine::LogType type) {
    switch (type) {
    case engine::LogType::Error:
    case engine::LogType::Assert:
    case engine::LogType::Exception: return ImVec4(1.0f, 0.45f, 0.4f, 1.0f);
    case engine::LogType::Warning: return ImVec4(1.0f, 0.85f, 0.35f, 1.0f);
    case engine::LogType::Log: break;
    }
    return ImVec4(0.9f, 0.9f, 0.9f, 1.0f);
}
} // namespace

// Answers for new touches with the overlay's own hit test. It holds a plain reference to the
// overlay, so the overlay's destructor has to take it out of the dispatcher.
struct DevUI::TouchObserver : VumoTouch::ISingleTouchObserver {
    explicit TouchObserver(DevUI& ui) : ui(ui) {}
    bool OnTouchBegan(const VumoTouch::TouchPtr& touch) override {
        return touch && ui.HitTest(touch->Position(), static_cast<float>(engine::Screen::height()));
    }
    void OnTouchMoved(const VumoTouch::TouchPtr&) override {}
    void OnTouchEnded(const VumoTouch::TouchPtr&) override {}
    void OnTouchCancelled(const VumoTouch::TouchPtr&) override {}
    DevUI& ui;
};

// [SECTION] Life

DevUI& DevUI::Create() {
    if (!s_Instance) s_Instance = new DevUI();
    return *s_Instance;
}

DevUI* DevUI::Instance() { return s_Instance; }

void DevUI::Destroy() {
    // Deleting null does nothing, so this may be called with no overlay. The pointer is cleared
    // last, so Instance() still gives the overlay while its destructor runs.
    delete s_Instance;
    s_Instance = nullptr;
}

static std::vector<std::string> ScaleNames() {
    // Entry i names ScalePresets[i] for i from 1 to 7, and entry 0 means the screen's own ratio.
    // The chooser's index therefore serves directly as the preset index in scale().
    std::vector<std::string> names{"Default"};
    for (int i = 1; i < 8; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1fx", DevUI::ScalePresets[i]);
        names.push_back(text);
    }
    return names;
}

// Has to run on the main thread, because the thread id stored here decides in Capture which lines
// may read the engine's time. The order of the steps matters: stored groups are loaded before the
// defaults, the built-in pages come before others, and the built-in clients get their draw
// functions once their ids are known.
DevUI::DevUI()
    : m_MainThread(std::this_thread::get_id()), m_PagesPopup(engine::Rect(0, 0, 300, 32), {}),
      m_ScalePopup(engine::Rect(0, 0, 100, 32), ScaleNames()),
      m_DockPopup(engine::Rect(0, 0, 100, 32), {"Top", "Bottom", "Left", "Right"}),
      m_FrameRate(std::make_unique<FrameRateStatsWindow>()), m_Memory(std::make_unique<MemoryStatsWindow>()),
      m_LowDisk(std::make_unique<LowDiskSpaceWindow>()) {
    // Stored toast levels and orders win over the built-in defaults below.
    LoadConsoleMessageGroups();
    // INT_MIN sorts this group to the front, where IsToastable looks up the level for lines that
    // no other group claims; INT_MIN + 1 puts the overlay's own group right behind it. A name that
    // was already loaded is not added again, which is how the stored level survives.
    AddConsoleMessageGroup("Ungrouped", ContextRef(), INT_MIN);
    // The member keeps this context alive. The group holds it weakly and would lose it if only a
    // local pointer owned it.
    m_OwnContext = std::make_shared<ConsoleContext>(ConsoleContext{"DevUI"});
    AddConsoleMessageGroup("DevUI", m_OwnContext, INT_MIN + 1);

    // The callback captures `this`, so the id is kept for the destructor to remove the hook.
    m_LogHook = engine::Debug::AddHook([this](engine::LogType type, const std::string& message,
                                              const std::string& trace) { Capture(type, message, trace); });

    // Pages are addressed by position: this order makes "Console" index 2, the value selected
    // below.
    AddPage("Settings", [this] { DrawSettingsPage(); });
    AddPage("External", [this] { DrawClientsPage(); });
    AddPage("Console", [this] { DrawConsolePage(); });
    // The chooser opens on the console, the page a developer looks at first.
    m_PagesPopup.SetSelectedIndex(2);
    IsFullScreen = VumoLayout::ScreenUtility::IsPhone();
    // Moves the follow camera's picture as soon as another side is chosen. With no camera yet
    // there is nothing to do, because DebugCamera() reads the docking side when it makes one.
    m_DockPopup.AddSelectionListener([this](int, int dock) {
        if (m_DebugCamera) m_DebugCamera->SetRect(GetDebugCameraRect(static_cast<WindowLocation>(dock)));
    });

    // The windows keep their rectangles in screen pixels; the hit test asks in GUI units.
    auto windowHit = [this](const engine::Rect* rect) {
        // Multiplying turns GUI units back into pixels: at scale 2 the point (50, 40) is tested as
        // (100, 80). The rectangle is reached by pointer, so the test sees where the window is
        // now.
        return [this, rect](engine::Vector2 p) { return rect->Contains(p * scale()); };
    };
    // These clients are added without a draw function because the function needs the id that
    // AddDebugGUI returns; the loop below finds each one by that id and fills it in.
    int frameRate = AddDebugGUI("Frame Rate Stats", ContextRef(), nullptr, windowHit(&m_FrameRate->WindowRect), true);
    int memory = AddDebugGUI("Memory Stats", ContextRef(), nullptr, windowHit(&m_Memory->WindowRect), true);
    int disk = AddDebugGUI("Disk Space", ContextRef(), nullptr, windowHit(&m_LowDisk->WindowRect), true);
    for (Client& c : m_Clients) {
        int id = c.id;
        if (id == frameRate)
            c.draw = [this, id] {
                // When the window clears `open`, its client is switched off, just as if it had
                // been unticked on the "External" page.
                bool open = true;
                m_FrameRate->Draw(open);
                if (!open) SetClientEnabled(id, false);
            };
        if (id == memory)
            c.draw = [this, id] {
                bool open = true;
                m_Memory->Draw(open);
                if (!open) SetClientEnabled(id, false);
            };
        if (id == disk)
            c.draw = [this, id] {
                bool open = true;
                m_LowDisk->Draw(open);
                if (!open) SetClientEnabled(id, false);
            };
    }
    // Runs each frame whatever state the overlay is in, so the follow camera moves and the touch
    // observer gets registered even while nothing is shown.
    m_FrameHook = engine::Engine::AddPhaseHook(engine::FramePhase::BeforeUpdate, [this, frameRate] {
        m_FrameRate->OnFrame(engine::Time::unscaledDeltaTime(), IsClientEnabled(frameRate));
        m_Memory->OnFrame();
        UpdateDebugCamera(engine::Time::deltaTime());
        ObserveTouches();
    });
    m_WindowId = engine::DeveloperGui::AddWindow("DevUI", [this] { DrawGui(); });
    // The layers below put their pages and console groups in slots of their own; the overlay
    // takes both over.
    engine::DeveloperPages::SetHosted(true);
    // Takes over the pages that exist already; later changes are picked up through
    // RemoveInvalidPages on each drawing pass.
    SyncLowerLayerPages();
    ConsoleGroupSlot::SetSink(
        [this](const std::string& name, int order, const engine::Ref<engine::GameObject>& context) {
            AddConsoleMessageGroup(name, ContextRef::Of(context.get()), order);
        });

    // Filed under `this`, the key the destructor passes to Unsubscribe; left in place, the
    // callback would read a deleted overlay.
    BugReporter::Instance().OnCreateBugReport.push_back(
        {this, [this](BugReport& report) { report.Add("appInfo", DevUIRecord(*this)); }});
}

DevUI::~DevUI() {
    // The destructor takes back what the constructor and ObserveTouches registered, since those
    // callbacks refer to this object. A new registration that captures `this` needs its
    // counterpart here.
    if (m_TouchObserverAdded)
        if (auto dispatcher = VumoTouch::TouchDispatcher::ExistingInstance()) dispatcher->Remove(m_TouchObserver.get());
    // The camera sits on a game object of its own under another parent, so it would stay in the
    // scene if it were not destroyed here.
    if (m_DebugCamera) engine::Object::Destroy(m_DebugCamera->gameObject());
    ConsoleGroupSlot::SetSink(nullptr);
    engine::DeveloperPages::SetHosted(false);
    BugReporter::Instance().Unsubscribe(this);
    engine::Debug::RemoveHook(m_LogHook);
    engine::Engine::RemovePhaseHook(m_FrameHook);
    engine::DeveloperGui::RemoveWindow(m_WindowId);
}

void DevUI::Log(const ConsoleContextPtr& context, engine::LogType type, std::string_view text) {
    // The context travels beside the log call in a thread-local that Capture reads. The earlier
    // value is put back instead of cleared, so a log call made inside another one leaves the outer
    // context in place.
    ContextRef previous = t_LogContext;
    t_LogContext = context;
    engine::Debug::Write(type, text);
    t_LogContext = previous;
}

std::string DevUI::JsonForLog(std::string_view json) {
    // The braces are doubled for the format and undoubled again when it is filled with the text
    // as its one argument: what remains is the "{ }" of empty objects.
    std::string out;
    // {"a":{},"b":1} becomes {"a":{ },"b":1}. The closing brace is consumed by the extra ++i, and
    // a brace at the very end is copied as it is because i + 1 is checked before it is read.
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '{' && i + 1 < json.size() && json[i + 1] == '}') {
            out += "{ }";
            ++i;
        } else {
            out += json[i];
        }
    }
    return out;
}

void DevUI::LogJson(const ConsoleContextPtr& context, engine::LogType type, std::string_view json) {
    Log(context, type, JsonForLog(json));
}

// [SECTION] Capture and hand-over

void DevUI::Capture(engine::LogType type, const std::string& message, const std::string& stackTrace) {
    // The record is finished before the lock is taken, so logging threads hold each other up only
    // for the queue itself. A stack trace goes on a new line, and toasts and the minimized bar cut
    // the message at the first line break.
    ConsoleMessage record;
    record.Message =
        Trim(type == engine::LogType::Exception && !stackTrace.empty() ? message + "\n" + stackTrace : message);
    record.LogType = type;
    // The overlay's own contexts first; else the engine object the line was logged with.
    record.context = t_LogContext ? t_LogContext : ContextRef::Of(engine::Debug::CurrentContext());
    // Engine time is the main thread's; lines from other threads take it at the hand-over.
    record.Time = std::this_thread::get_id() == m_MainThread ? engine::Time::time() : kPendingTime;
    std::lock_guard<std::mutex> lock(m_PendingLock);
    m_Pending.push_back(std::move(record));
    while (static_cast<int>(m_Pending.size()) > m_MaxConsoleMessages) m_Pending.pop_front();
}

std::size_t DevUI::pendingCount() const {
    std::lock_guard<std::mutex> lock(m_PendingLock);
    return m_Pending.size();
}

int DevUI::maxConsoleMessages() const {
    // Locked because Capture reads the same number on other threads. The mutex is not recursive,
    // so code that already holds it must not call this.
    std::lock_guard<std::mutex> lock(m_PendingLock);
    return m_MaxConsoleMessages;
}

void DevUI::SetMaxConsoleMessages(int capacity) {
    std::lock_guard<std::mutex> lock(m_PendingLock);
    // Only the limit changes here. Waiting lines are cut at the next Capture and the console's own
    // at the next HandOver.
    m_MaxConsoleMessages = std::clamp(capacity, kMinConsoleMessages, kMaxConsoleMessages);
}

void DevUI::HandOver() {
    std::deque<ConsoleMessage> taken;
    {
        // The swap takes the whole queue at once and the lock ends with this block. Other threads
        // then wait only for the swap, and TrimConsole below can lock the same mutex without a
        // deadlock.
        std::lock_guard<std::mutex> lock(m_PendingLock);
        taken.swap(m_Pending);
    }
    for (ConsoleMessage& m : taken) {
        // A line from another thread gets the time of this pass, so its toast ages from now and
        // not from when it was written.
        if (m.Time == kPendingTime) m.Time = engine::Time::time();
        // The toast is copied before the next statement moves the line into the console; in the
        // other order the copy would be taken from a moved-from message.
        if (m.ForceToast || IsToastable(m)) m_Toasts.push_back(m);
        m_Console.push_back(std::move(m));
    }
    TrimConsole();
}

void DevUI::TrimConsole() {
    int capacity = maxConsoleMessages();
    while (static_cast<int>(m_Console.size()) > capacity) m_Console.pop_front();
}

std::filesystem::path DevUI::WriteConsoleToFile() {
    std::filesystem::path path = engine::Paths::persistentDataPath() / kExportFileName;
    // Append mode keeps earlier exports, so writing twice puts the same lines in the file twice.
    // Lines still waiting in m_Pending are not included.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    for (const ConsoleMessage& m : m_Console) out << m.Message << '\n';
    // Closing flushes the stream, so a write that fails only at that point is still noticed by the
    // test below.
    out.close();
    if (!out) {
        Log(m_OwnContext, engine::LogType::Error, "DevUI: could not write the console log to " + path.string());
        return {};
    }
    // Written after the file is closed, so this line reaches the console at a later hand-over and
    // is not in the file just made.
    Log(m_OwnContext, engine::LogType::Log, "Wrote console log to file " + path.string());
    return path;
}

// [SECTION] Groups

ConsoleMessageLevel DevUI::ConvertLogType(engine::LogType type) {
    // A group lets through the levels up to its own number: one set to Errors (2) passes errors
    // (2), asserts and exceptions (1), but not warnings (3).
    switch (type) {
    case engine::LogType::Error: return ConsoleMessageLevel::Errors;
    case engine::LogType::Assert: return ConsoleMessageLevel::Exceptions;
    case engine::LogType::Warning: return ConsoleMessageLevel::Warnings;
    case engine::LogType::Log: return ConsoleMessageLevel::Messages;
    case engine::LogType::Exception: return ConsoleMessageLevel::Exceptions;
    }
    return ConsoleMessageLevel::None;
}

bool DevUI::IsToastable(const ConsoleMessage& message) {
    // A line with a live context is judged by the groups that hold it, and one that allows it is
    // enough. If some hold it and none allows it, the answer is no. The first group decides only
    // for lines without a live context or with one that no other group holds. Example: a warning
    // (3) whose context is in a group set to Errors (2) and in another set to Messages (4) is
    // shown because of the second.
    if (m_Groups.empty()) return false;
    ConsoleMessageLevel level = ConvertLogType(message.LogType);
    if (const void* context = message.Context()) {
        bool included = false;
        for (std::size_t i = 1; i < m_Groups.size(); ++i) {
            // This question also changes the group: references whose context is gone are erased on
            // the way.
            if (!m_Groups[i].IncludesContext(context)) continue;
            if (m_Groups[i].m_ToastLevel >= level) return true;
            included = true;
        }
        if (included) return false;
    }
    return m_Groups[0].m_ToastLevel >= level;
}

ConsoleContextPtr DevUI::AddConsoleMessageGroup(const std::string& name, int order) {
    // The caller has to keep the returned pointer. The group refers to it weakly, so once the last
    // owner lets go, the group matches no more lines through it.
    auto context = std::make_shared<ConsoleContext>(ConsoleContext{"AutoGroupContext-" + name});
    AddConsoleMessageGroup(name, context, order);
    return context;
}

void DevUI::AddConsoleMessageGroup(const std::string& name, const ContextRef& context, int order) {
    // A group that exists keeps its level and its order; the order passed in counts only for a new
    // name. Only a new group is saved, because contexts are not part of the stored form.
    auto found = std::find_if(m_Groups.begin(), m_Groups.end(), [&](const auto& g) { return g.m_Name == name; });
    if (found == m_Groups.end()) {
        ConsoleMessageGroup group;
        group.m_Name = name;
        group.m_Order = order;
        AddConsoleMessageGroup(std::move(group));
        SaveConsoleMessageGroups();
    }
    // The first group collects the lines of no other group; it never holds contexts.
    if (context && !m_Groups.empty() && m_Groups.front().m_Name != name) {
        // Searched again by name, because adding a group may reallocate and sort the vector, after
        // which the iterator found above no longer holds.
        for (ConsoleMessageGroup& g : m_Groups)
            if (g.m_Name == name) g.AddContext(context);
    }
}

void DevUI::AddConsoleMessageGroup(ConsoleMessageGroup group) {
    // A taken name is ignored, so the first entry wins. This overload does not save, which lets
    // LoadConsoleMessageGroups add what it reads without writing the preference again for each
    // entry.
    for (const ConsoleMessageGroup& g : m_Groups)
        if (g.m_Name == group.m_Name) return;
    m_Groups.push_back(std::move(group));
    SortGroups();
}

void DevUI::SortGroups() {
    // Equal orders fall back to the name: Ungrouped (INT_MIN), B (0) and A (0) end as Ungrouped,
    // A, B. The orders are compared and not subtracted, because subtracting from INT_MIN can
    // overflow.
    std::stable_sort(m_Groups.begin(), m_Groups.end(), [](const auto& a, const auto& b) {
        if (a.m_Order != b.m_Order) return a.m_Order < b.m_Order;
        return a.m_Name < b.m_Name;
    });
}

void DevUI::SetToastLevel(const std::string& groupName, ConsoleMessageLevel level) {
    for (ConsoleMessageGroup& g : m_Groups)
        if (g.m_Name == groupName) g.m_ToastLevel = level;
    SaveConsoleMessageGroups();
}

std::string DevUI::GroupsJson() const {
    nlohmann::ordered_json groups = nlohmann::ordered_json::array();
    for (const ConsoleMessageGroup& g : m_Groups) {
        // Contexts are left out, as they are addresses of this run. LoadConsoleMessageGroups reads
        // these same three keys, so a key changed here has to change there too, or stored groups
        // are skipped.
        nlohmann::ordered_json o;
        o["m_Name"] = g.m_Name;
        o["m_ToastLevel"] = static_cast<int>(g.m_ToastLevel);
        o["m_Order"] = g.m_Order;
        groups.push_back(std::move(o));
    }
    nlohmann::ordered_json root;
    root["Groups"] = std::move(groups);
    // With the `replace` handler, a group name that is not valid UTF-8 gets replacement
    // characters; the default handler would throw.
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void DevUI::SaveConsoleMessageGroups() {
    engine::PlayerPrefs::SetString(kGroupsPreference, GroupsJson());
    engine::PlayerPrefs::Save();
}

void DevUI::LoadConsoleMessageGroups() {
    if (!engine::PlayerPrefs::HasKey(kGroupsPreference)) return;
    std::string text = engine::PlayerPrefs::GetString(kGroupsPreference);
    // With exceptions turned off, malformed text gives a discarded value, which the test below
    // turns into a warning instead of a failure in the constructor.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("Groups") || !root["Groups"].is_array()) {
        engine::Debug::LogWarning("DevUI: the stored console groups could not be read; starting from the defaults");
        return;
    }
    for (const nlohmann::json& stored : root["Groups"]) {
        if (!stored.is_object() || !stored.contains("m_Name") || !stored["m_Name"].is_string()) continue;
        // An entry with a field that does not read is left out: its group keeps its defaults.
        auto level = stored.find("m_ToastLevel");
        auto order = stored.find("m_Order");
        if (level == stored.end() || !level->is_number_integer() || order == stored.end() ||
            !order->is_number_integer())
            continue;
        long long levelValue = level->get<long long>();
        long long orderValue = order->get<long long>();
        // Checked as long long before the casts: 0 to 4 are the values of the enum, and an order
        // outside int would not survive the narrowing. A stored level of 5 leaves the entry out.
        if (levelValue < 0 || levelValue > 4 || orderValue < INT_MIN || orderValue > INT_MAX) continue;
        ConsoleMessageGroup group;
        group.m_Name = stored["m_Name"].get<std::string>();
        group.m_ToastLevel = static_cast<ConsoleMessageLevel>(levelValue);
        group.m_Order = static_cast<int>(orderValue);
        AddConsoleMessageGroup(std::move(group));
    }
}

void DevUI::EraseConsoleMessageGroups() {
    // Removes only the stored text. The groups in memory keep their levels, and the next changed
    // level or new group stores them all again.
    engine::PlayerPrefs::DeleteKey(kGroupsPreference);
    engine::PlayerPrefs::Save();
}

// [SECTION] Pages and clients

int DevUI::AddPage(std::string name, std::function<void()> draw) {
    return AddPage(std::move(name), ContextRef(), std::move(draw), {}, true);
}

int DevUI::AddPage(std::string name, ContextRef owner, std::function<void()> draw, std::function<void()> postDraw,
                   bool silent) {
    // A name already in use is refused with -1, and the page that has it stays as it is.
    if (HasPage(name)) return -1;
    int id = m_NextId++;
    // Noted now because a reference whose context has gone later looks the same as one that was
    // empty from the start. The flag tells a page that lost its owner from one that had none.
    bool owned = owner.Alive();
    m_Pages.push_back({id, name, std::move(draw), std::move(postDraw), owner, owned, 0});
    RebuildPageNames();
    if (!silent && owned) {
        // The context is set by hand because Log() takes only the overlay's own kind of context,
        // while an owner may also be an engine object.
        ContextRef previous = t_LogContext;
        t_LogContext = owner;
        engine::Debug::Write(engine::LogType::Log, "DevUI: Added Page: " + name);
        t_LogContext = previous;
    }
    return id;
}

int DevUI::AddGroupPage(std::string name, std::vector<engine::Ref<engine::GameObject>> contexts,
                        std::function<void(const std::vector<engine::Ref<engine::GameObject>>&)> draw, bool silent) {
    if (!draw) draw = &DefaultDrawGroupPage;
    int id = m_NextId++;
    // The count and the first context are taken before the vector is moved into the page's body
    // below; read afterwards, they would come from a moved-from vector.
    std::size_t count = contexts.size();
    ContextRef first = count ? ContextRef::Of(contexts.front().get()) : ContextRef();
    auto body = [contexts = std::move(contexts), draw] { draw(contexts); };
    m_Pages.push_back({id, name, body, {}, ContextRef(), false, 0});
    RebuildPageNames();
    if (!silent) {
        ContextRef previous = t_LogContext;
        t_LogContext = first;
        engine::Debug::Write(engine::LogType::Log,
                             "DevUI: Added Group Page: " + name + " (" + std::to_string(count) + " items)");
        t_LogContext = previous;
    }
    return id;
}

std::vector<DevUI::GroupRow> DevUI::GroupPageRows(const std::vector<engine::Ref<engine::GameObject>>& group) {
    std::vector<GroupRow> rows;
    for (const auto& go : group) {
        // Empty references give no row, so the result may be shorter than the group.
        // DefaultDrawGroupPage skips the same entries to stay in step.
        if (!go) continue;
        engine::Vector3 p = go->transform()->position();
        char position[96];
        std::snprintf(position, sizeof position, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
        rows.push_back({go->activeSelf(), go->activeInHierarchy(), go->name(), position,
                        engine::LayerMask::LayerToName(go->layer())});
    }
    return rows;
}

void DevUI::DefaultDrawGroupPage(const std::vector<engine::Ref<engine::GameObject>>& group) {
    if (group.empty()) return ImGui::TextUnformatted("No objects in page group.");
    std::vector<GroupRow> rows = GroupPageRows(group);
    if (ImGui::BeginTable("group", 4)) {
        ImGui::TableSetupColumn("On", ImGuiTableColumnFlags_WidthFixed, 32);
        ImGui::TableSetupColumn(("Name (" + std::to_string(group.size()) + " total objects)").c_str());
        ImGui::TableSetupColumn("Position", ImGuiTableColumnFlags_WidthFixed, 200);
        ImGui::TableSetupColumn("Layer", ImGuiTableColumnFlags_WidthFixed, 120);
        ImGui::TableHeadersRow();
        std::size_t row = 0;
        for (const auto& go : group) {
            if (!go) continue;
            // The row counter moves only for objects that exist: with the group {A, null, B}, B
            // uses rows[1].
            const GroupRow& r = rows[row++];
            ImVec4 tint = r.activeInHierarchy ? ImVec4(1, 1, 1, 1) : ImVec4(0.5f, 0.5f, 0.5f, 1);
            ImGui::PushStyleColor(ImGuiCol_Text, tint);
            // The checkboxes share one label, so the row number is what keeps their ImGui ids
            // apart.
            ImGui::PushID(static_cast<int>(row));
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            bool on = r.activeSelf;
            // The rows were read before the loop, so the effect of switching an object off shows
            // in the table from the next pass on.
            if (ImGui::Checkbox("##on", &on)) go->SetActive(on);
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(r.name.c_str());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(r.position.c_str());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(r.layer.c_str());
            ImGui::PopID();
            ImGui::PopStyleColor();
        }
        ImGui::EndTable();
    }
}

bool DevUI::HasPage(const std::string& name) const {
    return std::any_of(m_Pages.begin(), m_Pages.end(), [&](const Page& p) { return p.name == name; });
}

void DevUI::RebuildPageNames() { m_PagesPopup.SetListContent(pageNames()); }

void DevUI::RemovePage(int id) {
    // Starts behind the built-in pages, so their ids are ignored here, as is an id that no page
    // has.
    for (int i = FirstRemovablePageIndex; i < static_cast<int>(m_Pages.size()); ++i)
        if (m_Pages[i].id == id) return RemovePageAt(i);
}

void DevUI::RemovePageAt(int index) {
    if (index < FirstRemovablePageIndex || index >= static_cast<int>(m_Pages.size())) return;
    // Done before the erase, while the old size still counts: size - 2 is then the last index that
    // will remain. With 6 pages, page 4 removed and page 5 selected, the selection becomes 4. A
    // selection in front of the removed page does not move.
    if (m_PagesPopup.SelectedIndex() >= index)
        m_PagesPopup.SetSelectedIndex(std::max(static_cast<int>(m_Pages.size()) - 2, 0));
    Page page = m_Pages[index];
    ContextRef previous = t_LogContext;
    t_LogContext = page.owner;
    engine::Debug::Write(engine::LogType::Warning, "DevUI: Removed Page: " + page.name);
    t_LogContext = previous;
    m_Pages.erase(m_Pages.begin() + index);
    RebuildPageNames();
}

void DevUI::SyncLowerLayerPages() {
    int revision = engine::DeveloperPages::revision();
    // This is asked on each drawing pass, so an unchanged revision ends it before the page lists
    // are copied and compared.
    if (revision == m_LowerLayerRevision) return;
    m_LowerLayerRevision = revision;
    std::vector<engine::DeveloperPages::Page> lower = engine::DeveloperPages::pages();
    // Backwards, because RemovePageAt erases and shifts the entries behind the index. A
    // lowerLayerId of 0 marks a page that was added to the overlay directly, which this loop has
    // to leave alone.
    for (int i = static_cast<int>(m_Pages.size()) - 1; i >= FirstRemovablePageIndex; --i) {
        int lowerId = m_Pages[i].lowerLayerId;
        if (lowerId == 0) continue;
        bool still = std::any_of(lower.begin(), lower.end(), [&](const auto& p) { return p.id == lowerId; });
        if (!still) RemovePageAt(i);
    }
    for (const engine::DeveloperPages::Page& p : lower) {
        bool known = std::any_of(m_Pages.begin(), m_Pages.end(), [&](const Page& q) { return q.lowerLayerId == p.id; });
        if (known || HasPage(p.name)) continue;
        int id = m_NextId++;
        m_Pages.push_back({id, p.name, p.body, {}, ContextRef(), false, p.id});
    }
    RebuildPageNames();
}

void DevUI::SelectPageWhenAdded(const std::string& name) {
    // `name` may be m_WantedPage itself, as when RemoveInvalidPages calls this, so the member is
    // cleared only after the last use of `name`.
    m_WantedPage = name;
    if (HasPage(name)) {
        SelectPage(name);
        m_WantedPage.clear();
    }
}

void DevUI::RemoveInvalidPages() {
    SyncLowerLayerPages();
    // Tried on each pass until the page exists. The wish is then cleared, so it does not override
    // what the user chooses later.
    if (!m_WantedPage.empty() && HasPage(m_WantedPage)) SelectPageWhenAdded(m_WantedPage);
    for (int i = static_cast<int>(m_Pages.size()) - 1; i >= FirstRemovablePageIndex; --i)
        if (m_Pages[i].IsInvalid()) RemovePageAt(i);
}

std::vector<std::string> DevUI::pageNames() const {
    std::vector<std::string> names;
    for (const Page& p : m_Pages) names.push_back(p.name);
    return names;
}

void DevUI::SelectPage(const std::string& name) {
    for (int i = 0; i < static_cast<int>(m_Pages.size()); ++i)
        if (m_Pages[i].name == name) {
            m_PagesPopup.SetSelectedIndex(i);
            m_SelectTab = true;
            return;
        }
}

int DevUI::AddClient(std::string name, std::function<void()> draw, bool enabled) {
    // AddDebugGUI adds clients switched off, so the wanted state is set afterwards through the id.
    int id = AddDebugGUI(std::move(name), ContextRef(), std::move(draw), nullptr, true);
    SetClientEnabled(id, enabled);
    return id;
}

int DevUI::AddDebugGUI(std::string name, ContextRef owner, std::function<void()> draw, HitTestFunc hitTest,
                       bool silent) {
    int id = m_NextId++;
    bool owned = owner.Alive();
    m_Clients.push_back({id, name, std::move(draw), false, owner, owned, std::move(hitTest)});
    if (!silent) {
        ContextRef previous = t_LogContext;
        t_LogContext = owner;
        engine::Debug::Write(engine::LogType::Log, "DevUI: Added Client: " + name);
        t_LogContext = previous;
    }
    return id;
}

void DevUI::RemoveClient(int id) {
    for (auto it = m_Clients.begin(); it != m_Clients.end(); ++it) {
        if (it->id != id) continue;
        // Logged before the erase, which destroys the name and owner used here. The erase also
        // ends the iterator, so the method has to return right after it.
        ContextRef previous = t_LogContext;
        t_LogContext = it->owner;
        engine::Debug::Write(engine::LogType::Warning, "DevUI: Removed Client: " + it->name);
        t_LogContext = previous;
        m_Clients.erase(it);
        return;
    }
}

void DevUI::RemoveInvalidClients() {
    // Backwards, so that a removal shifts only clients already checked. A client that had no owner
    // from the start is kept.
    for (int i = static_cast<int>(m_Clients.size()) - 1; i >= 0; --i) {
        const Client& c = m_Clients[i];
        // The built-in windows get their drawing right after they are added.
        if ((c.owned && !c.owner.Alive())) RemoveClient(c.id);
    }
}

bool DevUI::IsClientEnabled(int id) const {
    for (const Client& c : m_Clients)
        if (c.id == id) return c.enabled;
    return false;
}

void DevUI::SetClientEnabled(int id, bool enabled) {
    for (Client& c : m_Clients)
        if (c.id == id) c.enabled = enabled;
}

std::vector<std::string> DevUI::clientNames() const {
    std::vector<std::string> names;
    for (const Client& c : m_Clients) names.push_back(c.name);
    return names;
}

void DevUI::SetClientEnabled(const std::string& name, bool enabled) {
    // Client names need not be unique, so each client with this name is switched.
    for (Client& c : m_Clients)
        if (c.name == name) c.enabled = enabled;
}

// [SECTION] Geometry and hit testing

float DevUI::scale() const {
    int i = m_ScalePopup.SelectedIndex();
    // Index 0 is "Default". It and an index outside the presets use the screen's ratio, or 1 if
    // that ratio is not positive, since callers divide by the result.
    if (i <= 0 || i >= 8) {
        float screen = VumoLayout::ScreenUtility::PointsToPixelsRatio();
        return screen > 0 ? screen : 1.0f;
    }
    return ScalePresets[i];
}

void DevUI::SetScale(float value) {
    // Chooses the nearest numbered preset, so "Default" cannot be the result. On a tie the lower
    // index stays, because only a strictly smaller distance replaces it.
    int best = 1;
    for (int i = 1; i < 8; ++i)
        if (std::abs(ScalePresets[i] - value) < std::abs(ScalePresets[best] - value)) best = i;
    m_ScalePopup.SetSelectedIndex(best);
}

engine::Rect DevUI::GetBaseWindowRect(WindowLocation dock, float scale, bool fullScreen, engine::Vector2 screen) {
    // The result is in GUI units, which are pixels divided by the scale: on 800 x 600 pixels at
    // scale 2, the bottom half is {0, 150, 400, 150}. A scale of zero or less counts as 1.
    float k = 1.0f / (scale > 0 ? scale : 1.0f);
    float w = screen.x, h = screen.y;
    if (fullScreen) return {0, 0, w * k, h * k};
    switch (dock) {
    case WindowLocation::Top: return {0, 0, w * k, h / 2 * k};
    case WindowLocation::Bottom: return {0, h / 2 * k, w * k, h / 2 * k};
    case WindowLocation::Left: return {0, 0, w / 2 * k, h * k};
    case WindowLocation::Right: break;
    }
    return {w / 2 * k, 0, w / 2 * k, h * k};
}

engine::Rect DevUI::GetDebugCameraRect(WindowLocation dock) {
    // A quarter of each side, in a different corner for each docking side. DebugCamera() asks for
    // it when it makes the camera, and the docking chooser's listener asks again after a change.
    switch (dock) {
    case WindowLocation::Top: return {0, 0, 0.25f, 0.25f};
    case WindowLocation::Bottom: return {0.75f, 0.75f, 0.25f, 0.25f};
    case WindowLocation::Left: return {0.75f, 0, 0.25f, 0.25f};
    case WindowLocation::Right: return {0, 0.75f, 0.25f, 0.25f};
    }
    return {0, 0.75f, 0.25f, 0.25f};
}

void DevUI::UpdateGeometry(engine::Vector2 screenPixels) {
    // The rectangles are kept in GUI units. The drawing methods multiply them by the scale and
    // HitTest divides the touch by it, so a rectangle stored in pixels would fit neither.
    float s = scale();
    float side = CornerSquareSize(screenPixels.y, s);
    ButtonRect = {0, 0, side, side};
    WindowRect = GetBaseWindowRect(WindowDockLocation(), s, IsFullScreen, screenPixels);
    // The bar sits at the top of the screen, as wide as the window, one row of buttons high.
    WindowRectMinimized = {WindowRect.x, 0, WindowRect.width, 2 * 32.0f + 8.0f};
}

bool DevUI::HitTest(engine::Vector2 screenPosition, float screenHeightPixels) const {
    float s = scale();
    // Touches count y from the bottom and the rectangles from the top. On a screen 600 pixels high
    // at scale 2, the touch (100, 500) becomes (50, 50).
    engine::Vector2 p(screenPosition.x / s, (screenHeightPixels - screenPosition.y) / s);
    // Asked before the overlay's state, because enabled clients are drawn even while the overlay
    // itself is hidden.
    for (const Client& c : m_Clients)
        if (c.enabled && c.hitTest && c.hitTest(p)) return true;
    switch (m_State) {
    case State::Hidden: return false;
    case State::Button: return ButtonRect.Contains(p);
    case State::Visible:
        return WindowRect.Contains(p) || m_PagesPopup.HitTest(p) || m_ScalePopup.HitTest(p) || m_DockPopup.HitTest(p);
    case State::Minimized: return WindowRectMinimized.Contains(p);
    }
    return false;
}

void DevUI::ObserveTouches() {
    // The frame hook calls this until a dispatcher exists. The flag stops a second registration
    // and tells the destructor whether there is one to remove.
    if (m_TouchObserverAdded) return;
    auto dispatcher = VumoTouch::TouchDispatcher::ExistingInstance();
    if (!dispatcher) return;
    if (!m_TouchObserver) m_TouchObserver = std::make_unique<TouchObserver>(*this);
    dispatcher->Add(m_TouchObserver.get(), kTouchPriority, true);
    m_TouchObserverAdded = true;
}

// [SECTION] Follow camera

namespace {
// Critically damped approach of a value to a target over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // With current 10, target 0, velocity 0, smoothTime 0.25 and dt 0.125, omega is 8, x is 1 and
    // decay is about 0.368, close to e^-1. The value returned is about 7.37 and the velocity about
    // -29.5, which the next call needs back to go on smoothly. smoothTime must not be zero.
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}
} // namespace

void DevUI::LookAt(const engine::Ref<engine::Transform>& target) {
    if (DevUI* ui = Instance()) ui->DebugCameraTarget = target;
}

engine::Ref<engine::Transform> DevUI::GetObjectTransform(const engine::Object* object) {
    // A log context may be any kind of engine object, so the type is asked at run time. One that
    // is neither a game object nor a component has no transform to follow.
    if (!object || object->IsDestroyed()) return nullptr;
    if (auto* go = dynamic_cast<const engine::GameObject*>(object)) return go->transform();
    if (auto* component = dynamic_cast<const engine::Component*>(object)) return component->transform();
    return nullptr;
}

engine::Ref<engine::Camera> DevUI::DebugCamera() {
    if (m_DebugCamera) return m_DebugCamera;
    auto go = engine::GameObject::Create("DevUI Debug Camera");
    go->transform()->SetParent(ConsoleGroupSlot::Instance()->transform(), false);
    m_DebugCamera = go->AddComponent<engine::Camera>();
    m_DebugCamera->SetRect(GetDebugCameraRect(WindowDockLocation()));
    m_DebugCamera->SetDepth(100);
    // Starts one unit away from the target, so the camera need not travel there from its parent's
    // position; UpdateDebugCamera then eases it out to five units.
    if (DebugCameraTarget) go->transform()->SetPosition(DebugCameraTarget->position() + engine::Vector3(0, 0, -1));
    m_DebugCamera->SetEnabled(static_cast<bool>(DebugCameraTarget));
    return m_DebugCamera;
}

void DevUI::UpdateDebugCamera(float deltaSeconds) {
    if (!DebugCameraTarget && !m_DebugCamera) return; // nothing to follow, nothing made
    engine::Ref<engine::Camera> camera = DebugCamera();
    // Without a target the camera is switched off but kept for the next one.
    camera->SetEnabled(static_cast<bool>(DebugCameraTarget));
    // A step of zero or less is skipped, so the camera stays where it is while engine time stands
    // still.
    if (!DebugCameraTarget || deltaSeconds <= 0) return;
    engine::Vector3 target = DebugCameraTarget->position() + engine::Vector3(0, 0, -5);
    engine::Vector3 p = camera->transform()->position();
    p.x = SmoothDamp(p.x, target.x, m_DebugCameraVelocity.x, 0.25f, deltaSeconds);
    p.y = SmoothDamp(p.y, target.y, m_DebugCameraVelocity.y, 0.25f, deltaSeconds);
    p.z = SmoothDamp(p.z, target.z, m_DebugCameraVelocity.z, 0.25f, deltaSeconds);
    camera->transform()->SetPosition(p);
}

// [SECTION] Drawing

void DevUI::SetState(State state) {
    // Setting the current state again must not restart m_StateTime, or the corner button's time
    // limit would begin anew.
    if (state == m_State) return;
    m_State = state;
    m_StateTime = 0;
    // Once the button has been shown, later holds in the corner need 0.75 s; until then the
    // field's initial value applies.
    if (state == State::Button) m_RequiredButtonDownTime = 0.75f;
}

float DevUI::CornerSquareSize(float screenHeightPixels, float scale) {
    // An eighth of the screen's height in GUI units, kept between 48 and 200: 1080 pixels at scale
    // 2 give 67.5, while 320 pixels at scale 1 give 40, which is raised to 48.
    return std::clamp(screenHeightPixels / (scale > 0 ? scale : 1.0f) * 0.125f, 48.0f, 200.0f);
}

void DevUI::UpdateCornerHold(bool cornerPressed, float deltaSeconds) {
    // Moves only between Hidden and Button: an unbroken hold brings the button up, and after more
    // than 3 s in that state it goes away again. Letting go early sets the hold back to zero, so
    // short touches do not add up.
    m_StateTime += deltaSeconds;
    if (m_State == State::Hidden) {
        if (!cornerPressed) {
            m_ButtonDownTime = 0;
            return;
        }
        m_ButtonDownTime += deltaSeconds;
        if (m_ButtonDownTime > m_RequiredButtonDownTime) {
            m_ButtonDownTime = 0;
            SetState(State::Button);
        }
    } else if (m_State == State::Button && m_StateTime > 3.0f) {
        SetState(State::Hidden);
    }
}

bool DevUI::RunGuarded(const std::function<void()>& draw) {
    // A failure ends here, so the other pages and clients still get drawn. It is written to the
    // log and so comes back as a console line at a later hand-over.
    try {
        draw();
        return true;
    } catch (const std::exception& e) {
        DebugUtils::LogException(e);
    } catch (...) {
        engine::Debug::Write(engine::LogType::Exception, "DevUI: a page failed with an unknown exception");
    }
    return false;
}

void DevUI::DrawGui() {
    // The order counts: lines are handed over before toasts and the console are drawn, and clients
    // and pages whose owner is gone are removed before their draw functions could be called. The
    // geometry comes next, because the drawing below reads its rectangles.
    HandOver();
    RemoveInvalidClients();
    RemoveInvalidPages();
    ImGuiIO& io = ImGui::GetIO();
    UpdateGeometry(engine::Vector2(io.DisplaySize.x, io.DisplaySize.y));
    float s = scale();
    // ButtonRect is in GUI units and ImGui's mouse position in pixels, hence the factor.
    float side = ButtonRect.width * s;
    // Hidden, the overlay only watches the corner: it draws nothing there, so the touch goes on
    // to the app beneath.
    bool cornerPressed =
        io.MouseDown[0] && io.MousePos.x >= 0 && io.MousePos.x < side && io.MousePos.y >= 0 && io.MousePos.y < side;
    UpdateCornerHold(cornerPressed, io.DeltaTime);
    if (m_State == State::Button) {
        ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
        ImGui::SetNextWindowSize(ImVec2(side, side), ImGuiCond_Always);
        ImGui::Begin("DevUI##corner", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove);
        ImGui::SetWindowFontScale(s);
        if (ImGui::Button(":-)", ImVec2(-1, -1))) SetState(State::Visible);
        ImGui::End();
    }
    DrawToasts();
    // The state is read after the corner button and the toasts, so a press on either opens the
    // window in the same pass.
    if (m_State == State::Visible) DrawWindow();
    if (m_State == State::Minimized) DrawMinimized();
    // Clients draw while switched on, in every state, at their own scale.
    std::vector<Client> clients = m_Clients; // a client may switch itself off while drawing
    for (const Client& c : clients)
        if (c.enabled && c.draw) RunGuarded(c.draw);
}

void DevUI::DrawMinimized() {
    float s = scale();
    ImGui::SetNextWindowPos(ImVec2(WindowRectMinimized.x * s, 0), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(WindowRectMinimized.width * s, 0), ImGuiCond_Always);
    ImGui::Begin("DevUI##bar", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    ImGui::SetWindowFontScale(s);
    // The last two lines younger than 15 s, oldest first, fading out over their last 1.5 s.
    float now = engine::Time::time();
    // These pointers hold only while m_Console is unchanged. Nothing in this method changes it, as
    // newly logged lines wait in m_Pending.
    std::vector<const ConsoleMessage*> recent;
    for (auto it = m_Console.rbegin(); it != m_Console.rend() && recent.size() < 2; ++it)
        if (now - it->Time < 15.0f) recent.insert(recent.begin(), &*it);
    ImGui::BeginGroup();
    for (const ConsoleMessage* m : recent) {
        float age = now - m->Time;
        ImVec4 colour = KindColour(m->LogType);
        // At an age of 14.25 s, 0.75 s of the 1.5 s are left, so the alpha is 0.5.
        colour.w = age < 13.5f ? 1.0f : std::max(0.0f, (15.0f - age) / 1.5f);
        std::string line = m->Message.substr(0, m->Message.find('\n'));
        ImGui::TextColored(colour, "%s", line.c_str());
    }
    ImGui::EndGroup();
    ImGui::SameLine(std::max(ImGui::GetContentRegionAvail().x - 160 * s, 0.0f) + ImGui::GetCursorPosX());
    if (ImGui::Button("Restore")) SetState(State::Visible);
    ImGui::SameLine();
    if (ImGui::Button("Close")) SetState(State::Hidden);
    ImGui::End();
}

void DevUI::ExpireToasts() {
    float now = engine::Time::time();
    // Runs from the end so that an erase does not make the loop skip the entry behind it.
    for (int i = static_cast<int>(m_Toasts.size()) - 1; i >= 0; --i)
        if (now - m_Toasts[i].Time > kToastSeconds) m_Toasts.erase(m_Toasts.begin() + i);
}

std::string DevUI::ToastLineText(const std::string& message, float maxWidth,
                                 const std::function<float(const std::string&)>& measure) {
    std::size_t lineBreak = message.find('\n');
    bool moreLines = lineBreak != std::string::npos;
    std::string line = message.substr(0, lineBreak);
    // Without a measuring function the width counts as 0 and the line is not shortened.
    float width = measure ? measure(line) : 0;
    if (width > maxWidth && !line.empty()) {
        // As many characters as fit at the line's mean width, ties to even, at least four.
        float perChar = width / static_cast<float>(line.size());
        // A line of 40 characters that is 400 wide has a mean of 10; with room for 205 that gives
        // 20.5, rounded to 20, so 17 characters and three dots remain. The minimum of four leaves
        // one character before the dots.
        int n = std::max(static_cast<int>(std::nearbyint(maxWidth / perChar)), 4);
        if (n < static_cast<int>(line.size())) return line.substr(0, n - 3) + "...";
    }
    // Here the dots stand for further lines of the message, even though the first one fits.
    return moreLines ? line + "..." : line;
}

void DevUI::DrawToasts() {
    ExpireToasts();
    if (m_Toasts.empty()) return;
    float now = engine::Time::time();
    ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(screen.x * 0.5f, screen.y * 0.75f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(screen.x * 0.5f, 0), ImGuiCond_Always);
    ImGui::Begin("Toasts", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
    // Only the newest ten are drawn: of 13 toasts, the loop starts at index 3. The older ones stay
    // in the list until they expire.
    std::size_t first = m_Toasts.size() > 10 ? m_Toasts.size() - 10 : 0;
    for (std::size_t i = first; i < m_Toasts.size(); ++i) {
        const ConsoleMessage& m = m_Toasts[i];
        float age = now - m.Time;
        // Full strength up to 8.5 s, then down to zero at 10 s; at 9.25 s the alpha is 0.5.
        float alpha = age < 8.5f ? 1.0f : std::max(0.0f, 1.0f - (age - 8.5f) / 1.5f);
        ImVec4 colour = KindColour(m.LogType);
        colour.w = alpha;
        std::string line = ToastLineText(m.Message, screen.x * 0.5f - 20,
                                         [](const std::string& text) { return ImGui::CalcTextSize(text.c_str()).x; });
        ImGui::PushStyleColor(ImGuiCol_Text, colour);
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Selectable(line.c_str())) {
            SetState(State::Visible);
            SelectPage("Console");
            // Scrolling is turned back on because an earlier drag in the console may have switched
            // it off, and the new line is at the end.
            m_AutoScroll = true;
        }
        ImGui::PopID();
        ImGui::PopStyleColor();
    }
    ImGui::End();
}

void DevUI::DrawWindow() {
    float s = scale();
    ImGui::SetNextWindowPos(ImVec2(WindowRect.x * s, WindowRect.y * s), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(WindowRect.width * s, WindowRect.height * s), ImGuiCond_Always);
    ImGui::Begin("DevUI", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove);
    ImGui::SetWindowFontScale(s);
    // The tool bar: the page chooser, the selected page's own buttons, then the window's.
    m_PagesPopup.Draw("pages", 300 * s);
    int index = m_PagesPopup.SelectedIndex();
    // The index may lie outside the list and a page may have lost its owner, so the uses of
    // m_Pages[index] below depend on this flag.
    bool valid = index >= 0 && index < static_cast<int>(m_Pages.size()) && !m_Pages[index].IsInvalid();
    bool remove = false;
    if (valid && index >= FirstRemovablePageIndex) {
        engine::Ref<engine::Transform> target = GetObjectTransform(m_Pages[index].owner.Object());
        ImGui::SameLine();
        // Disabled when the page has no owner or the owner has no transform, so the button cannot
        // replace the camera's target with nothing.
        ImGui::BeginDisabled(!target);
        if (ImGui::Button("Look At")) DebugCameraTarget = target;
        ImGui::EndDisabled();
        ImGui::SameLine();
        remove = ImGui::Button("Remove");
    }
    ImGui::SameLine(std::max(ImGui::GetWindowContentRegionMax().x - 230 * s, ImGui::GetCursorPosX()));
    ImGui::Checkbox("Full", &IsFullScreen);
    ImGui::SameLine();
    if (ImGui::Button("Minimize")) SetState(State::Minimized);
    ImGui::SameLine();
    if (ImGui::Button("Close")) SetState(State::Hidden);
    ImGui::Separator();
    if (valid) {
        Page page = m_Pages[index]; // drawing may add or remove pages
        ImGui::BeginChild("page", ImVec2(0, 0), false);
        if (page.draw) RunGuarded(page.draw);
        ImGui::EndChild();
        if (page.postDraw) RunGuarded(page.postDraw);
    }
    ImGui::End();
    if (remove || (!valid && index >= FirstRemovablePageIndex)) RemovePageAt(index);
}

void DevUI::DrawConsolePage() {
    if (ImGui::Button("System Info")) Log(m_OwnContext, engine::LogType::Log, SystemInfoRecord::Default().GetFields());
    ImGui::SameLine();
    BugReporter& reporter = BugReporter::Instance();
    // Read once, so the button's label and its disabled state agree even if this press starts an
    // upload.
    bool sending = reporter.IsSendingBugReport();
    ImGui::BeginDisabled(sending);
    if (ImGui::Button(sending ? "Exporting..." : "Export")) reporter.SendBugReport();
    ImGui::SameLine();
    if (ImGui::Button("Write to file")) WriteConsoleToFile();
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::Checkbox("Wrap", &m_Wrap);
    ImGui::SameLine();
    // One step is 1/13, with limits of 6/13 and 30/13: from a scale of 1, seven presses reach the
    // smallest size and seventeen of "F+" the largest.
    if (ImGui::Button("f-")) m_FontScale = std::clamp(m_FontScale - 1.0f / 13.0f, 6.0f / 13.0f, 30.0f / 13.0f);
    ImGui::SameLine();
    if (ImGui::Button("F+")) m_FontScale = std::clamp(m_FontScale + 1.0f / 13.0f, 6.0f / 13.0f, 30.0f / 13.0f);
    ImGui::SameLine();
    ImGui::Checkbox("Auto-scroll", &m_AutoScroll);
    ImGui::SameLine();
    if (ImGui::Button("Clear")) ClearConsole();

    ImGui::BeginChild("ConsoleLines", ImVec2(0, 0), true, m_Wrap ? 0 : ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::SetWindowFontScale(m_FontScale);
    // A drag means that someone is reading back; with the flag still on, the scroll to the end
    // below would pull the view away on each pass.
    if (ImGui::IsWindowHovered() && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) m_AutoScroll = false;
    int row = 0;
    // Lines logged while drawing go to m_Pending, so the deque does not change under this loop;
    // "Clear" has been dealt with above.
    for (const ConsoleMessage& m : m_Console) {
        // A line logged with a scene object can set the follow camera on that object.
        if (engine::Ref<engine::Transform> t = GetObjectTransform(m.context.Object())) {
            ImGui::PushID(row);
            bool on = DebugCameraTarget && DebugCameraTarget == t;
            // Unticking clears the target, and the next frame hook then switches the camera off.
            // Lines with the same object share their tick, because they are compared by transform.
            if (ImGui::Checkbox("##follow", &on)) DebugCameraTarget = on ? t : nullptr;
            ImGui::PopID();
            ImGui::SameLine();
        }
        ++row;
        ImGui::PushStyleColor(ImGuiCol_Text, KindColour(m.LogType));
        if (m_Wrap) ImGui::TextWrapped("%s", m.Message.c_str());
        else ImGui::TextUnformatted(m.Message.c_str());
        ImGui::PopStyleColor();
    }
    if (m_AutoScroll) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
}

void DevUI::DrawSettingsPage() {
    float s = scale();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("GUI Scale:");
    ImGui::SameLine(200 * s);
    m_ScalePopup.Draw("scale", 100 * s);
    int capacity = maxConsoleMessages();
    ImGui::AlignTextToFramePadding();
    ImGui::Text("Max Console Messages (%d):", capacity);
    ImGui::SameLine(200 * s);
    ImGui::SetNextItemWidth(-1);
    float value = static_cast<float>(capacity);
    // The slider works in float, hence the rounding. ImGui also lets a number be typed into a
    // slider, possibly beyond its ends, and SetMaxConsoleMessages clamps that.
    if (ImGui::SliderFloat("##capacity", &value, kMinConsoleMessages, kMaxConsoleMessages, "%.0f"))
        SetMaxConsoleMessages(static_cast<int>(std::nearbyint(value)));
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("Window Docking:");
    ImGui::SameLine(200 * s);
    m_DockPopup.Draw("dock", 100 * s);
    ImGui::Separator();
    ImGui::TextUnformatted("Show Toast Message Groups:");
    // Has to keep the order of ConsoleMessageLevel, because the chooser's index is cast straight
    // to it: index 2 is Errors.
    static const std::vector<std::string> kLevels{"None", "Exceptions", "Errors", "Warnings", "Messages"};
    ImGui::BeginGroup();
    // Names and levels are copied so that the loop does not walk m_Groups while SetToastLevel
    // writes to it.
    std::vector<std::pair<std::string, int>> levels;
    for (const ConsoleMessageGroup& g : m_Groups) levels.emplace_back(g.m_Name, static_cast<int>(g.m_ToastLevel));
    for (auto& [name, level] : levels) {
        ImGui::AlignTextToFramePadding();
        ImGui::Indent(50 * s);
        ImGui::TextUnformatted(name.c_str());
        ImGui::SameLine(250 * s);
        // Made anew for each row and pass and set from the group's level, so the group stays the
        // one place where the choice is kept.
        Popup chooser(engine::Rect(0, 0, 100, 32), kLevels);
        chooser.SetSelectedIndex(level);
        if (chooser.Draw(name.c_str(), 100 * s) != level)
            SetToastLevel(name, static_cast<ConsoleMessageLevel>(chooser.SelectedIndex()));
        ImGui::Unindent(50 * s);
    }
    ImGui::EndGroup();
    ImGui::SameLine();
    if (ImGui::Button("Erase\nSaved\nSettings")) EraseConsoleMessageGroups();
}

void DevUI::DrawClientsPage() {
    if (m_Clients.empty()) {
        ImGui::TextUnformatted("No debug client windows have been added.");
        return;
    }
    // SetClientEnabled changes a flag and not the list, so it may be called inside this loop;
    // adding or removing a client here would invalidate the loop.
    for (Client& c : m_Clients) {
        ImVec4 tint = c.enabled ? ImVec4(0, 1, 0, 1) : ImVec4(1, 0, 0, 1);
        ImGui::PushStyleColor(ImGuiCol_Text, tint);
        bool on = c.enabled;
        if (ImGui::Checkbox(c.name.c_str(), &on)) SetClientEnabled(c.id, on);
        ImGui::PopStyleColor();
    }
}

} // namespace VumoDebug
