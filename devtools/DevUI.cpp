// DevUI: capture and hand-over of log lines, message groups and their stored form, and the
// overlay's ImGui window with its built-in pages.
//
// [SECTION] Life
// [SECTION] Capture and hand-over
// [SECTION] Groups
// [SECTION] Pages and clients
// [SECTION] Drawing

#include "devtools/DevUI.h"

#include "devtools/BugReporter.h"
#include "devtools/DebugUtils.h"
#include "devtools/FrameRateStatsWindow.h"
#include "devtools/LowDiskSpaceWindow.h"
#include "devtools/MemoryStatsWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/DeveloperGui.h"

#include <imgui.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <fstream>

namespace VumoDebug {

namespace {
DevUI* s_Instance = nullptr;
// The context of the log call running on this thread (DevUI::Log sets it around the call).
thread_local std::weak_ptr<ConsoleContext> t_LogContext;
constexpr float kPendingTime = -1.0f;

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

// [SECTION] Life

DevUI& DevUI::Create() {
    if (!s_Instance) s_Instance = new DevUI();
    return *s_Instance;
}

DevUI* DevUI::Instance() { return s_Instance; }

void DevUI::Destroy() {
    delete s_Instance;
    s_Instance = nullptr;
}

DevUI::DevUI()
    : m_MainThread(std::this_thread::get_id()), m_FrameRate(std::make_unique<FrameRateStatsWindow>()),
      m_Memory(std::make_unique<MemoryStatsWindow>()), m_LowDisk(std::make_unique<LowDiskSpaceWindow>()) {
    // Stored toast levels and orders win over the built-in defaults below.
    LoadConsoleMessageGroups();
    AddConsoleMessageGroup("Ungrouped", nullptr, INT_MIN);
    m_OwnContext = std::make_shared<ConsoleContext>(ConsoleContext{"DevUI"});
    AddConsoleMessageGroup("DevUI", m_OwnContext, INT_MIN + 1);

    m_LogHook = engine::Debug::AddHook([this](engine::LogType type, const std::string& message,
                                              const std::string& trace) { Capture(type, message, trace); });

    AddPage("Console", [this] { DrawConsolePage(); });
    AddPage("Settings", [this] { DrawSettingsPage(); });
    AddPage("Clients", [this] { DrawClientsPage(); });
    int frameRate = AddClient("Frame Rate Stats", nullptr);
    int memory = AddClient("Memory Stats", nullptr);
    int disk = AddClient("Disk Space", nullptr);
    for (Client& c : m_Clients) {
        int id = c.id;
        if (id == frameRate)
            c.draw = [this, id] {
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
    m_FrameHook = engine::Engine::AddPhaseHook(engine::FramePhase::BeforeUpdate, [this, frameRate] {
        m_FrameRate->OnFrame(engine::Time::unscaledDeltaTime(), IsClientEnabled(frameRate));
        m_Memory->OnFrame();
    });
    m_WindowId = engine::DeveloperGui::AddWindow("DevUI", [this] { DrawGui(); });

    BugReporter::Instance().OnCreateBugReport.push_back(
        {this, [this](BugReport& report) { report.Add("appInfo", DevUIRecord(*this)); }});
}

DevUI::~DevUI() {
    BugReporter::Instance().Unsubscribe(this);
    engine::Debug::RemoveHook(m_LogHook);
    engine::Engine::RemovePhaseHook(m_FrameHook);
    engine::DeveloperGui::RemoveWindow(m_WindowId);
}

void DevUI::Log(const ConsoleContextPtr& context, engine::LogType type, std::string_view text) {
    std::weak_ptr<ConsoleContext> previous = t_LogContext;
    t_LogContext = context;
    engine::Debug::Write(type, text);
    t_LogContext = previous;
}

// [SECTION] Capture and hand-over

void DevUI::Capture(engine::LogType type, const std::string& message, const std::string& stackTrace) {
    ConsoleMessage record;
    record.Message =
        Trim(type == engine::LogType::Exception && !stackTrace.empty() ? message + "\n" + stackTrace : message);
    record.LogType = type;
    record.context = t_LogContext;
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
    std::lock_guard<std::mutex> lock(m_PendingLock);
    return m_MaxConsoleMessages;
}

void DevUI::SetMaxConsoleMessages(int capacity) {
    std::lock_guard<std::mutex> lock(m_PendingLock);
    m_MaxConsoleMessages = std::clamp(capacity, kMinConsoleMessages, kMaxConsoleMessages);
}

void DevUI::HandOver() {
    std::deque<ConsoleMessage> taken;
    {
        std::lock_guard<std::mutex> lock(m_PendingLock);
        taken.swap(m_Pending);
    }
    for (ConsoleMessage& m : taken) {
        if (m.Time == kPendingTime) m.Time = engine::Time::time();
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
    std::ofstream out(path, std::ios::app | std::ios::binary);
    for (const ConsoleMessage& m : m_Console) out << m.Message << '\n';
    out.close();
    if (!out) {
        Log(m_OwnContext, engine::LogType::Error, "DevUI: could not write the console log to " + path.string());
        return {};
    }
    Log(m_OwnContext, engine::LogType::Log, "Wrote console log to file " + path.string());
    return path;
}

// [SECTION] Groups

ConsoleMessageLevel DevUI::ConvertLogType(engine::LogType type) {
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
    if (m_Groups.empty()) return false;
    ConsoleMessageLevel level = ConvertLogType(message.LogType);
    if (ConsoleContextPtr context = message.Context()) {
        bool included = false;
        for (std::size_t i = 1; i < m_Groups.size(); ++i) {
            if (!m_Groups[i].IncludesContext(context.get())) continue;
            if (m_Groups[i].m_ToastLevel >= level) return true;
            included = true;
        }
        if (included) return false;
    }
    return m_Groups[0].m_ToastLevel >= level;
}

ConsoleContextPtr DevUI::AddConsoleMessageGroup(const std::string& name, int order) {
    auto context = std::make_shared<ConsoleContext>(ConsoleContext{"AutoGroupContext-" + name});
    AddConsoleMessageGroup(name, context, order);
    return context;
}

void DevUI::AddConsoleMessageGroup(const std::string& name, const ConsoleContextPtr& context, int order) {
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
        for (ConsoleMessageGroup& g : m_Groups)
            if (g.m_Name == name) g.AddContext(context);
    }
}

void DevUI::AddConsoleMessageGroup(ConsoleMessageGroup group) {
    for (const ConsoleMessageGroup& g : m_Groups)
        if (g.m_Name == group.m_Name) return;
    m_Groups.push_back(std::move(group));
    SortGroups();
}

void DevUI::SortGroups() {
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
        nlohmann::ordered_json o;
        o["m_Name"] = g.m_Name;
        o["m_ToastLevel"] = static_cast<int>(g.m_ToastLevel);
        o["m_Order"] = g.m_Order;
        groups.push_back(std::move(o));
    }
    nlohmann::ordered_json root;
    root["Groups"] = std::move(groups);
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void DevUI::SaveConsoleMessageGroups() {
    engine::PlayerPrefs::SetString(kGroupsPreference, GroupsJson());
    engine::PlayerPrefs::Save();
}

void DevUI::LoadConsoleMessageGroups() {
    if (!engine::PlayerPrefs::HasKey(kGroupsPreference)) return;
    std::string text = engine::PlayerPrefs::GetString(kGroupsPreference);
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
        if (levelValue < 0 || levelValue > 4 || orderValue < INT_MIN || orderValue > INT_MAX) continue;
        ConsoleMessageGroup group;
        group.m_Name = stored["m_Name"].get<std::string>();
        group.m_ToastLevel = static_cast<ConsoleMessageLevel>(levelValue);
        group.m_Order = static_cast<int>(orderValue);
        AddConsoleMessageGroup(std::move(group));
    }
}

void DevUI::EraseConsoleMessageGroups() {
    engine::PlayerPrefs::DeleteKey(kGroupsPreference);
    engine::PlayerPrefs::Save();
}

// [SECTION] Pages and clients

int DevUI::AddPage(std::string name, std::function<void()> draw) {
    int id = m_NextId++;
    m_Pages.push_back({id, std::move(name), std::move(draw)});
    return id;
}

void DevUI::RemovePage(int id) {
    std::erase_if(m_Pages, [id](const Page& p) { return p.id == id; });
}

std::vector<std::string> DevUI::pageNames() const {
    std::vector<std::string> names;
    for (const Page& p : m_Pages) names.push_back(p.name);
    return names;
}

int DevUI::AddClient(std::string name, std::function<void()> draw, bool enabled) {
    int id = m_NextId++;
    m_Clients.push_back({id, std::move(name), std::move(draw), enabled});
    return id;
}

void DevUI::RemoveClient(int id) {
    std::erase_if(m_Clients, [id](const Client& c) { return c.id == id; });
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
    for (Client& c : m_Clients)
        if (c.name == name) c.enabled = enabled;
}

// [SECTION] Drawing

void DevUI::SetState(State state) {
    if (state == m_State) return;
    m_State = state;
    m_StateTime = 0;
    if (state == State::Button) m_RequiredButtonDownTime = 0.75f;
}

float DevUI::CornerSquareSize(float screenHeightPixels, float scale) {
    return std::clamp(screenHeightPixels / (scale > 0 ? scale : 1.0f) * 0.125f, 48.0f, 200.0f);
}

void DevUI::UpdateCornerHold(bool cornerPressed, float deltaSeconds) {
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
    HandOver();
    ImGuiIO& io = ImGui::GetIO();
    float side = CornerSquareSize(io.DisplaySize.y, m_Scale) * m_Scale;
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
        if (ImGui::Button(":-)", ImVec2(-1, -1))) SetState(State::Visible);
        ImGui::End();
    }
    DrawToasts();
    if (m_State == State::Visible) DrawWindow();
    if (m_State == State::Minimized) {
        ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
        ImGui::Begin("DevUI##bar", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                         ImGuiWindowFlags_NoSavedSettings);
        if (ImGui::Button("Restore")) SetState(State::Visible);
        ImGui::SameLine();
        if (ImGui::Button("Close")) SetState(State::Hidden);
        ImGui::End();
    }
    // Clients draw while switched on, in every state.
    std::vector<Client> clients = m_Clients; // a client may switch itself off while drawing
    for (const Client& c : clients)
        if (c.enabled && c.draw) RunGuarded(c.draw);
}

void DevUI::ExpireToasts() {
    float now = engine::Time::time();
    for (int i = static_cast<int>(m_Toasts.size()) - 1; i >= 0; --i)
        if (now - m_Toasts[i].Time > kToastSeconds) m_Toasts.erase(m_Toasts.begin() + i);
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
    std::size_t first = m_Toasts.size() > 10 ? m_Toasts.size() - 10 : 0;
    for (std::size_t i = first; i < m_Toasts.size(); ++i) {
        const ConsoleMessage& m = m_Toasts[i];
        float age = now - m.Time;
        float alpha = age < 8.5f ? 1.0f : std::max(0.0f, 1.0f - (age - 8.5f) / 1.5f);
        ImVec4 colour = KindColour(m.LogType);
        colour.w = alpha;
        std::string line = m.Message.substr(0, m.Message.find('\n'));
        if (line.size() < m.Message.size()) line += "...";
        ImGui::PushStyleColor(ImGuiCol_Text, colour);
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Selectable(line.c_str())) {
            SetState(State::Visible);
            m_SelectPage = "Console";
            m_AutoScroll = true;
        }
        ImGui::PopID();
        ImGui::PopStyleColor();
    }
    ImGui::End();
}

void DevUI::DrawWindow() {
    ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(screen.x * 0.02f, screen.y * 0.02f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(screen.x * 0.7f, screen.y * 0.6f), ImGuiCond_FirstUseEver);
    bool open = true;
    if (ImGui::Begin("DevUI", &open, ImGuiWindowFlags_NoSavedSettings)) {
        if (ImGui::BeginTabBar("Pages")) {
            std::vector<Page> pages = m_Pages;
            for (const Page& p : pages) {
                ImGuiTabItemFlags flags = m_SelectPage == p.name ? ImGuiTabItemFlags_SetSelected : 0;
                if (ImGui::BeginTabItem(p.name.c_str(), nullptr, flags)) {
                    if (p.draw) RunGuarded(p.draw);
                    ImGui::EndTabItem();
                }
            }
            m_SelectPage.clear();
            ImGui::EndTabBar();
        }
    }
    ImGui::End();
    if (!open) SetState(State::Minimized);
}

void DevUI::DrawConsolePage() {
    if (ImGui::Button("System Info")) Log(m_OwnContext, engine::LogType::Log, SystemInfoRecord::Default().GetFields());
    ImGui::SameLine();
    BugReporter& reporter = BugReporter::Instance();
    bool sending = reporter.IsSendingBugReport();
    ImGui::BeginDisabled(sending);
    if (ImGui::Button(sending ? "Exporting..." : "Export")) reporter.SendBugReport();
    ImGui::SameLine();
    if (ImGui::Button("Write to file")) WriteConsoleToFile();
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::Checkbox("Wrap", &m_Wrap);
    ImGui::SameLine();
    if (ImGui::Button("f-")) m_FontScale = std::clamp(m_FontScale - 1.0f / 13.0f, 6.0f / 13.0f, 30.0f / 13.0f);
    ImGui::SameLine();
    if (ImGui::Button("F+")) m_FontScale = std::clamp(m_FontScale + 1.0f / 13.0f, 6.0f / 13.0f, 30.0f / 13.0f);
    ImGui::SameLine();
    ImGui::Checkbox("Auto-scroll", &m_AutoScroll);
    ImGui::SameLine();
    if (ImGui::Button("Clear")) ClearConsole();

    ImGui::BeginChild("ConsoleLines", ImVec2(0, 0), true, m_Wrap ? 0 : ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::SetWindowFontScale(m_FontScale);
    if (ImGui::IsWindowHovered() && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) m_AutoScroll = false;
    for (const ConsoleMessage& m : m_Console) {
        ImGui::PushStyleColor(ImGuiCol_Text, KindColour(m.LogType));
        if (m_Wrap) ImGui::TextWrapped("%s", m.Message.c_str());
        else ImGui::TextUnformatted(m.Message.c_str());
        ImGui::PopStyleColor();
    }
    if (m_AutoScroll) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
}

void DevUI::DrawSettingsPage() {
    int capacity = maxConsoleMessages();
    if (ImGui::InputInt("Console capacity", &capacity, 10, 100)) SetMaxConsoleMessages(capacity);
    ImGui::Separator();
    ImGui::TextUnformatted("Console message groups (toast level)");
    static const char* kLevels[] = {"None", "Exceptions", "Errors", "Warnings", "Messages"};
    std::vector<std::pair<std::string, int>> levels;
    for (const ConsoleMessageGroup& g : m_Groups) levels.emplace_back(g.m_Name, static_cast<int>(g.m_ToastLevel));
    for (auto& [name, level] : levels) {
        ImGui::SetNextItemWidth(140);
        if (ImGui::Combo(name.c_str(), &level, kLevels, 5))
            SetToastLevel(name, static_cast<ConsoleMessageLevel>(level));
    }
    if (ImGui::Button("Erase stored groups")) EraseConsoleMessageGroups();
}

void DevUI::DrawClientsPage() {
    for (Client& c : m_Clients) ImGui::Checkbox(c.name.c_str(), &c.enabled);
}

} // namespace VumoDebug
