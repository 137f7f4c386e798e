// The control templates' builder. A template's parameters:
//   "control"   the control class (HUDButton, HUDBall, ...; HUDControlClassNames)
//   "model"     the model's mesh path in the bundle; its clips are the enter, exit and press clips
//   "collider"  {"center": [x, y, z], "size": [x, y, z]}: the box the control is touched by
//   "enter", "exit"            the enter and exit clip names
//   "down", "up"               the press clip names of a button or the switch
//   "parts"     {"stick": bone, "switchRotate": bone, ...}: the model's bones the control moves
//   "maxAngle"  the steering wheel's limit; "rolling": the ball's rolling sound (an audio path)
// A control whose model does not load is still built, without it (no clips, nothing turns).
#include "games/inventions/controls/HUDControlTemplates.h"

#include "games/inventions/controls/ControlsView.h"
#include "games/inventions/controls/HUDBall.h"
#include "games/inventions/controls/HUDBlockSwitch.h"
#include "games/inventions/controls/HUDButton.h"
#include "games/inventions/controls/HUDColorWheel.h"
#include "games/inventions/controls/HUDJoystick.h"
#include "games/inventions/controls/HUDScrollWheel.h"
#include "games/inventions/controls/HUDWheel.h"
#include "games/inventions/controls/MoveToTargetPosition.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/controls/TouchController.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <utility>

namespace Tinkra::Scripts::HUDModules {

namespace {

using engine::GameObject;
using engine::Ref;
using nlohmann::json;

// What a row of ControlBuilders works from. It holds references to the root and the parameters, so
// it is good only during the BuildControl call that makes it; a builder must not keep it.
struct BuiltParts {
    GameObject& root;
    Ref<GameObject> model; // null without a model
    const json& params;

