// The developer overlay: the widget panels, the immediate-mode layer, the HUD's gesture and
// controls, the frame-rate counter and the graph samples.
#include "games/sushi/developer/DeveloperOverlay.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/DeveloperGui.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Maroki {

namespace {

// A float has at most 39 digits before the point, so with a sign, the point and the 10 decimals
// the clamp allows, the text needs 51 characters and fits the 64-byte buffer.
std::string Fixed(float value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 10), static_cast<double>(value));
    return buffer;
}

ImVec4 Im(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

} // namespace

// [SECTION] Attributes and scene list

bool EnumMaskAttribute::EnumInMaskedAttribute(int enumValue, int mask) {
    // The second modulo brings negative values into 0 to 31, because % keeps the sign in C++: -1
    // gives -1, then 31. A value of 33 gives bit 1, so it is in mask 2.
    const int bit = ((enumValue % 32) + 32) % 32;
    return ((static_cast<unsigned>(mask) >> bit) & 1u) != 0;
}

// With duplicate names the first place wins. The match is exact, including case.
int EnumMaskAttribute::GetEnumIndex(const std::string& name, const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// The order matters: the HUD's scene dropdown hands back a position in this list, and
// GetTestSceneNamesAsList builds its options in the same order. The list is a function static, so
// the pointers GetTestScene returns stay valid while the program runs.
const std::vector<TestScenesGUI::TestScene>& TestScenesGUI::scenes() {
    static const std::vector<TestScene> list = {{"Start Screen", "Start", 0, true, false},
                                                {"Restaurant", "Restaurant", 1, true, false}};
    return list;
}

std::vector<std::string> TestScenesGUI::GetTestSceneNamesAsList() {
    std::vector<std::string> names;
    for (const auto& s : scenes()) names.push_back(s.name);
    return names;
}

const TestScenesGUI::TestScene* TestScenesGUI::GetTestScene(int levelIndex) {
    for (const auto& s : scenes())
        if (s.levelIndex == levelIndex) return &s;
    return nullptr;
}

// [SECTION] Immediate-mode widgets

std::map<std::string, ImGUI::Container>& ImGUI::containers() {
    static std::map<std::string, Container> all;
    return all;
}

// Finds or makes the widget and stamps it as asked for in this frame, which is what keeps it
// through EndOfFrameUpdate. Returns null while the overlay is hidden or no predicate is set, and
// each caller then falls back to the value it was passed.
ImGUI::Container* ImGUI::Touch(const std::string& label, Kind kind, const std::string& panelID, bool& created) {
    created = false;
    if (!isHudActive || !isHudActive()) return nullptr;
    auto& all = containers();
    auto it = all.find(label);
    // A label names one widget across all panels. Asking for it again with another kind replaces
    // the container, so its old value and recorded press are lost.
    if (it == all.end() || it->second.kind != kind) {
        Container c;
        c.kind = kind;
        c.label = label;
        it = all.insert_or_assign(label, c).first;
        created = true;
    }
    it->second.panelID = panelID.empty() ? DebugGUI::kDefaultPanel : panelID;
    it->second.calledFrame = DebugFrame::frameCount;
    return &it->second;
}

bool ImGUI::Button(const std::string& label, const std::string& panelID) {
    bool created = false;
    Container* c = Touch(label, Kind::Button, panelID, created);
    // A press is recorded under the frame it was drawn in. Pressed in frame 10, it is answered in
    // frame 10's late step (10 + 0) and in frame 11's updates (11 - 1), then no longer matches, so
    // nothing has to reset it.
    return c && c->pressedFrame == DebugFrame::frameCount + DebugFrame::frameOffset();
}

bool ImGUI::Toggle(const std::string& label, bool value, const std::string& panelID) {
    bool created = false;
    Container* c = Touch(label, Kind::Toggle, panelID, created);
    if (!c) return value;
    if (created) c->toggleValue = value;
    // The user's value wins just while the change is being answered. After that the caller's value
    // overwrites it, so a caller has to store what it gets back and pass it in the next frame, or
    // the box springs back.
    if (c->ChangedByUser()) return c->toggleValue;
    c->toggleValue = value;
    return value;
}

float ImGUI::Slider(const std::string& label, float initialValue, float min, float max, float value,
                    const std::string& panelID) {
    // Positive infinity as the value means the caller keeps none: the slider then holds its own,
    // starting at initialValue.
    const bool noValue = std::isinf(value) && value > 0.0f;
    bool created = false;
    Container* c = Touch(label, Kind::Slider, panelID, created);
    if (!c) return noValue ? initialValue : value;
    // A start value that is not finite becomes the middle of the range: 0 to 10 starts at 5. When
    // the caller does pass a value, it replaces this start further down, in the same call.
    if (created) c->value = std::isfinite(initialValue) ? initialValue : (min + max) * 0.5f;
    // The range is refreshed on every call, as UserSlide clamps against the stored limits. min
    // must not be above max, since std::clamp has no defined result for that. The caller's own
    // value is stored without clamping.
    c->min = min;
    c->max = max;
    if (noValue || c->ChangedByUser() || c->value == value) return c->value;
    c->value = value;
    return value;
}

int ImGUI::Dropdown(const std::string& label, const std::vector<std::string>& options, int selected,
                    const std::string& panelID) {
    bool created = false;
    Container* c = Touch(label, Kind::Dropdown, panelID, created);
    if (!c) return selected;
    // Options are copied in before the selection is read, so both Draw and the range check in
    // UserSelect work on the list of the latest call.
    c->options = options;
    if (created) c->selected = selected;
    if (c->ChangedByUser()) return c->selected;
    c->selected = selected;
    return selected;
}

void ImGUI::Text(const std::string& label, const std::string& text, const std::string& panelID) {
    bool created = false;
    Container* c = Touch(label, Kind::Text, panelID, created);
    if (c && !c->ChangedByUser()) c->text = text;
}

void ImGUI::EndOfFrameUpdate() {
    auto& all = containers();
    for (auto it = all.begin(); it != all.end();) {
        // Widgets stamped in the current frame stay. erase returns the next iterator, so the loop
        // steps forward itself only when it keeps an entry.
        if (it->second.calledFrame < DebugFrame::frameCount) it = all.erase(it);
        else ++it;
    }
}

void ImGUI::Destroy() { containers().clear(); }

// The User functions never create a widget: a label that is not in the map is ignored. They write
// the value and the frame number, and the next call for the widget reports it through
// ChangedByUser.
void ImGUI::UserPress(const std::string& label) {
    if (auto it = containers().find(label); it != containers().end()) it->second.pressedFrame = DebugFrame::frameCount;
}

void ImGUI::UserToggle(const std::string& label, bool value) {
    if (auto it = containers().find(label); it != containers().end()) {
        it->second.toggleValue = value;
        it->second.pressedFrame = DebugFrame::frameCount;
    }
}

void ImGUI::UserSlide(const std::string& label, float value) {
    // A value that is not finite is dropped whole, without a frame stamp, because clamping would
    // let NaN through to the caller.
    if (auto it = containers().find(label); it != containers().end() && std::isfinite(value)) {
        it->second.value = std::clamp(value, it->second.min, it->second.max);
        it->second.pressedFrame = DebugFrame::frameCount;
    }
}

void ImGUI::UserSelect(const std::string& label, int index) {
    if (auto it = containers().find(label); it != containers().end()) {
        // An index outside the options leaves both the selection and the frame stamp alone, so the
        // caller sees no change.
        if (index < 0 || index >= static_cast<int>(it->second.options.size())) return;
        it->second.selected = index;
        it->second.pressedFrame = DebugFrame::frameCount;
    }
}

void ImGUI::Draw() {
    // Widgets come out in label order, as the map is sorted by label. The User functions called in
    // the loop change entries but add or remove none, so the iteration stays valid.
    for (auto& [label, c] : containers()) {
        switch (c.kind) {
        case Kind::Button:
            if (ImGui::Button(label.c_str())) UserPress(label);
            break;
        case Kind::Toggle: {
            // The control edits a copy, and the change goes through UserToggle so that the value
            // and its frame stamp are written together. The slider below does the same.
            bool v = c.toggleValue;
            if (ImGui::Checkbox(label.c_str(), &v)) UserToggle(label, v);
            break;
        }
        case Kind::Slider: {
            float v = c.value;
            if (ImGui::SliderFloat(label.c_str(), &v, c.min, c.max)) UserSlide(label, v);
            break;
        }
        case Kind::Dropdown: {
            // A selection outside the options, such as -1, shows an empty preview instead of
            // reading past the list.
            const char* shown = c.selected >= 0 && c.selected < static_cast<int>(c.options.size())
                                    ? c.options[static_cast<size_t>(c.selected)].c_str()
                                    : "";
            if (ImGui::BeginCombo(label.c_str(), shown)) {
                for (int i = 0; i < static_cast<int>(c.options.size()); ++i)
                    if (ImGui::Selectable(c.options[static_cast<size_t>(i)].c_str(), i == c.selected))
                        UserSelect(label, i);
                ImGui::EndCombo();
            }
            break;
        }
        case Kind::Text: ImGui::TextUnformatted((label + ": " + c.text).c_str()); break;
        }
    }
}

// [SECTION] Retained widgets

void DebugGUI::Button(const std::string& label, std::function<void()> onClick, const std::string& panelID) {
    Widget w;
    w.kind = ImGUI::Kind::Button;
    w.label = label;
    w.panel = panelID.empty() ? kDefaultPanel : panelID;
    w.onPress = std::move(onClick);
    _widgets.push_back(std::move(w));
}

void DebugGUI::Toggle(const std::string& label, std::function<void(bool)> onToggle, std::function<bool()> value,
                      const std::string& panelID) {
    Widget w;
    w.kind = ImGUI::Kind::Toggle;
    w.label = label;
    w.panel = panelID.empty() ? kDefaultPanel : panelID;
    w.onToggle = std::move(onToggle);
    w.toggleValue = std::move(value);
    _widgets.push_back(std::move(w));
}

void DebugGUI::Dropdown(const std::string& label, std::vector<std::string> options,
                        std::function<void(int)> onValueChanged, int value, const std::string& panelID) {
    Widget w;
    w.kind = ImGUI::Kind::Dropdown;
    w.label = label;
    w.panel = panelID.empty() ? kDefaultPanel : panelID;
    w.options = std::move(options);
    w.onSelect = std::move(onValueChanged);
    w.selected = value;
    _widgets.push_back(std::move(w));
}

// With duplicate labels the first one added is returned. The pointer refers into the vector, so
// adding another widget may invalidate it.
DebugGUI::Widget* DebugGUI::Find(const std::string& label) {
    for (auto& w : _widgets)
        if (w.label == label) return &w;
    return nullptr;
}

void DebugGUI::DrawPanels() {
    // Panels are gathered in the order their first widget was added, and each then draws its own
    // widgets in that order. Widgets of one panel therefore need not be added one after another.
    std::vector<std::string> panels;
    for (const auto& w : _widgets)
        if (std::find(panels.begin(), panels.end(), w.panel) == panels.end()) panels.push_back(w.panel);
    for (const auto& panel : panels) {
        if (!ImGui::CollapsingHeader(panel.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        // The callbacks run while this loop walks _widgets, so they must not add widgets: growing
        // the vector would invalidate the loop's iterators.
        for (auto& w : _widgets) {
            if (w.panel != panel) continue;
            switch (w.kind) {
            case ImGUI::Kind::Button:
                if (ImGui::Button(w.label.c_str()) && w.onPress) w.onPress();
                break;
            case ImGUI::Kind::Toggle: {
                // The box keeps no state of its own: it asks the getter at each draw, so a change
                // made elsewhere shows at once. Without a getter it is drawn unchecked each time,
                // and a click always passes true.
                bool v = w.toggleValue ? w.toggleValue() : false;
                if (ImGui::Checkbox(w.label.c_str(), &v) && w.onToggle) w.onToggle(v);
                break;
            }
            case ImGUI::Kind::Dropdown: {
                const char* shown = w.selected >= 0 && w.selected < static_cast<int>(w.options.size())
                                        ? w.options[static_cast<size_t>(w.selected)].c_str()
                                        : "";
                if (ImGui::BeginCombo(w.label.c_str(), shown)) {
                    for (int i = 0; i < static_cast<int>(w.options.size()); ++i)
                        if (ImGui::Selectable(w.options[static_cast<size_t>(i)].c_str(), i == w.selected)) {
                            // The selection is stored before the callback runs, so a callback that
                            // reads the widget already finds the new index.
                            w.selected = i;
                            if (w.onSelect) w.onSelect(i);
                        }
                    ImGui::EndCombo();
                }
                break;
            }
            // No function here adds retained sliders or text lines, so those kinds draw nothing.
            default: break;
            }
        }
    }
    ImGUI::Draw();
}

void DebugGUI::OnEnable() {
    s_instance = this;
    // A predicate set earlier is kept; the manager's flag is just the default.
    if (!ImGUI::isHudActive) ImGUI::isHudActive = [] { return DebugManager::isHudActive(); };
}

void DebugGUI::OnDisable() {
    // The last instance enabled is the current one. An older instance that goes away later must
    // not clear the pointer to its successor.
    if (s_instance == this) s_instance = nullptr;
}

// Has to run before the updates that ask for widgets. A widget asked for earlier in the frame is
// stamped with the previous frame's number, and the late step would drop it.
void DebugGUI::Update() {
    DebugFrame::frameCount = engine::Time::frameCount();
    DebugFrame::update = true;
    DebugFrame::lateUpdate = false;
}

// From here the frame offset is 0, so a widget asked for in the late step answers a change of this
// same frame. With the default predicate nothing is stamped while the HUD is hidden, so a sweep
// then would empty the map; that is why it is skipped.
void DebugGUI::LateUpdate() {
    DebugFrame::update = false;
    DebugFrame::lateUpdate = true;
    // The late step runs after every update of the frame: what was not asked for now goes.
    if (DebugManager::isHudActive()) ImGUI::EndOfFrameUpdate();
}

void DebugGUI::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
    ImGUI::Destroy();
}

// [SECTION] Frame rate and graph

engine::Color FPSCounter::ColorFor(float fps) {
    if (fps >= 30.0f) return {0.0f, 1.0f, 0.0f, 1.0f};
    if (fps > 10.0f) return {1.0f, 0.0f, 0.0f, 1.0f};
    return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
}

void FPSCounter::AddFrame(float timeScale, float deltaTime) {
    // Written as a negated comparison so that NaN is refused along with zero and negative times;
    // one such frame would spoil the sum until the next report.
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return;
    accum += timeScale / deltaTime;
    ++frames;
}

void FPSCounter::AddFixedStep(float timeScale, float fixedDeltaTime) {
    if (!(fixedDeltaTime > 0.0f) || !std::isfinite(fixedDeltaTime)) return;
    fixedAccum += timeScale / fixedDeltaTime;
    ++fixedFrames;
}

void FPSCounter::Report() {
    // This is the mean of the frames' rates, not frames divided by time. At time scale 1, frames
    // of 0.02 s and 0.04 s add 50 and 25, giving 37.5 FPS and 2 / 75 * 1000 = 26.7 ms.
    const float fps = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
    const float fixedFps = fixedFrames > 0 ? fixedAccum / static_cast<float>(fixedFrames) : 0.0f;
    // The sum is 0 when no frame was counted or the time scale was 0, and a dash stands in for the
    // division by zero.
    sMS = accum > 0.0f ? Fixed(static_cast<float>(frames) / accum * 1000.0f, 1) : "-";
    sFPS = Fixed(fps, nbDecimal);
    sFFPS = Fixed(fixedFps, nbDecimal);
    color = ColorFor(fps);
    fixedColor = ColorFor(fixedFps);
    // Reset only after the strings and colours have been taken from the sums.
    accum = fixedAccum = 0.0f;
    frames = fixedFrames = 0;
    // The process's own memory is what the developer watches here: the engine keeps no managed heap.
    memoryHeap = memoryUsed = 0.0f;
    // statm starts with the total and the resident size, in pages. The file is Linux's; where it
    // can't be opened or read, both figures stay 0 and the percentage too. A page is taken as 4096
    // bytes and the integer division drops the fraction: 1000 pages show as 4 MB.
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        long pages = 0, resident = 0;
        if (std::fscanf(f, "%ld %ld", &pages, &resident) == 2) {
            memoryHeap = static_cast<float>(pages * 4096 / 1000000);
            memoryUsed = static_cast<float>(resident * 4096 / 1000000);
        }
        std::fclose(f);
    }
    memoryPercent = memoryHeap > 0.0f ? memoryUsed / memoryHeap : 0.0f;
}

void FPSCounter::Update() {
    AddFrame(engine::Time::timeScale(), engine::Time::unscaledDeltaTime());
    _sinceReport += engine::Time::unscaledDeltaTime();
    // The time past the interval is dropped, not carried over: with 0.2 s frames and a 0.5 s
    // interval, reports come every 0.6 s. A frequency of 0 or below stops the reports. Unscaled
    // time keeps them coming while the game is paused.
    if (frequency > 0.0f && _sinceReport >= frequency) {
        _sinceReport = 0.0f;
        Report();
    }
}

void FPSCounter::FixedUpdate() { AddFixedStep(engine::Time::timeScale(), engine::Time::fixedDeltaTime()); }

// The material keeps no arrays: each sample is its own value, "<arrayName><k>".
void VertGraphUpdater::HandToMaterial() {
    if (!mat) return;
    // The shader's array has a fixed size, so samples past it are kept here but not drawn. With
    // fewer samples, the remaining elements keep what the material already holds.
    const size_t n = std::min(arrayValues.size(), static_cast<size_t>(kShaderPoints));
    for (size_t k = 0; k < n; ++k) mat->SetFloat(ElementName(static_cast<int>(k)), arrayValues[k]);
}

void VertGraphUpdater::Start() {
    // A material assigned before Start is kept; otherwise the renderer on the same object supplies
    // it. With neither, the samples are still collected and HandToMaterial does nothing.
    if (!mat)
        if (auto renderer = GetComponent<engine::Renderer>()) mat = renderer->material();
    // At least one slot is made even when graphPoints is 0 or negative, because Step indexes the
    // array.
    arrayValues.assign(static_cast<size_t>(std::max(graphPoints, 1)), 0.0f);
    HandToMaterial();
}

engine::Ref<engine::Material> VertGraphUpdater::MakeGraphMaterial() {
    // The holder is never deleted, so the shader reference is not released during static
    // destruction at exit. The shader is registered on the first call and reused later, while each
    // call returns a new material.
    static engine::Ref<engine::Shader>* shader = new engine::Ref<engine::Shader>();
    if (!*shader) {
        engine::ShaderDesc desc;
        desc.name = "Maroki/Developer/Frame Graph";
        desc.vertexSource = R"(
out vec2 v_UV;
void main() {
    v_UV = a_UV;
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
})";
        // The horizontal coordinate picks the sample: 0.5 gives int(49.5) = 49, and 1.0 gives 99,
        // which the clamp brings back to 98. At a maximum of 60, a sample of 30 fills half the
        // height. The inner max keeps the division away from zero.
        desc.fragmentSource = "in vec2 v_UV;\nuniform float _GraphArray[" + std::to_string(kShaderPoints) +
                              "];\nuniform float _GraphMax;\nconst int kPoints = " + std::to_string(kShaderPoints) +
                              ";\n" + R"(
void main() {
    int i = clamp(int(v_UV.x * float(kPoints)), 0, kPoints - 1);
    float fps = _GraphArray[i];
    float height = clamp(fps / max(_GraphMax, 1.0), 0.0, 1.0);
    vec3 bar = fps >= 30.0 ? vec3(0.0, 1.0, 0.0)
             : (fps > 10.0 ? vec3(1.0, 0.0, 0.0) : vec3(1.0, 0.92156863, 0.015686275));
    o_Color = v_UV.y <= height ? vec4(bar, 1.0) : vec4(0.0, 0.0, 0.0, 0.45);
})";
        // Every array element is declared as a property of its own, starting at 0, under the name
        // ElementName builds. A component with another arrayName would not reach these uniforms.
        for (int k = 0; k < kShaderPoints; ++k)
            desc.properties.push_back({"_GraphArray[" + std::to_string(k) + "]", engine::ShaderPropertyType::Float,
                                       engine::Vector4(0.0f), "white"});
        desc.properties.push_back(
            {"_GraphMax", engine::ShaderPropertyType::Float, engine::Vector4(kGraphMax), "white"});
        // Drawn late, without testing or writing depth, so scene geometry does not hide the graph.
        // Alpha blending is what makes the 0.45 ground see-through.
        desc.renderQueue = engine::RenderQueue::Overlay;
        desc.blend = engine::BlendMode::Alpha;
        desc.zWrite = false;
        desc.zTest = engine::CompareFunction::Always;
        *shader = engine::Shader::Register(std::move(desc));
    }
    auto material = engine::MakeRef<engine::Material>(*shader);
    material->SetFloat("_GraphMax", kGraphMax);
    return material;
}

