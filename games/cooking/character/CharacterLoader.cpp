// The character's loader (see the header).
#include "games/cooking/character/CharacterLoader.h"

#include "games/cooking/character/CharacterController.h"
#include "games/cooking/character/CharacterEyesController.h"
#include "games/cooking/character/CharacterMouth.h"
#include "games/cooking/character/CharacterSounds.h"
#include "games/cooking/character/ClipEvents.h"
#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/kit/ToolType.h"
#include "games/cooking/tools/ToolRoot.h"

#include "games/kit/scene/ScopedAsset.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include "games/kit/scene/SceneBuilding.h"

namespace Brasko {

namespace {

// The layer the mouth's colliders sit on, that no food or tool ray test looks at.
constexpr int kIgnoreRaycastLayer = 2;
// The mouth's catch and keep radii, in the model's units.
constexpr float kInnerRadius = 0.55f;
// Larger than the inner radius on purpose: a food caught within 0.55 is kept out to 1.3, so a
// finger trembling at the inner edge does not enter and leave over and over.
constexpr float kOuterRadius = 1.3f;

// Depth first, the node itself before its children, and by exact name; with duplicates the first
// one met wins, and null means no such node.
engine::Ref<engine::Transform> FindDeep(const engine::Ref<engine::Transform>& t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject() && t->gameObject()->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (auto found = FindDeep(t->GetChild(i), name)) return found;
    return nullptr;
}

// The sphere sits on a new child object at the bone's own place, so it moves with the animation
// and its layer does not change the bone's. It is a trigger, so it pushes nothing. A missing bone
// gives no collider, which the mouth treats as never hit.
engine::Ref<engine::Collider> SphereOn(const engine::Ref<engine::Transform>& bone, float radius) {
    if (!bone) return nullptr;
    auto go = engine::GameObject::Create(bone->gameObject()->name() + "Sphere");
    go->transform()->SetParent(bone, false);
    go->SetLayer(kIgnoreRaycastLayer);
    auto sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
    return sphere;
}

engine::Ref<engine::GameObject> LoadModel(const std::string& path) {
    auto model = GamesKit::LoadScopedAsset<engine::SkinnedModel>(path + ".mesh");
    if (!model) return nullptr;
    // The check only logs, so a clip with a bad event does not keep the model from loading.
    for (const auto& clip : model->clips())
        if (clip) ClipEvents::Check(*clip, path);
    return model->Instantiate(GamesKit::SceneBuilding::VertexColourMaterial());
}

} // namespace

std::string CharacterLoader::ModelPath(int character) {
    switch (character) {
    case 1: return "Character/Boy_rig";
    case 2: return "Character/Monster_rig";
    default: return "Character/Girl_rig";
    }
}

// An enum can carry a number that names none of its values, so the number is tested: 2 passes
// unchanged, 7 is logged and becomes the girl.
Character CharacterLoader::Checked(Character choice) {
    const int c = static_cast<int>(choice);
    if (c >= 0 && c <= 2) return choice;
    engine::Debug::LogError("No character " + std::to_string(c) + " to load; the girl is loaded");
    return Character::GIRL;
}

void CharacterLoader::Awake() {
    // A character that is already set is left as it is, with no second model and no parts added.
    if (character) return;
    loaded = Checked(CharacterChoice::CharacterToLoad);
    auto model = LoadModel(ModelPath(static_cast<int>(loaded)));
    // The girl's model is not tried twice when she was the choice. Changing loaded along with the
    // model keeps the name, taste table and sounds in step with what is really built.
    if (!model && loaded != Character::GIRL) {
        engine::Debug::LogWarning("No model " + ModelPath(static_cast<int>(loaded)) + "; the girl is loaded");
        loaded = Character::GIRL;
        model = LoadModel(ModelPath(0));
    }
    // character stays null here, and Update tests for that.
    if (!model) {
        engine::Debug::LogError("No model " + ModelPath(0) + " in the kitchen's content: no eater");
        return;
    }
    model->SetName(CharacterName(loaded));
    model->SetTag("Eater");
    model->transform()->SetParent(transform(), false);
    model->transform()->SetLocalPosition(engine::Vector3(0.0f));
    model->transform()->SetLocalRotation(engine::Quat::identity);
    character = model;
    MakeEater(model, loaded);
}

// Adds the gaze, the mouth and the controller to the model. The bones have to be set before the
// gaze's Start, which reads their rest rotations. A bone that is not found stays null, and the
// gaze skips it.
engine::Ref<CharacterController> CharacterLoader::MakeEater(const engine::Ref<engine::GameObject>& model,
                                                            Character who) {
    auto root = model->transform();
    auto eyes = model->AddComponent<CharacterEyesController>();
    eyes->LeftEye = FindDeep(root, "LeftEye");
    eyes->RightEye = FindDeep(root, "RightEye");
    eyes->NeckBone = FindDeep(root, "NeckBone");
    eyes->HeadBone = FindDeep(root, "HeadBone");
    eyes->EyeLookCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    auto mouth = model->AddComponent<CharacterMouth>();
    // Looks for the bone named "InnerCollider"; the sphere made below it is called
    // "InnerColliderSphere", so a later search for the bone's exact name does not find the sphere.
    mouth->InnerCollider = SphereOn(FindDeep(root, "InnerCollider"), kInnerRadius);
    // Scripted fingers find the mouth by its tag.
    if (mouth->InnerCollider) mouth->InnerCollider->gameObject()->SetTag("EaterMouth");
    mouth->OuterCollider = SphereOn(FindDeep(root, "OuterCollider"), kOuterRadius);
    mouth->trans = FindDeep(root, "EatingPos");
    auto eater = model->AddComponent<CharacterController>();
    eater->EatingPos = FindDeep(root, "EatingPos");
    // The drink targets: the bone of that name, or the bones below it when it has any.
    if (auto targets = FindDeep(root, "DrinkTargets")) {
        // These give the gaze its mouth centre, as their mean. A bone without children stands in
        // as the single target.
        for (int i = 0; i < targets->childCount(); ++i) eater->DrinkTargets.push_back(targets->GetChild(i));
        if (eater->DrinkTargets.empty()) eater->DrinkTargets.push_back(targets);
    }
    const std::string name = CharacterName(who);
    eater->FoodEvaluation = GamesKit::LoadScopedAsset<CharacterFoodEvaluation>("Tastes/" + name + ".asset");
    if (!eater->FoodEvaluation) {
        engine::Debug::LogWarning("No taste table Tastes/" + name + ".asset; the eater scores with a new table");
        // A fresh table takes the place of the missing one, so a failed load does not leave the
        // eater without a table to score with.
        eater->FoodEvaluation = engine::ScriptableObject::CreateInstance<CharacterFoodEvaluation>();
    }
    eater->Sounds = CharacterSounds::Load("Audio/Character/" + name + ".json");
    // Linked last because the controller is made after the other two. Their Start would otherwise
    // look it up on the same object.
    eyes->cc = eater;
    mouth->cc = eater;
    return eater;
}

void CharacterLoader::Update() {
    // Drawn in the character view only: the other tools' cameras look at their own tables.
    auto root = ToolRootController::Instance();
    // Without a tool root there is no other view to hide from, so the character is shown.
    const bool show = !root || root->toolType == ToolType::CharacterView;
    // Renderers are touched only when the answer changes. shown_ is not updated while there is no
    // character, so a change that comes early is still applied once one exists.
    if (show == shown_ || !character) return;
    shown_ = show;
    // Switches the renderers and not the object, so the gaze, mouth and controller stay active
    // while the character is hidden.
    for (auto& r : character->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(show);
}

} // namespace Brasko
