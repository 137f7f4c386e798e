// The three level boxes and their lids under the finger, the older pager and the box's template.
#include "games/inventions/scenes/LevelBoxes.h"

#include "games/inventions/characters/CharacterModels.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/scenes/MenuSceneMenu.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Tinkra::Scripts::GUI::MenuScene {

namespace {

// A box standing on its origin, its touch box around the body and the closed lid; the model's
// clips play on its root.
engine::Ref<engine::GameObject> BuildLevelBox(const nlohmann::json& params, engine::AssetImportContext& context) {
    auto root = engine::GameObject::Create(params.value("name", std::string("LevelBox")));
    auto touchBox = root->AddComponent<engine::BoxCollider>();
    // With the centre at 0.45 and a height of 0.9 the touch box spans y 0 to 0.9. Its width of
    // 0.96 leaves a gap of 0.04 between boxes standing one unit apart.
    touchBox->SetCenter({0.0f, 0.45f, 0.0f});
    touchBox->SetSize({0.96f, 0.9f, 0.96f});
    root->AddComponent<LevelBox>();
    const std::string model = params.value("model", std::string());
    // Without a model name or a loader the box is still usable: it has its collider and LevelBox,
    // and no error is reported.
    if (model.empty() || !context.loadDependency) return root;
    auto skinned = context.loadDependency(model, engine::Type::Of<engine::SkinnedModel>()).As<engine::SkinnedModel>();
    if (!skinned) {
        // A named model that can't be loaded is reported through the context, and the bare box is
        // returned all the same.
        context.error = "no level box model " + model;
        return root;
    }
    if (auto look = skinned->Instantiate(Characters::SharedModelMaterial())) {
        look->SetName("Model");
        look->transform()->SetParent(root->transform(), false);
    }
    return root;
}

} // namespace

void LevelBox::Awake() {
    if (!lid) lid = GetComponentInChildren<engine::Animation>(true);
}

// Points the lid at the copy's own animation, so that a box made from the template doesn't play
// the template's lid.
void LevelBox::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(lid); }

// A missing lid or clip is passed over, so a box without a model can still be chosen.
void LevelBox::PlayLid(const char* clip) {
    if (lid && lid->GetClip(clip)) lid->Play(clip);
}

void LevelBox::FingerDown() { PlayLid(kLidFingerDown); }

void LevelBox::FingerOut() { PlayLid(kLidFingerOut); }

void LevelBox::FingerUp() {
    PlayLid(kLidFingerUp);
    StartCoroutine(SelectAfterDelay());
}

// The menu is held weakly and locked only after the wait, so a menu that goes away within the half
// second is simply not told. It receives the box's world position.
engine::Routine LevelBox::SelectAfterDelay() {
    co_await engine::WaitForSeconds(kSelectDelay);
    if (auto receiver = menu.Lock()) receiver->DidSelectBox(transform()->position());
}

// Gestures found while Update runs the reader come back through this callback, which has to be
// added before the first frame is read.
void LevelBoxes::Awake() {
    m_Passes.AddGestures([this](const engine::Gesture& gesture) { Gesture(gesture); });
}

// Fills the list with kBoxes boxes even when the template is missing, using plain objects then.
// Each box takes its menu from the field here, so the menu has to be set before Start; a later
// change doesn't reach the boxes.
void LevelBoxes::Start() {
    auto original = TouchControl::ToolController::LoadTemplate(kLevelBoxTemplate);
    if (!original) engine::Debug::LogWarning(std::string("[LevelBoxes] No template ") + kLevelBoxTemplate);
    for (int i = 0; i < kBoxes; ++i) {
        auto object = original ? engine::Object::Instantiate(original) : engine::GameObject::Create("LevelBox");
        object->transform()->SetParent(transform(), false);
        // Indexes 0, 1 and 2 stand at x -1, 0 and 1, centred on this object.
        object->transform()->SetLocalPosition({static_cast<float>(i - 1), 0.0f, 0.0f});
        auto box = object->GetComponent<LevelBox>();
        if (!box) box = object->AddComponent<LevelBox>();
        box->menu = menu;
        boxes.push_back(box);
    }
}

void LevelBoxes::Update() { m_Reader.Frame(m_Touches, m_Passes, false); }

void LevelBoxes::Gesture(const engine::Gesture& gesture) {
    switch (gesture.kind) {
    case engine::GestureKind::FingerDown: HandleFingerDown(gesture.position); break;
    case engine::GestureKind::FingerMove: HandleFingerMove(gesture.position); break;
    case engine::GestureKind::FingerUp: HandleFingerUp(gesture.position); break;
    default: break;
    }
}