void VertGraphUpdater::Step(int frameNumber, float deltaTime) {
    if (arrayValues.empty()) arrayValues.assign(static_cast<size_t>(std::max(graphPoints, 1)), 0.0f);
    // After the last slot is filled the index equals the size and wraps here, at the next step.
    // This also covers an array that was made shorter in between.
    if (graphIndex >= static_cast<int>(arrayValues.size())) graphIndex = 0;
    frameTime += deltaTime;
    // The test for 0 comes first because the modulo would divide by it. Time is added before this
    // return, so a sample covers the skipped frames too.
    if (updateFrame <= 0 || frameNumber % updateFrame != 0) return;
    // Five frames of 0.02 s add up to 0.1 s, giving 1 / (0.1 / 5) = 50. If no time passed, as when
    // the game is paused, the sample is 0. Samples are not shifted: once the array is full, the
    // newest overwrites the oldest in place.
    arrayValues[static_cast<size_t>(graphIndex)] =
        frameTime > 0.0f ? 1.0f / (frameTime / static_cast<float>(updateFrame)) : 0.0f;
    HandToMaterial();
    ++graphIndex;
    frameTime = 0.0f;
}

void VertGraphUpdater::Update() { Step(engine::Time::frameCount(), engine::Time::deltaTime()); }

