// The plant templates dressed as walking characters, and the character floor's registration.
//
// Every plant template gets, on its root: the CharacterPlant, its capsule and a kinematic rigid
// body, the parts of its execution order (by type name, in the order of "parts" in the template's
// parameters, else CharacterAnimator, CharacterBody, CharacterProceduralLegs with two CharacterLeg,
// CharacterLookAt, CharacterEye), its attachment points' and nurture effects' components, the
// model's renderers as its colour-swapping renderers, a jiggle bone on each leaf tip bone (one no
// clip keys: an animated "_anim" bone would be held where its clip puts it) and the clips' event
// receiver beside the model's clips. A part name the table does not know is logged
// and skipped.
#include "games/plant_lab/character/CharacterPlant.h"

#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterAudioHub.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterEventReceiver.h"
#include "games/plant_lab/character/CharacterEye.h"
#include "games/plant_lab/character/CharacterLeg.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterMoss.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterProceduralLegs.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/character/MossEyes.h"
#include "games/plant_lab/character/ParticleSystemHub.h"
#include "games/plant_lab/character/StrengthBasedParticleEffect.h"
#include "games/plant_lab/kit/PlantTemplate.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Gruvio {

namespace {

using PartAdder = std::function<engine::Ref<CharacterSubcomponent>(engine::GameObject&)>;

// Adapter for parts that need nothing beyond being added. It returns the base reference so that it
// fits PartAdder, next to the AddToPlantTemplate functions that do set-up of their own.
template <class T>
engine::Ref<CharacterSubcomponent> CharacterTemplateAdd(engine::GameObject& go) {
    return go.AddComponent<T>();
}

// The names are the exact, case-sensitive strings a template may list under "parts". A part is
// reachable from a template only through a row here. The table is built on the first call and
// shared by later ones.
const std::vector<std::pair<std::string, PartAdder>>& CharacterTemplatePartTable() {
    static const std::vector<std::pair<std::string, PartAdder>> table = {
        {"CharacterAnimator", &CharacterTemplateAdd<CharacterAnimator>},
        {"CharacterBody", &CharacterBody::AddToPlantTemplate},
        {"CharacterProceduralLegs", &CharacterProceduralLegs::AddToPlantTemplate},
        {"CharacterMoss", &CharacterMoss::AddToPlantTemplate},
        {"MossEyes", &MossEyes::AddToPlantTemplate},
        {"CharacterLookAt", &CharacterTemplateAdd<CharacterLookAt>},
        {"CharacterEye", &CharacterTemplateAdd<CharacterEye>},
    };
    return table;
}

// Used when the parameters give no "parts" array. CharacterMoss and MossEyes are in the table but
// not in this list, so a template gets them only by naming them.
const std::vector<std::string>& CharacterTemplateDefaultParts() {
    static const std::vector<std::string> parts = {"CharacterAnimator", "CharacterBody", "CharacterProceduralLegs",
                                                   "CharacterLookAt", "CharacterEye"};
    return parts;
}

// Depth-first walk that tests a bone before its children and goes on below a match, so a matching
// bone under another matching bone is found too. Results are appended to out, which is not
// cleared, and the start transform itself is tested.
void CharacterTemplateFindBones(const engine::Ref<engine::Transform>& t,
                                const std::function<bool(const std::string&)>& want,
                                std::vector<engine::Ref<engine::Transform>>& out) {
    if (!t) return;
    if (want(t->gameObject()->name())) out.push_back(t);
    for (int i = 0; i < t->childCount(); ++i) CharacterTemplateFindBones(t->GetChild(i), want, out);
}

// Reached from outside through the registration in RegisterCharacter. The plant component is added
// first because the later steps store their results in its fields.
void DressCharacterTemplate(engine::GameObject& root, const nlohmann::json& params) {
    auto plant = root.AddComponent<CharacterPlant>();
    auto capsule = root.AddComponent<engine::CapsuleCollider>();
    plant->collider = capsule;
    auto body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the physics solver does not push or drop the plant; its
    // movement has to come from code.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    plant->rigidbody = body;

    // The defaults stand unless "parts" is an array. An empty array is obeyed and gives a plant
    // with no parts, and entries that are not strings are dropped without a warning:
    // ["CharacterBody", 3] gives one part.
    std::vector<std::string> parts = CharacterTemplateDefaultParts();
    if (params.is_object())
        if (auto it = params.find("parts"); it != params.end() && it->is_array()) {
            parts.clear();
            for (const auto& name : *it)
                if (name.is_string()) parts.push_back(name.get<std::string>());
        }
    for (const auto& name : parts) {
        const auto& table = CharacterTemplatePartTable();
        auto found = std::find_if(table.begin(), table.end(), [&](const auto& row) { return row.first == name; });
        if (found == table.end()) {
            engine::Debug::LogWarning("[CharacterPlant] The template names an unknown part " + name + ": skipped");
            continue;
        }
        // The order of the names becomes the order of subcomponentsExecutionOrder, and the plant
        // hands its touch events to the parts in that order. Moving a name in a template therefore
        // changes which part reacts first.
        auto part = found->second(root);
        plant->subcomponentsExecutionOrder.push_back(part);
        // CharacterProceduralLegs::AddToPlantTemplate has already made one leg for each hip bone
        // it found. Only when it found none do two legs go on the root, so a model with three hips
        // keeps its three.
        if (auto legs = part.As<CharacterProceduralLegs>(); legs && legs->legs.empty())
            for (int i = 0; i < 2; ++i) legs->legs.push_back(root.AddComponent<CharacterLeg>());
    }
    plant->attachmentPoints = root.AddComponent<CharacterAttachmentPoints>();
    plant->nurtureEffects = root.AddComponent<CharacterNurtureEffects>();
    DressAttachmentPoints(root, params);

    auto model = root.transform()->Find(kPlantModelChild);
    // Without a model child the plant keeps its parts, attachment points and nurture effects, but
    // gets no colour-swapping renderers, jiggle bones or event receiver.
    if (!model) return;
    for (const auto& renderer : model->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        plant->colorSwappingRenderers.push_back(renderer);
    std::vector<engine::Ref<engine::Transform>> tips;
    // The test is case-sensitive and wants both words anywhere in the name: "leaf_02_tip" passes,
    // while "leaf_02_tip_anim", "leaf_02" and "Leaf_tip" do not.
    CharacterTemplateFindBones(
        model,
        [](const std::string& name) {
            return name.find("leaf") != std::string::npos && name.find("tip") != std::string::npos &&
                   name.find("_anim") == std::string::npos;
        },
        tips);
    for (const auto& tip : tips) plant->jiggleBones.push_back(tip->gameObject()->AddComponent<JiggleBone>());
    // The clips' events go where the clips play.
    engine::Ref<engine::GameObject> clips;
    // An Animation wins over an Animator when the model has both, and the model's own object is
    // the last resort, so the receiver is added in each case.
    if (auto animation = model->gameObject()->GetComponentInChildren<engine::Animation>(true))
        clips = animation->gameObject();
    else if (auto animator = model->gameObject()->GetComponentInChildren<engine::Animator>(true))
        clips = animator->gameObject();
    else clips = model->gameObject();
    // The receiver sits on an object below the root, so it is handed the plant directly and need
    // not look for it.
    clips->AddComponent<CharacterEventReceiver>()->character = plant;
}

} // namespace

// Makes the floor's types known and hooks DressCharacterTemplate up under the name "character".
// CharacterPlant and CharacterReactor go through UpdatePriorityHub, the other types straight to
// the type registry.
void RegisterCharacter() {
    CharacterEventReceiver::RegisterEvents();
    UpdatePriorityHub::RegisterManagedType<CharacterPlant>();
    UpdatePriorityHub::RegisterManagedType<CharacterReactor>();
    engine::TypeRegistry::Register<CollisionManager>();
    engine::TypeRegistry::Register<CharacterAnimator>();
    engine::TypeRegistry::Register<CharacterAttachmentPoints>();
    engine::TypeRegistry::Register<CharacterAudioHub>();
    engine::TypeRegistry::Register<CharacterBody>();
    engine::TypeRegistry::Register<CharacterEventReceiver>();
    engine::TypeRegistry::Register<CharacterEye>();
    engine::TypeRegistry::Register<CharacterLeg>();
    engine::TypeRegistry::Register<CharacterLookAt>();
    engine::TypeRegistry::Register<CharacterNurtureEffects>();
    engine::TypeRegistry::Register<CharacterProceduralLegs>();
    engine::TypeRegistry::Register<JiggleBone>();
    AddPlantTemplateDresser("character", &DressCharacterTemplate);
}

} // namespace Gruvio
