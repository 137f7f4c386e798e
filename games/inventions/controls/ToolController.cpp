// The tool controller: the selection hooks in order, the control sets built from their templates
// into the screen panels and scaled to the screen, and the fingers handed to the control that
// took them.
#include "games/inventions/controls/ToolController.h"

#include "games/inventions/characters/Character.h"
#include "games/inventions/controls/HUDModuleBase.h"

#include "games/kit/screen/GuiNotchPositioner.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

#include <algorithm>

namespace Tinkra::Scripts::TouchControl {

using HUDModules::HUDModuleBase;

namespace {
constexpr const char* kBall = "HUD/Controls/Ball";
constexpr const char* kLever = "HUD/Controls/Lever";
constexpr const char* kTemplateExtension = ".prefab";
} // namespace

const char* ToString(ToolController::Panel panel) {
    switch (panel) {
    case ToolController::Panel::left: return "left";
    case ToolController::Panel::right: return "right";
    case ToolController::Panel::bottomLeft: return "bottomLeft";
    case ToolController::Panel::bottomRight: return "bottomRight";
    }
    return "?";
}

// Positions are relative to the panel and still unscaled. The notch offset n pushes controls
// inwards, negative on the right-hand panels and positive on the left; the lever ignores it. With
// n at 0.3 the ball sits at x -0.65. The order of a list is also the order in which its controls
// are asked for a touch.
std::vector<ToolController::ToolPlacement> ToolController::ToolSetLayout(int toolSet, float n) {
    using P = Panel;
    const ToolPlacement ball{kBall, P::bottomRight, {-0.35f - n, 0.35f, 2.0f}};
    const ToolPlacement lever{kLever, P::bottomLeft, {0.6f, -0.1f, 0.0f}};
    switch (toolSet) {
    case 0:
        return {{"HUD/Controls/ToggleButton", P::right, {-n, 0.0f, 0.0f}},
                {"HUD/Controls/BlockWalkButton", P::bottomRight, {-n, 0.5f, 0.0f}},
                lever};
    case 1: return {{"HUD/Controls/PaintButton", P::bottomLeft, {n, 0.5f, 0.0f}}, ball};
    // Deliberately empty: without this case the value would fall to the default and get the
    // controls of set 2.
    case 3: return {};
    case 4:
        return {ball,
                {"HUD/Controls/CubeButton", P::right, {-n, 0.0f, 0.0f}},
                {"HUD/Controls/StretchWheel", P::bottomLeft, {n, 0.65f, 0.0f}}};
    case 5: return {ball, {"HUD/Controls/PaintBallToggleButton", P::bottomLeft, {n, 0.5f, 0.0f}}};
    case 6:
        return {{"HUD/Controls/WalkButton", P::bottomRight, {-n, 0.5f, 0.0f}},
                {"HUD/Controls/JumpButton", P::right, {-n, 0.0f, 0.0f}},
                lever};
    default: // 2, and any value the table does not know
        return {ball, {"HUD/Controls/CraneButton", P::right, {-n, 0.0f, 0.0f}}, lever};
    }
}

float ToolController::ControlScale(float width, float height) {
    if (width <= 0.0f) return 0.0f;
    return std::min(width / 4000.0f, 1.25f * height / width);
}

// The same scheme for distances from the panel: 1920 x 1080 gives 1.6, so a layout x of -0.35 ends
// up at -0.56.
float ToolController::PositionScale(float width, float height) {
    if (width <= 0.0f) return 0.0f;
    return std::min(width / 1200.0f, 4.15f * height / width);
}

// Returns null both when the path has no reference and when loading fails. Only the failed load is
// logged with its error here; UpdateTools warns about either and skips that control.
engine::Ref<engine::GameObject> ToolController::LoadTemplate(const std::string& templatePath) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(templatePath + kTemplateExtension);
    if (!reference) return {};
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::GameObject>(reference);
    auto original = request->assetAs<engine::GameObject>();
    if (!original) engine::Debug::LogWarning("ToolController: " + templatePath + ": " + request->error());
    return original;
}

// The order matters to the hooks: the old character hears of the change while it is still the
// active one, the new one when it already is, and the old one's last hook comes after the controls
// have been rebuilt. UpdateTools reads toolSet, so it follows willBecomeActive. A null or
// unchanged character skips all this, yet the event still fires with the current one.
void ToolController::SetActiveCharacter(const engine::Ref<Characters::Character>& character) {
    if (character && !(character == _activeCharacter)) {
        engine::Ref<Characters::Character> old = _activeCharacter;
        if (old) old->willDeactivateCharacter();
        _activeCharacter = character;
        character->willBecomeActive();
        character->isIdling = false;
        UpdateTools();
        if (old) old->didDeactivacteCharacter();
    }
    changedActiveCharacter.Invoke(_activeCharacter);
}

// The first control to accept wins and keeps this finger until it lifts or the controls are
// rebuilt. Entries are per finger, so several controls can be held at once.
bool ToolController::acceptTouch(int fingerIndex, const engine::Vector2& fingerPos) {
    for (const auto& tool : tools) {
        if (tool && tool->acceptTouch(fingerPos)) {
            receivers[fingerIndex] = tool;
            return true;
        }
    }
    return false;
}