// [SECTION] Manager

void DebugManager::ResetStatics() {
    s_isHudActive = false;
    s_isDisabled = false;
}

void DebugManager::SetHudActive(bool active) {
    s_isHudActive = active;
    _isPressed = false;
    if (HUD) HUD->SetActive(active);
}

void DebugManager::ToggleFPSCounter() {
    // Flips the object's own flag, whatever its parents' state; Draw then asks for
    // activeInHierarchy, so the counter shows only if its parents are active too.
    if (FPSCounterObject) FPSCounterObject->SetActive(!FPSCounterObject->activeSelf());
}

void DebugManager::ToggleLogger() {
    if (Logger) Logger->SetActive(!Logger->activeSelf());
}

void DebugManager::DisableToolActivationCommand() {
    SetHudActive(false);
    _isPressed = false;
    // The flag stops the gesture in StepGesture; SetHudActive does not look at it.
    s_isDisabled = true;
}

void DebugManager::StepGesture(int touchCount, bool keysHeld, float deltaTime) {
    // Exactly five fingers count: a fourth or a sixth starts the time again from zero. With 0.04 s
    // frames the sum is 0.04, 0.08, 0.12, so the HUD switches on the third frame. A frame time
    // that is not finite adds nothing. The keys need no holding time.
    if (touchCount == FINGER_COUNT) _fingersTouchingCurrentTime += std::isfinite(deltaTime) ? deltaTime : 0.0f;
    else _fingersTouchingCurrentTime = 0.0f;
    const bool holds = keysHeld || _fingersTouchingCurrentTime >= FINGERS_TOUCHING_TIME;
    if (!holds) {
        _isPressed = false;
        return;
    }
    if (s_isDisabled) {
        _isPressed = false;
        return;
    }
    if (!_isPressed) {
        // SetHudActive clears _isPressed, so the flag must be set after the call. The other way
        // round, the HUD would flip on every frame of the hold.
        SetHudActive(!s_isHudActive);
        _isPressed = true;
    }
}

