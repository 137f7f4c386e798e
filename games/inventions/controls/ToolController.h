// ToolController: the on-screen controls of the active character. Setting activeCharacter calls the
// characters' selection hooks in the order they rely on and, in between, builds the new
// character's control set (its toolSet) from the "HUD/Controls/" templates: each copy goes into its
// screen panel at its place, scaled to the screen; the old set hides and removes itself. As the
// touch layer's receiver it offers a new finger to the controls in creation order, and the control
// that takes it gets the rest of that finger. A new screen size rebuilds the set on the next frame.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/controls/TouchReceiver.h"

#include "engine/core/Delegate.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace GamesKit {
class GuiNotchPositioner;
}
namespace Tinkra::Scripts::Characters {
class Character;
}
namespace Tinkra::Scripts::HUDModules {
class HUDModuleBase;
}

namespace Tinkra::Scripts::TouchControl {

class GAMES_INVENTIONS_API ToolController : public TouchReceiver {
public:
    enum class Panel { left, right, bottomLeft, bottomRight };
    // One control of a tool set: its template, panel and local position before the screen's
    // position factor (n, the notch offset, already applied).
    struct ToolPlacement {
        std::string templatePath;
        Panel panel = Panel::right;
        engine::Vector3 position{0.0f};
        bool operator==(const ToolPlacement&) const = default;
    };

    engine::Ref<engine::GameObject> leftPanel, rightPanel, bottomLeftPanel, bottomRightPanel;
    engine::Ref<engine::GameObject> activeCharacterHolder, ToolsLeftAnchor;
    // The control objects shown, in creation order, and their modules in the same order: the
    // order in which the controls are offered a new finger.
    std::vector<engine::Ref<engine::GameObject>> toolHolders;
    std::vector<engine::Ref<HUDModules::HUDModuleBase>> tools;
    // The control that owns each finger.
    std::map<int, engine::Ref<HUDModules::HUDModuleBase>> receivers;
    engine::Ref<GamesKit::GuiNotchPositioner> notchPositioner;
    float notchOffset = 0.0f;
    engine::Event<const engine::Ref<Characters::Character>&> changedActiveCharacter;
    // Loads a control template by its path (without the template extension); the scoped asset map
    // by default. Null: no control.
    std::function<engine::Ref<engine::GameObject>(const std::string&)> loadTemplate;

    const engine::Ref<Characters::Character>& activeCharacter() const { return _activeCharacter; }
    void SetActiveCharacter(const engine::Ref<Characters::Character>& character);

    bool acceptTouch(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerDown(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerMove(int fingerIndex, const engine::Vector2& fingerPos) override;
    void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) override;

    void UpdateTools();
    void DeactivateTools();
    // Each control object's module in toolHolders order; null for an object without one.
    std::vector<engine::Ref<HUDModules::HUDModuleBase>> GetTools() const;

    // The controls of a tool set in creation order (above 6: set 2's).
    static std::vector<ToolPlacement> ToolSetLayout(int toolSet, float notchOffset);
    // s = min(W / 4000, 1.25 H / W) and p = min(W / 1200, 4.15 H / W) for a screen of W x H pixels.
    static float ControlScale(float width, float height);
    static float PositionScale(float width, float height);
    // A template from the game's scoped asset map ("<path>.prefab"); null when it does not load.
    static engine::Ref<engine::GameObject> LoadTemplate(const std::string& templatePath);

    void Update() override;

private:
    engine::Ref<engine::GameObject> PanelObject(Panel panel) const;

    engine::Ref<Characters::Character> _activeCharacter;
    float _currentWidth = 0.0f;
    float _currentHeight = 0.0f;
    bool m_NotchTaken = false;
};

GAMES_INVENTIONS_API const char* ToString(ToolController::Panel panel);
inline void PrintTo(ToolController::Panel panel, std::ostream* os) { *os << ToString(panel); }

} // namespace Tinkra::Scripts::TouchControl