    // Finds the object a control is to move. Without a model the result is null; with one, a
    // missing "parts" entry, a name that is not a string or a bone that is not found all give the
    // whole model. A template with no "parts" therefore has its entire model turned or pressed,
    // and a misspelt bone name shows up as the whole model moving, not as an error.
    Ref<GameObject> Part(const char* key) const {
        if (!model) return {};
        auto parts = params.find("parts");
        if (parts == params.end() || !parts->is_object() || !parts->contains(key)) return model;
        const json& name = (*parts)[key];
        if (!name.is_string()) return model;
        auto bone = model->transform()->Find(name.get<std::string>());
        return bone ? bone->gameObject() : model;
    }
    // A value that is absent or not a string gives the fallback. The callers pass the control's
    // own current value, so the defaults stay written in the control classes alone.
    std::string Text(const char* key, const std::string& fallback) const {
        auto it = params.find(key);
        return it != params.end() && it->is_string() ? it->get<std::string>() : fallback;
    }
};

// The steps common to all rows: the component goes on the root, beside the touch box, and gets the
// model and the clip names. The rows then add only what their own class needs.
template <class T>
Ref<T> AddControl(const BuiltParts& b) {
    auto control = b.root.AddComponent<T>();
    control->animationNode = b.model;
    control->enterAnimationName = b.Text("enter", control->enterAnimationName);
    control->exitAnimationName = b.Text("exit", control->exitAnimationName);
    return control;
}

using ControlBuilder = std::function<void(const BuiltParts&)>;

// Each class and what it takes from the template.
const std::vector<std::pair<std::string, ControlBuilder>>& ControlBuilders() {
    // Built on first use and kept from then on, so BuildControl can hold a pointer to a builder
    // inside it. The names are what templates write in "control", and their order is the order of
    // HUDControlClassNames. A new control class needs a row here and a line in RegisterControls.
    static const std::vector<std::pair<std::string, ControlBuilder>> builders = {
        {"HUDButton",
         [](const BuiltParts& b) {
             auto c = AddControl<HUDButton>(b);
             c->buttonModel = b.Part("button");
             c->buttonDownAnimation = b.Text("down", c->buttonDownAnimation);
             c->buttonUpAnimation = b.Text("up", c->buttonUpAnimation);
         }},
        {"HUDBlockWalkButton",
         [](const BuiltParts& b) { AddControl<HUDBlockWalkButton>(b)->buttonModel = b.Part("button"); }},
        {"HUDSecondButton",
         [](const BuiltParts& b) { AddControl<HUDSecondButton>(b)->buttonModel = b.Part("button"); }},
        {"HUDBlockSwitch",
         [](const BuiltParts& b) {
             // Both parts fall back to the whole model when no bone is named, so a template for a
             // switch should name at least "switchRotate" if the button is not to turn with the
             // lever.
             auto c = AddControl<HUDBlockSwitch>(b);
             c->button = b.Part("button");
             c->switchRotate = b.Part("switchRotate");
             c->fingerDownAnimation = b.Text("down", c->fingerDownAnimation);
             c->fingerUpAnimation = b.Text("up", c->fingerUpAnimation);
         }},
        {"HUDBall", [](const BuiltParts& b) { AddControl<HUDBall>(b)->ball = b.Part("ball"); }},
        {"HUDJoystick",
         [](const BuiltParts& b) {
             auto c = AddControl<HUDJoystick>(b);
             c->stick = b.Part("stick");
             // The stick is touched by its own box, the size of the control's.
             if (c->stick && c->stick.get() != &b.root && !c->stick->GetComponent<engine::BoxCollider>()) {
                 // Reached only for a stick that is an object of its own and has no box yet. Only
                 // the size is copied from the root's box; a centre given in the template stays
                 // with the root.
                 auto box = c->stick->AddComponent<engine::BoxCollider>();
                 if (auto own = b.root.GetComponent<engine::BoxCollider>()) box->SetSize(own->size());
             }
         }},
        {"HUDWheel",
         [](const BuiltParts& b) {
             // Without a numeric "maxAngle" the class keeps its own limit.
             auto c = AddControl<HUDWheel>(b);
             if (auto it = b.params.find("maxAngle"); it != b.params.end() && it->is_number())
                 c->maxAngle = it->get<float>();
         }},
        {"HUDScrollWheel",
         [](const BuiltParts& b) { AddControl<HUDScrollWheel>(b)->wheelModel = b.Part("wheelModel"); }},
        {"HUDColorWheel", [](const BuiltParts& b) { AddControl<HUDColorWheel>(b); }},
    };
    return builders;
}

// Reads three numbers from an object inside the parameters, all or nothing: [1, 2] or [1, "2", 3]
// gives the whole fallback and never a mix of both.
engine::Vector3 ReadControlVector(const json& params, const char* key, const char* member, engine::Vector3 fallback) {
    auto box = params.find(key);
    if (box == params.end() || !box->is_object()) return fallback;
    auto v = box->find(member);
    if (v == box->end() || !v->is_array() || v->size() != 3) return fallback;
    // Checked before the conversion, because get<float>() throws on an element such as a string.
    for (const json& n : *v)
        if (!n.is_number()) return fallback;
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
}

// Builds root, touch box, model, sound and control in that order, since the control's row uses
// what stands before it. An unknown class is the one case that sets the error and returns null
// here; a model or sound that does not load is left out.
Ref<GameObject> BuildControl(const json& params, engine::AssetImportContext* context, std::string& error) {
    // value() throws on JSON that is not an object, hence the check. Such parameters give an empty
    // class name, which matches no row, so they leave below before the other value() calls.
    std::string className = params.is_object() ? params.value("control", std::string()) : std::string();
    const ControlBuilder* builder = nullptr;
    for (const auto& [name, build] : ControlBuilders())
        if (name == className) builder = &build;
    if (!builder) {
        error = "unknown control class \"" + className + "\"";
        return {};
    }
    auto root = GameObject::Create(params.value("name", className));
    // Added before the row runs, because the joystick's row copies this box's size to the stick.
    // With no "collider" the control is touched by a box of size 1 around its origin.
    auto box = root->AddComponent<engine::BoxCollider>();
    box->SetCenter(ReadControlVector(params, "collider", "center", engine::Vector3(0.0f)));
    box->SetSize(ReadControlVector(params, "collider", "size", engine::Vector3(1.0f)));

    Ref<GameObject> model;
    std::string modelPath = params.value("model", std::string());
    // BuildHUDControl passes no context, so controls built through it have neither model nor
    // rolling sound, even if the template names them.
    if (context && context->loadDependency && !modelPath.empty()) {
        if (auto skinned = context->loadDependency(modelPath, engine::Type::Of<engine::SkinnedModel>())
                               .As<engine::SkinnedModel>()) {
            // The controls' own material: their vertex colours under the view's soft light.
            model = skinned->Instantiate(TouchControl::ControlsView::ModelMaterial());
            if (model) model->transform()->SetParent(root->transform(), false);
        }
    }
    std::string rolling = params.value("rolling", std::string());
    if (context && context->loadDependency && !rolling.empty()) {
        if (auto clip =
                context->loadDependency(rolling, engine::Type::Of<engine::AudioClip>()).As<engine::AudioClip>()) {
            // The source sits on the root, where HUDBall looks for it with GetComponent. It loops
            // and does not start by itself, because HUDBall::Update plays and stops it by the
            // ball's speed.
            auto source = root->AddComponent<engine::AudioSource>();
            source->SetClip(clip);
            source->SetLoop(true);
            source->SetPlayOnAwake(false);
        }
    }
    (*builder)(BuiltParts{*root, model, params});
    // A new control comes on screen with its enter clip.
    auto control = root->GetComponent<HUDModuleBase>();
    // This has to follow the row's builder: the control exists only then, and its
    // enterAnimationName may have been replaced by the template's "enter". If the model has no
    // clip of that name, its animation is left as it was.
    if (engine::Animation* clips = model ? model->GetComponent<engine::Animation>().get() : nullptr) {
        if (auto enter = clips->GetClip(control->enterAnimationName)) {
            clips->SetClip(enter);
            clips->SetPlayAutomatically(true);
        }
    }
    return root;
}

} // namespace

// Taken from the builders' table once, on the first call, so the names cannot differ from what
// BuildControl accepts.
const std::vector<std::string>& HUDControlClassNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& builder : ControlBuilders()) out.push_back(builder.first);
        return out;
    }();
    return names;
}

