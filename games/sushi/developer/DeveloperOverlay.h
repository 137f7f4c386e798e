// The restaurant's developer tools, made only in a developer run (the app's --developer): never
// from a child's gesture, so a five-finger hold in a child's game opens nothing.
//
// DebugGUI: named panels of widgets (buttons, toggles, sliders, dropdowns, text lines) drawn in one
// developer window; ImGUI, the immediate-mode layer over it: code asks for a widget by its label
// every frame and gets its value back. A widget lives from the first frame it is asked for until
// the end of the first frame it was not; a change the user made in one frame is answered during
// the next frame's updates (or during the same frame's late step). DebugManager: the HUD with its
// controls, shown and hidden by holding five fingers for 0.1 s (or Q and A together), once per
// hold; "Disable Debug GUI" keeps it hidden for the rest of the run. FPSCounter: frames per second
// (green at 30 and over, red between, yellow at 10 and under), fixed steps and memory, every half
// second. VertGraphUpdater: the frame-rate samples a graph material draws. TestScenesGUI: the
// scenes a developer may load. EnumMaskAttribute: an enumeration value's bit in a mask.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace Maroki {

// [SECTION] Attributes and scene list

struct GAMES_SUSHI_API EnumMaskAttribute {
    // Bit (value mod 32) of the mask, taken as unsigned.
    static bool EnumInMaskedAttribute(int enumValue, int mask);
    // The place of name among the names, or -1.
    static int GetEnumIndex(const std::string& name, const std::vector<std::string>& names);
};

struct GAMES_SUSHI_API TestScenesGUI {
    struct TestScene {
        std::string name, levelName;
        int levelIndex = 0;
        bool show = true, isProblematicToChangeSceneInEditor = false;
    };
    static inline int startingScene = 0;
    static const std::vector<TestScene>& scenes();
    static std::vector<std::string> GetTestSceneNamesAsList();
    static const TestScene* GetTestScene(int levelIndex);
};

// [SECTION] Widgets

// The frame handshake every widget reads: frameCount of the current frame's update, and whether
// the updates (offset -1) or the late step (offset 0) are running.
struct GAMES_SUSHI_API DebugFrame {
    static inline int frameCount = 0;
    static inline bool update = false, lateUpdate = false;
    static int frameOffset() { return update ? -1 : 0; }
};

class GAMES_SUSHI_API ImGUI {
public:
    enum class Kind { Button, Toggle, Slider, Dropdown, Text };
    struct Container {
        Kind kind = Kind::Button;
        std::string label, panelID;
        int calledFrame = -1000, pressedFrame = -1000;
        bool toggleValue = false;
        float value = 0.0f, min = 0.0f, max = 1.0f;
        std::vector<std::string> options;
        int selected = 0;
        std::string text;
        bool ChangedByUser() const { return calledFrame + DebugFrame::frameOffset() == pressedFrame; }
    };

    // Whether the overlay is shown (widgets are made and answered only then).
    static inline std::function<bool()> isHudActive;

    static bool Button(const std::string& label, const std::string& panelID = "");
    static bool Toggle(const std::string& label, bool value, const std::string& panelID = "");
    static float Slider(const std::string& label, float initialValue, float min, float max, float value,
                        const std::string& panelID = "");
    static int Dropdown(const std::string& label, const std::vector<std::string>& options, int selected,
                        const std::string& panelID = "");
    static void Text(const std::string& label, const std::string& text, const std::string& panelID = "");
    // Forgets the widgets not asked for in this frame.
    static void EndOfFrameUpdate();
    static void Destroy();

    // The user's hand on a widget (the drawing records it; tests call it).
    static void UserPress(const std::string& label);
    static void UserToggle(const std::string& label, bool value);
    static void UserSlide(const std::string& label, float value);
    static void UserSelect(const std::string& label, int index);

    static const std::map<std::string, Container>& Containers() { return containers(); }
    static bool Has(const std::string& label) { return containers().count(label) > 0; }
    // Draws the widgets, panel by panel, into the current Dear ImGui window.
    static void Draw();

private:
    static std::map<std::string, Container>& containers();
    static Container* Touch(const std::string& label, Kind kind, const std::string& panelID, bool& created);
};

// The retained widgets: controls a component adds once (the HUD's buttons, the marketing panel),
// drawn in panels in the order they were added.
class GAMES_SUSHI_API DebugGUI : public engine::Component {
public:
    struct Widget {
        ImGUI::Kind kind = ImGUI::Kind::Button;
        std::string label, panel;
        std::function<void()> onPress;
        std::function<void(bool)> onToggle;
        std::function<void(int)> onSelect;
        std::function<bool()> toggleValue;
        std::vector<std::string> options;
        int selected = 0;
    };
    static DebugGUI* Instance() { return s_instance; }
    static constexpr const char* kDefaultPanel = "Debug";