// Only the hit that the raycast reports is looked at, and its collider has to sit on the same
// object as the LevelBox. A box that isn't in this component's own list counts as no box.
engine::Ref<LevelBox> LevelBoxes::BoxAt(const engine::Vector2& position) const {
    auto eye = camera ? camera : engine::Camera::main();
    if (!eye) return {};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(eye->ScreenPointToRay({position.x, position.y, 0.0f}), hit)) return {};
    auto box = hit.collider() ? hit.collider()->GetComponent<LevelBox>() : engine::Ref<LevelBox>();
    if (!box || std::find(boxes.begin(), boxes.end(), box) == boxes.end()) return {};
    return box;
}

void LevelBoxes::HandleFingerDown(const engine::Vector2& position) {
    auto box = BoxAt(position);
    if (!box) return;
    box->FingerDown();
    selected = box;
}

// Once the finger has left the box the choice is gone: sliding back onto it doesn't press it
// again, only a new finger down does.
void LevelBoxes::HandleFingerMove(const engine::Vector2& position) {
    if (!selected || BoxAt(position) == selected) return;
    selected->FingerOut();
    selected = nullptr;
}

// The choice is cleared wherever the finger lifts, so one press can select a box at most once.
void LevelBoxes::HandleFingerUp(const engine::Vector2& position) {
    if (selected && BoxAt(position) == selected) selected->FingerUp();
    selected = nullptr;
}

// Only x is changed, and offset keeps the signed distance to the resting place at local x 0, which
// Update then runs down.
void LevelGridPage::SlideIn(int from) {
    offset = static_cast<float>(engine::Screen::width()) * (from > 0 ? 1.0f : -1.0f);
    const engine::Vector3 at = transform()->localPosition();
    transform()->SetLocalPosition({offset, at.y, at.z});
}

void LevelGridPage::Update() {
    if (!sliding()) return;
    const float step = kSlideSpeed * static_cast<float>(engine::Screen::width()) * engine::Time::deltaTime();
    // The step always goes towards 0 from either side: with a width of 1000 and a frame of 0.1 s
    // it is 200, so 1000 becomes 800 and -1000 becomes -800. The last step lands on exactly 0,
    // which sliding() tests for. A full slide takes half a second.
    offset = std::fabs(offset) <= step ? 0.0f : offset - std::copysign(step, offset);
    const engine::Vector3 at = transform()->localPosition();
    transform()->SetLocalPosition({offset, at.y, at.z});
}

// Rounds up: 5 files give (5 + 3) / 4 = 2 pages, and no files give 0, raised to 1 so that ShowPage
// never divides by zero.
int LevelSprite::pageCount() const { return std::max(1, (static_cast<int>(files.size()) + kPerPage - 1) / kPerPage); }

void LevelSprite::ShowPage(int index, int from) {
    if (currentPage) engine::Object::Destroy(currentPage->gameObject());
    // Wraps both ways. The remainder of a negative index is negative in C++, hence the added
    // count: with 3 pages, -1 becomes 2 and 3 becomes 0.
    page = ((index % pageCount()) + pageCount()) % pageCount();
    auto object = engine::GameObject::Create("Page " + std::to_string(page));
    object->transform()->SetParent(transform(), false);
    currentPage = object->AddComponent<LevelGridPage>();
    const size_t first = static_cast<size_t>(page) * kPerPage;
    // Page 1 takes files 4 to 7, or fewer when the list ends sooner.
    for (size_t i = first; i < files.size() && i < first + kPerPage; ++i) currentPage->entries.push_back(files[i]);
    currentPage->SlideIn(from);
}

void LevelSprite::NextPage() { ShowPage(page + 1, 1); }

void LevelSprite::PreviousPage() { ShowPage(page - 1, -1); }

void LevelSprite::Start() { ShowPage(0, 1); }

// The builder name registered here is the one that leads to BuildLevelBox, which reads the box's
// name and model from its parameters.
void RegisterLevelBoxes() {
    engine::TypeRegistry::Register<LevelBox>();
    engine::TypeRegistry::Register<LevelBoxes>();
    engine::TypeRegistry::Register<LevelGridPage>();
    engine::TypeRegistry::Register<LevelSprite>();
    engine::TemplateRegistry::Register(kLevelBoxBuilder, &BuildLevelBox);
}

} // namespace Tinkra::Scripts::GUI::MenuScene