// Builds from parameters alone, with no way to load assets. A null result comes with the reason in
// the caller's error text.
Ref<GameObject> BuildHUDControl(const json& params, std::string& error) { return BuildControl(params, nullptr, error); }

void RegisterHUDControlTemplates() {
    // The same builder with the import context, through which model and sound are loaded; a
    // failure is reported in the context's own error.
    engine::TemplateRegistry::Register(kHUDControlTemplate,
                                       [](const json& params, engine::AssetImportContext& context) {
                                           return BuildControl(params, &context, context.error);
                                       });
}

// Registers the component types, then the base class's messages, then the template builder. Every
// class in ControlBuilders has its line here, and the two lists must be kept in step by hand.
// HUDPushButton has no line: it is only the shared base of the three buttons, and no template can
// ask for it.
void RegisterControls() {
    using engine::TypeRegistry;
    TypeRegistry::Register<TouchControl::TouchController>();
    TypeRegistry::Register<TouchControl::ToolController>();
    TypeRegistry::Register<TouchControl::MoveToTargetPosition>();
    TypeRegistry::Register<TouchControl::ControlsView>();
    TypeRegistry::Register<HUDButton>();
    TypeRegistry::Register<HUDBlockWalkButton>();
    TypeRegistry::Register<HUDSecondButton>();
    TypeRegistry::Register<HUDBlockSwitch>();
    TypeRegistry::Register<HUDBall>();
    TypeRegistry::Register<HUDJoystick>();
    TypeRegistry::Register<HUDWheel>();
    TypeRegistry::Register<HUDScrollWheel>();
    TypeRegistry::Register<HUDColorWheel>();
    HUDModuleBase::RegisterMessages();
    RegisterHUDControlTemplates();
}

} // namespace Tinkra::Scripts::HUDModules