std::vector<std::string> DebugManager::FoodCounterLines(const std::vector<int>& counts) {
    static const char* const kNames[] = {" Food Instances #", " Scene foods     #", " Tray foods        #",
                                         " Plating foods    #"};
    std::vector<std::string> lines;
    // The four lines always appear: missing counts read as 0 and extra ones are ignored. Counts of
    // 3 and 1 end the lines in 3, 1, 0 and 0.
    for (size_t i = 0; i < std::size(kNames); ++i)
        lines.push_back(std::string(kNames[i]) + std::to_string(i < counts.size() ? counts[i] : 0));
    return lines;
}

void DebugManager::Awake() {
    s_instance = this;
    SetHudActive(false);
    // The instance is set when the DebugGUI is enabled, so that has to happen before this Awake.
    // The controls are added here once and not tried again later.
    auto* gui = DebugGUI::Instance();
    if (gui) {
        gui->Button("Toggle FPS Counter", [this] { ToggleFPSCounter(); });
        gui->Button("Toggle Logger", [this] { ToggleLogger(); });
        // Whatever the label says, the button unloads the assets no longer in use.
        gui->Button("GC Collect", [] { engine::Resources::UnloadUnusedAssets(); });
        gui->Button("Disable Debug GUI", [this] { DisableToolActivationCommand(); });
        gui->Button("Reload", [this] {
            // The hook is read at the click, not when the button is made, so it may be set after
            // Awake. Until then the button does nothing; the scene list and the shadows button
            // work the same way.
            if (loadScene) loadScene("Restaurant");
        });
        gui->Dropdown(
            "Scene", TestScenesGUI::GetTestSceneNamesAsList(),
            [this](int index) {
                // The index is a position in the list; the entry there gives the level number to
                // remember and the level name to load. The starting selection of 1 is the position
                // of "Restaurant".
                const auto& scenes = TestScenesGUI::scenes();
                if (index < 0 || index >= static_cast<int>(scenes.size())) return;
                _debugLoadScene = scenes[static_cast<size_t>(index)].levelIndex;
                if (loadScene) loadScene(scenes[static_cast<size_t>(index)].levelName);
            },
            1);
        gui->Button("Shadows", [this] {
            if (toggleShadows) toggleShadows();
        });
    } else {
        engine::Debug::LogWarning("[DebugManager] No developer GUI: the HUD has no controls");
    }
    _debugLoadScene = 1;
    // Without the developer GUI _window stays -1, which tells OnDestroy that there is nothing to
    // remove.
    if (engine::DeveloperGui::enabled())
        _window = engine::DeveloperGui::AddWindow("Restaurant developer", [this] { Draw(); });
}

