// DeveloperGui: the ImGui context, its input from Input, and its frame hooks.
#include "engine/ui/DeveloperGui.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <cfloat>
#include <imgui.h>

#include <vector>

namespace engine {

namespace {
struct WindowEntry {
    int id;
    std::string name;
    std::function<void()> submit;
};

struct GuiState {
    bool enabled = false;
    bool installed = false;
    bool frameOpen = false;
    bool wantsPointer = false;
    bool wantsKeyboard = false;
    ImGuiContext* context = nullptr;
    void* glContext = nullptr; // the GL context the renderer backend was made for
    bool backendReady = false;
    std::vector<WindowEntry> windows;
    int nextId = 1;
    long long framesDrawn = 0;
};
GuiState& GuiGlobals() {
    static GuiState s;
    return s;
}

void EnsureContext() {
    auto& s = GuiGlobals();
    if (s.context) return;
    IMGUI_CHECKVERSION();
    s.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // developer windows do not write files into the working folder
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImGui::StyleColorsDark();
    io.KeyMap[ImGuiKey_Tab] = static_cast<int>(KeyCode::Tab);
    io.KeyMap[ImGuiKey_LeftArrow] = static_cast<int>(KeyCode::LeftArrow);
    io.KeyMap[ImGuiKey_RightArrow] = static_cast<int>(KeyCode::RightArrow);
    io.KeyMap[ImGuiKey_UpArrow] = static_cast<int>(KeyCode::UpArrow);
    io.KeyMap[ImGuiKey_DownArrow] = static_cast<int>(KeyCode::DownArrow);
    io.KeyMap[ImGuiKey_PageUp] = static_cast<int>(KeyCode::PageUp);
    io.KeyMap[ImGuiKey_PageDown] = static_cast<int>(KeyCode::PageDown);
    io.KeyMap[ImGuiKey_Home] = static_cast<int>(KeyCode::Home);
    io.KeyMap[ImGuiKey_End] = static_cast<int>(KeyCode::End);
    io.KeyMap[ImGuiKey_Insert] = static_cast<int>(KeyCode::Insert);
    io.KeyMap[ImGuiKey_Delete] = static_cast<int>(KeyCode::Delete);
    io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(KeyCode::Backspace);
    io.KeyMap[ImGuiKey_Space] = static_cast<int>(KeyCode::Space);
    io.KeyMap[ImGuiKey_Enter] = static_cast<int>(KeyCode::Return);
    io.KeyMap[ImGuiKey_Escape] = static_cast<int>(KeyCode::Escape);
    io.KeyMap[ImGuiKey_KeyPadEnter] = static_cast<int>(KeyCode::KeypadEnter);
    io.KeyMap[ImGuiKey_A] = static_cast<int>(KeyCode::A);
    io.KeyMap[ImGuiKey_C] = static_cast<int>(KeyCode::C);
    io.KeyMap[ImGuiKey_V] = static_cast<int>(KeyCode::V);
    io.KeyMap[ImGuiKey_X] = static_cast<int>(KeyCode::X);
    io.KeyMap[ImGuiKey_Y] = static_cast<int>(KeyCode::Y);
    io.KeyMap[ImGuiKey_Z] = static_cast<int>(KeyCode::Z);
}

// The renderer backend's GL objects live in one context: they are deleted while that context
// is still current, just before it goes (a new context may reuse the old one's address, and its
// object names belong to the renderer there).
void EndBackend() {
    auto& s = GuiGlobals();
    if (!s.backendReady) return;
    ImGui::SetCurrentContext(s.context);
    ImGui_ImplOpenGL3_Shutdown();
    s.backendReady = false;
    s.glContext = nullptr;
}

bool EnsureBackend() {
    auto& s = GuiGlobals();
    if (!Window::main()) return false;
    void* current = SDL_GL_GetCurrentContext();
    if (!current) return false;
    if (s.backendReady && s.glContext == current) return true;
    if (s.backendReady) ImGui_ImplOpenGL3_Shutdown();
    s.backendReady = ImGui_ImplOpenGL3_Init("#version 330");
    s.glContext = current;
    if (!s.backendReady) Debug::LogError("DeveloperGui: the ImGui OpenGL backend could not start");
    return s.backendReady;
}

void FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    io.DisplaySize = ImVec2(w > 0 ? w : 1, h > 0 ? h : 1);
    io.DisplayFramebufferScale = ImVec2(1, 1);
    float dt = Time::unscaledDeltaTime();
    io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
    // ImGui's origin is the upper left; Input's the lower left.
    Vector3 mp = Input::mousePosition();
    bool touching = Input::touchCount() > 0;
    if (touching) {
        Touch t = Input::GetTouch(0);
        io.MousePos = ImVec2(t.position().x, h - t.position().y);
        io.MouseDown[0] = t.phase() != TouchPhase::Ended && t.phase() != TouchPhase::Canceled;
    } else if (Input::mousePresent()) {
        io.MousePos = ImVec2(mp.x, h - mp.y);
        for (int b = 0; b < 3; ++b) io.MouseDown[b] = Input::GetMouseButton(b) || Input::GetMouseButtonDown(b);
    }
    Vector2 wheel = Input::mouseScrollDelta();
    io.MouseWheel = wheel.y;
    io.MouseWheelH = wheel.x;
    for (int k = 0; k < static_cast<int>(KeyCode::Count) && k < 512; ++k)
        io.KeysDown[k] = Input::GetKey(static_cast<KeyCode>(k));
    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    io.KeyAlt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    const std::string& typed = Input::inputString();
    std::string printable;
    for (char c : typed)
        if (c != '\b' && c != '\n' && c != '\r') printable.push_back(c);
    if (!printable.empty()) io.AddInputCharactersUTF8(printable.c_str());
}

void BeginFrame() {
    auto& s = GuiGlobals();
    if (!s.enabled) return;
    EnsureContext();
    ImGui::SetCurrentContext(s.context);
    if (s.frameOpen) ImGui::EndFrame();
    FeedInput();
    if (EnsureBackend()) ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    s.frameOpen = true;
}

void SubmitWindows() {
    auto& s = GuiGlobals();
    if (!s.enabled || !s.frameOpen) return;
    auto windows = s.windows; // callbacks may add or remove windows
    for (auto& w : windows) {
        try {
            w.submit();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    ImGuiIO& io = ImGui::GetIO();
    s.wantsPointer = io.WantCaptureMouse;
    s.wantsKeyboard = io.WantCaptureKeyboard || io.WantTextInput;
    // ImGui windows react to hovering every frame; keep frames coming while they show.
    if (!s.windows.empty()) ChangeTracker::MarkVisualChange();
}

void DrawFrame() {
    auto& s = GuiGlobals();
    if (!s.enabled || !s.frameOpen) return;
    ImGui::Render();
    s.frameOpen = false;
    if (!EnsureBackend()) return;
    Ref<RenderTexture> previous = RenderTexture::active();
    Graphics::SetRenderTarget(nullptr);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    Graphics::SetRenderTarget(previous);
    ++s.framesDrawn;
}
} // namespace

bool DeveloperGui::enabled() { return GuiGlobals().enabled; }

void DeveloperGui::SetEnabled(bool on) {
    auto& s = GuiGlobals();
    if (on == s.enabled) return;
    s.enabled = on;
    if (on) Install();
    if (!on) {
        if (s.frameOpen && s.context) {
            ImGui::SetCurrentContext(s.context);
            ImGui::EndFrame();
        }
        s.frameOpen = false;
        s.wantsPointer = false;
        s.wantsKeyboard = false;
    }
    ChangeTracker::MarkVisualChange();
}

int DeveloperGui::AddWindow(std::string name, std::function<void()> submit) {
    auto& s = GuiGlobals();
    int id = s.nextId++;
    s.windows.push_back({id, std::move(name), std::move(submit)});
    return id;
}

void DeveloperGui::RemoveWindow(int id) {
    auto& w = GuiGlobals().windows;
    w.erase(std::remove_if(w.begin(), w.end(), [id](const WindowEntry& e) { return e.id == id; }), w.end());
}

int DeveloperGui::windowCount() { return static_cast<int>(GuiGlobals().windows.size()); }
bool DeveloperGui::WantsPointer() { return GuiGlobals().enabled && GuiGlobals().wantsPointer; }
bool DeveloperGui::WantsKeyboard() { return GuiGlobals().enabled && GuiGlobals().wantsKeyboard; }
long long DeveloperGui::framesDrawn() { return GuiGlobals().framesDrawn; }

void DeveloperGui::Install() {
    auto& s = GuiGlobals();
    if (s.installed) return;
    s.installed = true;
    Window::AddContextEndingListener(&EndBackend);
    // After Input's step (which runs first in this phase), before every update.
    Engine::AddPhaseHook(FramePhase::BeforeUpdate, &BeginFrame, -500);
    // After the canvas update, so developer windows see this frame's layout.
    Engine::AddPhaseHook(FramePhase::AfterLateUpdate, &SubmitWindows, 2000);
    // After the canvases' overlay pass: on top of everything.
    Engine::AddPhaseHook(FramePhase::AfterRender, &DrawFrame, 1000);
}

void DeveloperGui::ResetForTesting() {
    SetEnabled(false);
    auto& s = GuiGlobals();
    s.windows.clear();
    // ImGui finds the window under the pointer among those of its last frame, so a window drawn
    // in one case's last frame would take the next case's first touch: one empty frame with the
    // pointer away and no button held leaves none.
    if (s.context) ImGui::SetCurrentContext(s.context);
    if (s.context && !ImGui::GetIO().Fonts->Fonts.empty()) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        for (bool& down : io.MouseDown) down = false;
        io.DeltaTime = 1.0f / 60.0f;
        if (io.DisplaySize.x <= 0 || io.DisplaySize.y <= 0) io.DisplaySize = ImVec2(1, 1);
        ImGui::NewFrame();
        ImGui::EndFrame();
    }
}

} // namespace engine

namespace {
const bool kDeveloperGuiReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "engine: developer GUI", [] { engine::DeveloperGui::ResetForTesting(); });
} // namespace