// A finger without an entry is ignored; that includes one still down when UpdateTools cleared the
// receivers.
void ToolController::FingerDown(int fingerIndex, const engine::Vector2& fingerPos) {
    if (auto it = receivers.find(fingerIndex); it != receivers.end() && it->second)
        it->second->FingerDown(fingerIndex, fingerPos);
}

void ToolController::FingerMove(int fingerIndex, const engine::Vector2& fingerPos) {
    if (auto it = receivers.find(fingerIndex); it != receivers.end() && it->second)
        it->second->FingerMove(fingerIndex, fingerPos);
}

void ToolController::FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown) {
    auto it = receivers.find(fingerIndex);
    if (it == receivers.end()) return;
    // The owner is copied and its entry erased before the call, so no iterator is in use if the
    // control's reaction leads back to code that changes receivers.
    engine::Ref<HUDModuleBase> owner = it->second;
    receivers.erase(it);
    if (owner) owner->FingerUp(fingerIndex, fingerPos, timeHeldDown);
}

engine::Ref<engine::GameObject> ToolController::PanelObject(Panel panel) const {
    switch (panel) {
    case Panel::left: return leftPanel;
    case Panel::right: return rightPanel;
    case Panel::bottomLeft: return bottomLeftPanel;
    case Panel::bottomRight: return bottomRightPanel;
    }
    return {};
}

// Replaces the whole control set: lets go of the fingers, sends the old controls away, then
// creates, places and scales the new ones. Runs on a change of character and of screen size.
void ToolController::UpdateTools() {
    // Looked up once, even if no positioner is found; notchOffset then keeps the value it had.
    if (!m_NotchTaken) {
        m_NotchTaken = true;
        notchPositioner = GetComponent<GamesKit::GuiNotchPositioner>();
        if (notchPositioner) notchOffset = 0.6f * notchPositioner->GetOffsetLeft();
    }
    // Comes first so that no finger reaches a control on its way out.
    receivers.clear();
    // Old controls may take some frames to play their exit clips, but they leave the lists right
    // away and can overlap the new ones on screen.
    for (const auto& holder : toolHolders)
        if (holder)
            engine::BroadcastMessage(*holder, "HideAndDie", {}, engine::SendMessageOptions::DontRequireReceiver);
    toolHolders.clear();
    tools.clear();
    if (!_activeCharacter) return;

    std::vector<engine::Ref<engine::GameObject>> created;
    for (const ToolPlacement& placement : ToolSetLayout(_activeCharacter->toolSet, notchOffset)) {
        // A loadTemplate function, when set, takes the place of the controller's own loading.
        engine::Ref<engine::GameObject> original =
            loadTemplate ? loadTemplate(placement.templatePath) : LoadTemplate(placement.templatePath);
        if (!original) {
            engine::Debug::LogWarning("ToolController: no control template " + placement.templatePath);
            continue;
        }
        engine::Ref<engine::GameObject> control = VumoNavigation::SceneObjectUtil::Instantiate(original);
        if (!control) continue;
        // Parent first, then position, so the layout's offsets count from the panel. Without a
        // panel object the control stays unparented but is still used.
        if (auto panel = PanelObject(placement.panel)) control->transform()->SetParent(panel->transform(), false);
        control->transform()->SetLocalPosition(placement.position);
        created.push_back(control);
    }

    auto width = static_cast<float>(engine::Screen::width());
    auto height = static_cast<float>(engine::Screen::height());
    float s = ControlScale(width, height);
    float p = PositionScale(width, height);
    for (const auto& control : created) {
        // Every control becomes a holder, but only those with a HUDModuleBase become tools, so an
        // index in one list need not fit the other.
        toolHolders.push_back(control);
        if (auto module = control->GetComponent<HUDModuleBase>()) {
            tools.push_back(module);
            module->SetTargetCharacter(_activeCharacter);
            module->activeCamera = activeCamera;
        }
        engine::Transform& t = *control->transform();
        t.SetLocalScale(engine::Vector3(s));
        // Multiplies the raw layout position set above. As each rebuild starts from new copies,
        // the factor is applied once and never builds up.
        t.SetLocalPosition(t.localPosition() * p);
    }
}

// Switches the controls off without destroying them; they stay in toolHolders.
void ToolController::DeactivateTools() {
    for (const auto& holder : toolHolders)
        if (holder) holder->SetActive(false);
}

// Keeps an empty entry for a holder that is gone or has no module, so the result lines up with
// toolHolders index by index; callers must check for null.
std::vector<engine::Ref<HUDModuleBase>> ToolController::GetTools() const {
    std::vector<engine::Ref<HUDModuleBase>> out;
    out.reserve(toolHolders.size());
    for (const auto& holder : toolHolders)
        out.push_back(holder ? holder->GetComponent<HUDModuleBase>() : engine::Ref<HUDModuleBase>());
    return out;
}

// Scales are worked out only while building, so a new screen size means a full rebuild, which also
// drops any finger being held. Without an active character the size is not recorded, and the
// comparison waits until there is one.
void ToolController::Update() {
    if (!_activeCharacter) return;
    auto width = static_cast<float>(engine::Screen::width());
    auto height = static_cast<float>(engine::Screen::height());
    if (width == _currentWidth && height == _currentHeight) return;
    UpdateTools();
    _currentWidth = width;
    _currentHeight = height;
}

} // namespace Tinkra::Scripts::TouchControl