void DebugManager::Update() {
    const bool keys = engine::Input::GetKey(engine::KeyCode::Q) && engine::Input::GetKey(engine::KeyCode::A);
    // Unscaled time lets the finger hold work while the game is paused.
    StepGesture(engine::Input::touchCount(), keys, engine::Time::unscaledDeltaTime());
    // Subcomponents run every frame, with the HUD shown or hidden. None may add another from its
    // Update, as that could move the vector under this loop.
    for (auto& s : _subcomponents) s->Update();
}

void DebugManager::Draw() {
    const float width = static_cast<float>(engine::Screen::width());
    // The frame rate and the food counters, while the counter is shown.
    auto counter = FPSCounterObject ? FPSCounterObject->GetComponent<FPSCounter>() : nullptr;
    if (counter && FPSCounterObject->activeInHierarchy()) {
        ImDrawList* list = ImGui::GetForegroundDrawList();
        const auto& r = counter->startRect;
        // With the default start rectangle the ground runs from 5, 5 to 260, 90 and holds four
        // text lines, 20 pixels apart from 10 to 70.
        list->AddRectFilled({r.x - 5, r.y - 5}, {r.x - 5 + 1.7f * r.width * 2.0f, r.y - 5 + 8 * r.height + 5},
                            IM_COL32(0, 0, 0, 150));
        const engine::Color white{1, 1, 1, 1};
        list->AddText({r.x, r.y}, ImGui::ColorConvertFloat4ToU32(Im(counter->updateColor ? counter->color : white)),
                      (counter->sFPS + " FPS " + counter->sMS + " ms").c_str());
        list->AddText(
            {r.x, r.y + 20}, ImGui::ColorConvertFloat4ToU32(Im(counter->fixedColor)),
            (counter->sFFPS + " Fixed Q: " + std::to_string(engine::QualitySettings::GetQualityLevel())).c_str());
        // Red starts above three quarters: 300 of 400 MB is exactly 0.75 and still green.
        const ImU32 mem = counter->memoryPercent > 0.75f ? IM_COL32(255, 0, 0, 255) : IM_COL32(0, 255, 0, 255);
        list->AddText({r.x, r.y + 40}, mem, ("Mem Used: " + Fixed(counter->memoryUsed, 0) + "MB").c_str());
        list->AddText({r.x, r.y + 60}, mem, ("Mem Total: " + Fixed(counter->memoryHeap, 0) + "MB").c_str());
        if (foodCounts) {
            list->AddRectFilled({width - 140, 5}, {width, 90}, IM_COL32(0, 0, 0, 150));
            const auto lines = FoodCounterLines(foodCounts());
            for (size_t i = 0; i < lines.size(); ++i)
                list->AddText({width - 130, 10.0f + 20.0f * static_cast<float>(i)}, IM_COL32_WHITE, lines[i].c_str());
        }
    }
    // Tested after the counter is drawn, so the frame rate stays on screen when the HUD is closed.
    if (!s_isHudActive) return;
    // Place and size apply at the window's first use; afterwards Dear ImGui keeps what the user
    // dragged it to.
    ImGui::SetNextWindowPos({width - 330, 100}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({320, 420}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Restaurant developer")) {
        if (auto* gui = DebugGUI::Instance()) gui->DrawPanels();
    }
    // Dear ImGui needs End after every Begin, also when Begin returns false for a collapsed
    // window.
    ImGui::End();
}

void DebugManager::OnDestroy() {
    // The window's callback holds this, so it has to be gone before the manager is.
    if (_window >= 0) engine::DeveloperGui::RemoveWindow(_window);
    _window = -1;
    if (s_instance == this) s_instance = nullptr;
}

} // namespace Maroki