    void Button(const std::string& label, std::function<void()> onClick, const std::string& panelID = "");
    void Toggle(const std::string& label, std::function<void(bool)> onToggle, std::function<bool()> value,
                const std::string& panelID = "");
    void Dropdown(const std::string& label, std::vector<std::string> options, std::function<void(int)> onValueChanged,
                  int value, const std::string& panelID = "");
    const std::vector<Widget>& Widgets() const { return _widgets; }
    // The widget of that label, or null.
    Widget* Find(const std::string& label);
    // Draws panels and widgets (and the immediate-mode ones) into the current Dear ImGui window.
    void DrawPanels();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline DebugGUI* s_instance = nullptr;
    std::vector<Widget> _widgets;
};

// [SECTION] HUD and manager

class GAMES_SUSHI_API FPSCounter : public engine::Component {
public:
    FPSCounter() = default;
    FPSCounter(const FPSCounter& o) : engine::Component(o) {}
    engine::Rect startRect{10, 10, 75, 10};
    bool updateColor = true;
    float frequency = 0.5f;
    int nbDecimal = 1;
    float accum = 0.0f, fixedAccum = 0.0f;
    int frames = 0, fixedFrames = 0;
    engine::Color color{1, 1, 1, 1}, fixedColor{1, 1, 1, 1};
    std::string sFPS, sFFPS, sMS;
    float memoryPercent = 0.0f, memoryHeap = 0.0f, memoryUsed = 0.0f;

    static engine::Color ColorFor(float fps);
    // One frame of the given time scale and frame time (ignored when not above 0).
    void AddFrame(float timeScale, float deltaTime);
    void AddFixedStep(float timeScale, float fixedDeltaTime);
    // The half-second report: strings, colours, memory; the accumulators start again.
    void Report();
    void Update() override;
    void FixedUpdate() override;

private:
    float _sinceReport = 0.0f;
};

class GAMES_SUSHI_API VertGraphUpdater : public engine::Component {
public:
    VertGraphUpdater() = default;
    VertGraphUpdater(const VertGraphUpdater& o) : engine::Component(o) {}
    int graphPoints = 99;
    int updateFrame = 5;
    std::string arrayName = "_GraphArray";
    std::vector<float> arrayValues;
    engine::Ref<engine::Material> mat;
    int graphIndex = 0;
    float frameTime = 0.0f;
    void Step(int frameNumber, float deltaTime);
    void HandToMaterial();
    void Start() override;
    void Update() override;

    // The graph's own shader draws kShaderPoints samples (the element `arrayName`[k] of a float
    // array), oldest to newest from left to right, as bars up to `_GraphMax` frames per second:
    // green at 30 and over, red between, yellow at 10 and under, on a dark see-through ground.
    static constexpr int kShaderPoints = 99;
    static constexpr float kGraphMax = 60.0f;
    // The material of that shader (made once and shared by the graphs drawn with it).
    static engine::Ref<engine::Material> MakeGraphMaterial();
    // The name a sample is handed to the material under: "<arrayName>[k]".
    std::string ElementName(int k) const { return arrayName + "[" + std::to_string(k) + "]"; }
};

class GAMES_SUSHI_API DebugManager : public engine::Component {
public:
    static constexpr int FINGER_COUNT = 5;
    static constexpr float FINGERS_TOUCHING_TIME = 0.1f;
    class DebugSubcomponent {
    public:
        virtual ~DebugSubcomponent() = default;
        virtual void Start() {}
        virtual void Update() {}
    };

    DebugManager() = default;
    DebugManager(const DebugManager& o)
        : engine::Component(o), HUD(o.HUD), FPSCounterObject(o.FPSCounterObject), Logger(o.Logger) {}
    static DebugManager* Instance() { return s_instance; }
    static bool isHudActive() { return s_isHudActive; }
    static bool isDisabled() { return s_isDisabled; }

    engine::Ref<engine::GameObject> HUD, FPSCounterObject, Logger;
    // The food counters the HUD shows with the frame rate (instances, scene, tray and plating
    // foods); none without a food manager.
    std::function<std::vector<int>()> foodCounts;
    std::function<void()> toggleShadows;
    std::function<void(const std::string& sceneName)> loadScene;

    void SetHudActive(bool active);
    void ToggleFPSCounter();
    void ToggleLogger();
    void DisableToolActivationCommand();
    // One frame of the open gesture: how many fingers are down, whether Q and A are, the frame time.
    void StepGesture(int touchCount, bool keysHeld, float deltaTime);
    template <class T>
    static void AddDebugSubcomponent() {
        if (s_instance) s_instance->AddSubcomponent<T>();
    }
    template <class T>
    void AddSubcomponent() {
        _subcomponents.push_back(std::make_unique<T>());
        _subcomponents.back()->Start();
    }
    // The food counters' lines as the HUD draws them.
    static std::vector<std::string> FoodCounterLines(const std::vector<int>& counts);
    static void ResetStatics();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Draw();
    static inline DebugManager* s_instance = nullptr;
    static inline bool s_isHudActive = false, s_isDisabled = false;
    bool _isPressed = false;
    float _fingersTouchingCurrentTime = 0.0f;
    std::vector<std::unique_ptr<DebugSubcomponent>> _subcomponents;
    int _debugLoadScene = 0;
    int _window = -1;
};

} // namespace Maroki
