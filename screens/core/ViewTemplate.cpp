// ViewTemplate: reading a template's JSON into an object tree.
//
// [SECTION] Field helpers
// [SECTION] Layouts and changes
// [SECTION] Canvas components
// [SECTION] Building
#include "screens/core/ViewTemplate.h"

#include "framework/presentation/UI/CapsuleGraphic.h"
#include "framework/presentation/UI/EllipseGraphic.h"
#include "framework/presentation/UI/RectangleGraphic.h"

#include "engine/core/Debug.h"
#include "engine/core/Templates.h"
#include "engine/core/TextAsset.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace VumoStore {

using nlohmann::json;

namespace {

// [SECTION] Field helpers --------------------------------------------------------------------------

// A malformed template is reported as a build error naming what was wrong.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The four field readers share one rule: a missing key gives the fallback, while a key that is
// present with the wrong type, null included, throws. So a misspelt value is reported, but a
// misspelt key silently takes the default.
float Num(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) throw TemplateError(std::string("\"") + key + "\" must be a number");
    return it->get<float>();
}
bool Flag(const json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) throw TemplateError(std::string("\"") + key + "\" must be true or false");
    return it->get<bool>();
}
std::string Str(const json& j, const char* key, const std::string& fallback = {}) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_string()) throw TemplateError(std::string("\"") + key + "\" must be text");
    return it->get<std::string>();
}
// The list must hold exactly two numbers; [10] or [1, 2, 3] throws rather than being padded or
// cut.
engine::Vector2 Vec2(const json& j, const char* key, engine::Vector2 fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        throw TemplateError(std::string("\"") + key + "\" must be [x, y]");
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Both letter cases are accepted, so 'b' and 'B' give 11. The -1 lets ParseColor tell a bad
// character from a real digit 0.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Names are matched exactly, case included, and an unknown one throws. The table is built once, on
// the first call.
engine::TextAnchor Anchor(const std::string& name) {
    static const std::map<std::string, engine::TextAnchor> anchors{
        {"UpperLeft", engine::TextAnchor::UpperLeft},       {"UpperCenter", engine::TextAnchor::UpperCenter},
        {"UpperRight", engine::TextAnchor::UpperRight},     {"MiddleLeft", engine::TextAnchor::MiddleLeft},
        {"MiddleCenter", engine::TextAnchor::MiddleCenter}, {"MiddleRight", engine::TextAnchor::MiddleRight},
        {"LowerLeft", engine::TextAnchor::LowerLeft},       {"LowerCenter", engine::TextAnchor::LowerCenter},
        {"LowerRight", engine::TextAnchor::LowerRight}};
    auto it = anchors.find(name);
    if (it == anchors.end()) throw TemplateError("unknown alignment \"" + name + "\"");
    return it->second;
}

// [SECTION] Layouts and changes --------------------------------------------------------------------

json* FindNode(json& root, const std::string& path) {
    // Walks down one name at a time from the root, whose own name is not part of the path:
    // "Panel/Title" looks for Panel among the root's children, then Title among Panel's. An empty
    // path returns the root itself. The result points into the tree, so it must not be kept across
    // edits of the lists that hold it.
    json* node = &root;
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? path.size() : slash + 1;
        // Empty segments are skipped, so "/Panel//Title/" reaches the same node as "Panel/Title".
        if (name.empty()) continue;
        auto children = node->find("children");
        if (children == node->end() || !children->is_array()) return nullptr;
        json* next = nullptr;
        // The first child with the name wins; later siblings of the same name can't be reached by
        // path here.
        for (auto& child : *children)
            if (child.is_object() && child.value("name", std::string()) == name) {
                next = &child;
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

// Components are matched by type alone. A patch goes to the first component of its type, and a
// type the node lacks is appended as a new component, so a patch can't address the second of two
// components of one type.
void MergeComponents(json& node, const json& patches) {
    if (!patches.is_array()) throw TemplateError("\"components\" must be a list");
    // Indexing creates a null entry when the node has no components yet; the next line turns that,
    // or any other non-list value, into an empty list so the loop below can append to it.
    json& components = node["components"];
    if (!components.is_array()) components = json::array();
    for (const auto& patch : patches) {
        std::string type = Str(patch, "type");
        bool merged = false;
        for (auto& c : components) {
            if (c.is_object() && c.value("type", std::string()) == type) {
                // A merge patch keeps the fields it doesn't name, replaces lists whole and deletes
                // a field given as null. With {"type": "Text", "size": 40} on a bold Text of size
                // 32, the size becomes 40 and the text stays bold.
                c.merge_patch(patch);
                merged = true;
                break;
            }
        }
        if (!merged) components.push_back(patch);
    }
}

void ApplyChange(json& root, const std::string& path, const json& change) {
    if (!change.is_object()) throw TemplateError("the change of \"" + path + "\" must be an object");
    // A removal ends the call one way or the other, so other keys in the same change have no
    // effect.
    if (Flag(change, "remove", false)) {
        auto slash = path.rfind('/');
        // The parent is everything before the last slash: "Panel/Title" removes Title from Panel,
        // and "Panel" alone has the empty parent path, which FindNode resolves to the root.
        json* parent = FindNode(root, slash == std::string::npos ? std::string() : path.substr(0, slash));
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (!parent || !parent->contains("children")) throw TemplateError("no node \"" + path + "\" to remove");
        auto& children = (*parent)["children"];
        for (auto it = children.begin(); it != children.end(); ++it)
            if (it->value("name", std::string()) == name) {
                // Erasing invalidates the iterator, so the method returns at once; only the first
                // child of that name goes.
                children.erase(it);
                return;
            }
        throw TemplateError("no node \"" + path + "\" to remove");
    }
    json* node = FindNode(root, path);
    if (!node) throw TemplateError("no node \"" + path + "\" to change");
    // How a key combines depends on its kind: components merge by type, children are appended,
    // rect is merge-patched and every other key is overwritten. A change of only rect's size
    // therefore keeps the base's anchors and pivot.
    for (auto it = change.begin(); it != change.end(); ++it) {
        if (it.key() == "components") MergeComponents(*node, it.value());
        else if (it.key() == "children") {
            if (!it->is_array()) throw TemplateError("\"children\" must be a list");
            // New children go after the existing ones, which keep their order. A node without a
            // list gets one, since push_back turns a null value into a list.
            for (const auto& child : *it) (*node)["children"].push_back(child);
        } else if (it.key() == "rect") (*node)["rect"].merge_patch(it.value());
        else (*node)[it.key()] = it.value();
    }
}

// The tree the template describes: its own root, or its base layout with its changes.
json ResolveTree(const json& params, engine::AssetImportContext& context) {
    // With "extends" present, the template's own "root" is not read. The edits then run in a fixed
    // order: "set", "add", and last "name".
    json root;
    std::string base = Str(params, "extends");
    if (!base.empty()) {
        auto asset = context.loadDependency ? context.loadDependency(base, engine::Type::Of<engine::TextAsset>())
                                            : engine::Ref<engine::Object>();
        auto text = asset.As<engine::TextAsset>();
        if (!text) throw TemplateError("no base layout " + base);
        // Parsing with exceptions turned off yields a discarded value on bad JSON, so the error
        // can name the base layout instead of carrying only the parser's message.
        root = json::parse(text->text(), nullptr, false);
        if (root.is_discarded() || !root.is_object()) throw TemplateError("the base layout " + base + " is not JSON");
        // A base may itself carry a "root" (a layout file) or be the node.
        if (root.contains("root")) root = json(root["root"]);
    } else {
        auto it = params.find("root");
        if (it == params.end() || !it->is_object()) throw TemplateError("a template needs \"root\" or \"extends\"");
        root = *it;
    }
    if (auto set = params.find("set"); set != params.end()) {
        if (!set->is_object()) throw TemplateError("\"set\" must map node paths to changes");
        // The JSON object iterates in sorted key order, not in the order written in the file, so
        // "Panel" is applied before "Panel/Title". If the first change renames or removes Panel,
        // the second no longer finds its node and throws.
        for (auto it = set->begin(); it != set->end(); ++it) ApplyChange(root, it.key(), it.value());
    }
    // Each list is wrapped as a "children" change, so it follows the same append rule as above.
    // Because this runs after "set", the paths in "set" can't name nodes that arrive here, while
    // "add" can attach nodes below ones that "set" brought in.
    if (auto add = params.find("add"); add != params.end()) {
        if (!add->is_object()) throw TemplateError("\"add\" must map node paths to lists of nodes");
        for (auto it = add->begin(); it != add->end(); ++it)
            ApplyChange(root, it.key(), json{{"children", it.value()}});
    }
    // Applied last, so the template's name replaces whatever name the base's root node had.
    if (params.contains("name")) root["name"] = params["name"];
    return root;
}

// [SECTION] Canvas components ----------------------------------------------------------------------

class References final : public TemplateReferences {
public:
    explicit References(engine::AssetImportContext& context) : m_Context(context) {}
    // An unknown path gives null and leaves the decision to the caller, whereas Asset throws when
    // nothing loads. Lookups are complete only once MakeNodes has visited the whole tree.
    engine::Ref<engine::GameObject> Node(const std::string& path) const override {
        auto it = m_Nodes.find(Normalize(path));
        return it == m_Nodes.end() ? nullptr : it->second;
    }
    engine::Ref<engine::Object> Asset(const std::string& path, const engine::Type& type) const override {
        auto asset = m_Context.loadDependency ? m_Context.loadDependency(path, type) : engine::Ref<engine::Object>();
        if (!asset) throw TemplateError("no asset " + path);
        return asset;
    }
    // A second node with the same path replaces the first, so among siblings with equal names the
    // last one built is found here, while FindNode picks the first.
    void Add(const std::string& path, engine::Ref<engine::GameObject> go) { m_Nodes[Normalize(path)] = std::move(go); }

private:
    static std::string Normalize(const std::string& path) {
        // Outer slashes are dropped and "." becomes the empty path, the key of the root node.
        // Slashes inside the path are left as they are, so "A//B" does not match "A/B".
        std::string p = path;
        while (!p.empty() && p.front() == '/') p.erase(p.begin());
        while (!p.empty() && p.back() == '/') p.pop_back();
        return p == "." ? std::string() : p;
    }
    // Held by reference: this object must not outlive the Build call that was given the context.
    engine::AssetImportContext& m_Context;
    std::map<std::string, engine::Ref<engine::GameObject>> m_Nodes;
};

void SetGraphic(engine::Graphic& g, const json& f) {
    g.SetColor(TemplateReferences::Color(f, "color"));
    // Pointer hits are opt-in for images and shapes: the fallback is false, so a graphic that
    // should receive them has to say so in its fields.
    g.SetRaycastTarget(Flag(f, "raycastTarget", false));
}

void AddText(engine::GameObject& go, const json& f, const References& refs) {
    auto text = go.AddComponent<engine::Text>();
    std::string font = Str(f, "font");
    // No font name means the default font. A name that loads nothing throws inside Asset, and an
    // asset that is not a FontAsset leaves the text with a null font.
    if (!font.empty()) {
        auto asset = refs.Asset(font, engine::Type::Of<engine::FontAsset>()).As<engine::FontAsset>();
        text->SetFont(asset ? asset->font() : nullptr);
    } else {
        text->SetFont(engine::Text::GetDefaultFont());
    }
    text->SetFontSize(static_cast<int>(Num(f, "size", 32)));
    text->SetFontStyle(Flag(f, "bold", false) ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    text->SetAlignment(Anchor(Str(f, "align", "MiddleCenter")));
    text->SetColor(TemplateReferences::Color(f, "color", {0.23f, 0.18f, 0.29f, 1}));
    text->SetLineSpacing(Num(f, "lineSpacing", 1.0f));
    text->SetSupportRichText(Flag(f, "richText", true));
    // Localized strings come in visual order (the localization layer orders right-to-left text).
    text->SetBidiReordering(false);
    text->SetHorizontalOverflow(Flag(f, "wrap", true) ? engine::HorizontalWrapMode::Wrap
                                                      : engine::HorizontalWrapMode::Overflow);
    text->SetVerticalOverflow(Flag(f, "overflow", false) ? engine::VerticalWrapMode::Overflow
                                                         : engine::VerticalWrapMode::Truncate);
    if (auto fit = f.find("bestFit"); fit != f.end()) {
        // Only the list's shape is tested here; an entry that is not a number makes the JSON
        // library throw, which Build reports in the same way as a TemplateError.
        if (!fit->is_array() || fit->size() != 2) throw TemplateError("\"bestFit\" must be [min, max]");
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize((*fit)[0].get<int>());
        text->SetResizeTextMaxSize((*fit)[1].get<int>());
    }
    // Fixed rather than read from the fields, so setting "raycastTarget" on a Text has no effect.
    text->SetRaycastTarget(false);
    text->SetText(Str(f, "text"));
}

void AddLayout(engine::HorizontalOrVerticalLayoutGroup& layout, const json& f) {
    if (auto p = f.find("padding"); p != f.end()) {
        if (!p->is_array() || p->size() != 4) throw TemplateError("\"padding\" must be [left, right, top, bottom]");
        // The order is left, right, top, bottom: [10, 20, 4, 8] gives 10 at the left, 20 at the
        // right, 4 above and 8 below. Without the field the group keeps its own padding.
        layout.SetPadding({(*p)[0].get<int>(), (*p)[1].get<int>(), (*p)[2].get<int>(), (*p)[3].get<int>()});
    }
    layout.SetSpacing(Num(f, "spacing", 0));
    layout.SetChildAlignment(Anchor(Str(f, "align", "MiddleCenter")));
    layout.SetChildControlWidth(Flag(f, "controlWidth", true));
    layout.SetChildControlHeight(Flag(f, "controlHeight", true));
    layout.SetChildForceExpandWidth(Flag(f, "expandWidth", false));
    layout.SetChildForceExpandHeight(Flag(f, "expandHeight", false));
}

// Unlike Anchor, this accepts any text: a missing or unknown name falls through to Unconstrained
// instead of throwing.
engine::ContentSizeFitter::FitMode Fit(const std::string& name) {
    if (name == "PreferredSize") return engine::ContentSizeFitter::FitMode::PreferredSize;
    if (name == "MinSize") return engine::ContentSizeFitter::FitMode::MinSize;
    return engine::ContentSizeFitter::FitMode::Unconstrained;
}

using KindMaker = std::function<void(engine::GameObject&, const json&, const References&)>;

// Maps a component's "type" to the code that adds it and reads its fields. AddComponents looks
// here before it asks for registered makers, so these names take precedence. A new kind that
// refers to components of other nodes must also be moved to the Buttons pass, or it may run before
// they exist.
const std::map<std::string, KindMaker>& CanvasKinds() {
    static const std::map<std::string, KindMaker> kinds{
        {"Canvas",
         [](engine::GameObject& go, const json& f, const References&) {
             auto canvas = go.AddComponent<engine::Canvas>();
             canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
             canvas->SetSortingOrder(static_cast<int>(Num(f, "sortingOrder", 0)));
         }},
        {"CanvasScaler",
         [](engine::GameObject& go, const json& f, const References&) {
             auto scaler = go.AddComponent<engine::CanvasScaler>();
             scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
             scaler->SetReferenceResolution(Vec2(f, "referenceResolution", {1136, 640}));
             scaler->SetMatchWidthOrHeight(Num(f, "match", 1));
         }},
        {"GraphicRaycaster",
         [](engine::GameObject& go, const json&, const References&) { go.AddComponent<engine::GraphicRaycaster>(); }},
        {"CanvasGroup",
         [](engine::GameObject& go, const json& f, const References&) {
             go.AddComponent<engine::CanvasGroup>()->SetAlpha(Num(f, "alpha", 1));
         }},
        {"Image",
         [](engine::GameObject& go, const json& f, const References& refs) {
             auto image = go.AddComponent<engine::Image>();
             SetGraphic(*image, f);
             std::string sprite = Str(f, "sprite");
             // An image without a sprite name is valid and stays a plain coloured graphic; a name
             // that can't be loaded throws.
             if (!sprite.empty())
                 image->SetSprite(refs.Asset(sprite, engine::Type::Of<engine::Sprite>()).As<engine::Sprite>());
             image->SetPreserveAspect(Flag(f, "preserveAspect", true));
         }},
        {"RoundedRect",
         [](engine::GameObject& go, const json& f, const References&) {
             auto shape = go.AddComponent<VumoUI::RectangleGraphic>();
             SetGraphic(*shape, f);
             shape->SetRadius(Num(f, "radius", 24));
             shape->SetType(VumoUI::FillType::Fill);
         }},
        {"Capsule",
         [](engine::GameObject& go, const json& f, const References&) {
             auto shape = go.AddComponent<VumoUI::CapsuleGraphic>();
             SetGraphic(*shape, f);
             shape->SetType(VumoUI::FillType::Fill);
         }},
        {"Ellipse",
         [](engine::GameObject& go, const json& f, const References&) {
             auto shape = go.AddComponent<VumoUI::EllipseGraphic>();
             SetGraphic(*shape, f);
             shape->SetType(VumoUI::FillType::Fill);
         }},
        {"Text", [](engine::GameObject& go, const json& f, const References& refs) { AddText(go, f, refs); }},
        {"Button",
         [](engine::GameObject& go, const json& f, const References& refs) {
             auto button = go.AddComponent<engine::Button>();
             engine::Ref<engine::Graphic> target = refs.Component<engine::Graphic>(f, "target");
             // Without a usable "target", the button takes a graphic on its own object. This works
             // wherever that graphic stands in the component list, because all graphics were added
             // in the previous pass.
             if (!target) target = go.GetComponent<engine::Graphic>();
             button->SetTargetGraphic(target);
             // Only three states are set; the remaining members keep the defaults of ColorBlock.
             engine::ColorBlock colors;
             colors.pressedColor = TemplateReferences::Color(f, "pressedColor", {0.85f, 0.85f, 0.85f, 1});
             colors.highlightedColor = {1, 1, 1, 1};
             colors.selectedColor = {1, 1, 1, 1};
             button->SetColors(colors);
         }},
        // A text field: "text" and "placeholder" name its Text nodes; "contentType" (Standard,
        // EmailAddress, Password, Pin, ...), "lineType" (SingleLine, MultiLineNewline) and
        // "characterLimit" set it up. Made with the buttons, once every Text exists.
        {"InputField",
         [](engine::GameObject& go, const json& f, const References& refs) {
             auto field = go.AddComponent<engine::InputField>();
             engine::Ref<engine::Graphic> target = refs.Component<engine::Graphic>(f, "target");
             if (!target) target = go.GetComponent<engine::Graphic>();
             field->SetTargetGraphic(target);
             // AddText switched reordering off for this Text in the earlier pass. The field has to
             // be made afterwards, or AddText's setting would be the one that stands.
             if (auto text = refs.Component<engine::Text>(f, "text")) {
                 text->SetBidiReordering(true); // what is typed comes in logical order
                 field->SetTextComponent(text);
             }
             field->SetPlaceholder(refs.Component<engine::Graphic>(f, "placeholder"));
             static const std::map<std::string, engine::InputField::ContentType> kContent = {
                 {"Standard", engine::InputField::ContentType::Standard},
                 {"Alphanumeric", engine::InputField::ContentType::Alphanumeric},
                 {"IntegerNumber", engine::InputField::ContentType::IntegerNumber},
                 {"Name", engine::InputField::ContentType::Name},
                 {"EmailAddress", engine::InputField::ContentType::EmailAddress},
                 {"Password", engine::InputField::ContentType::Password},
                 {"Pin", engine::InputField::ContentType::Pin},
                 {"Custom", engine::InputField::ContentType::Custom}};
             // A missing field means Standard. An unknown name is not an error and leaves the
             // field's content type untouched, just as any other "lineType" than the one tested
             // below leaves the line type.
             if (auto it = kContent.find(Str(f, "contentType", "Standard")); it != kContent.end())
                 field->SetContentType(it->second);
             if (Str(f, "lineType") == "MultiLineNewline")
                 field->SetLineType(engine::InputField::LineType::MultiLineNewline);
             field->SetCharacterLimit(static_cast<int>(Num(f, "characterLimit", 0)));
         }},
        {"VerticalLayout", [](engine::GameObject& go, const json& f,
                              const References&) { AddLayout(*go.AddComponent<engine::VerticalLayoutGroup>(), f); }},
        {"HorizontalLayout",
         [](engine::GameObject& go, const json& f, const References&) {
             AddLayout(*go.AddComponent<engine::HorizontalLayoutGroup>(), f);
         }},
        {"LayoutElement",
         [](engine::GameObject& go, const json& f, const References&) {
             auto e = go.AddComponent<engine::LayoutElement>();
             // A size that is left out is passed as -1, which keeps it distinct from an explicit
             // 0.
             e->SetMinWidth(Num(f, "minWidth", -1));
             e->SetMinHeight(Num(f, "minHeight", -1));
             e->SetPreferredWidth(Num(f, "preferredWidth", -1));
             e->SetPreferredHeight(Num(f, "preferredHeight", -1));
             e->SetFlexibleWidth(Num(f, "flexibleWidth", -1));
             e->SetFlexibleHeight(Num(f, "flexibleHeight", -1));
             e->SetIgnoreLayout(Flag(f, "ignoreLayout", false));
         }},
        {"ContentSizeFitter",
         [](engine::GameObject& go, const json& f, const References&) {
             auto fitter = go.AddComponent<engine::ContentSizeFitter>();
             fitter->SetHorizontalFit(Fit(Str(f, "horizontal")));
             fitter->SetVerticalFit(Fit(Str(f, "vertical")));
         }},
        {"Shadow",
         [](engine::GameObject& go, const json& f, const References&) {
             auto shadow = go.AddComponent<engine::Shadow>();
             shadow->SetEffectColor(TemplateReferences::Color(f, "color", {0, 0, 0, 0.2f}));
             shadow->SetEffectDistance(Vec2(f, "distance", {0, -6}));
         }},
    };
    return kinds;
}

// [SECTION] Building -------------------------------------------------------------------------------

struct Pending {
    engine::Ref<engine::GameObject> go;
    // Points into the tree that Build holds; the tree must stay alive and unmodified until the
    // last pass has run.
    const json* node;
};

// Builds the objects and their rects only, parent before children, and queues each node for the
// component passes. Keeping components out of this step means every path is already in refs when a
// component looks one up, even if it names a node further down the tree.
void MakeNodes(const json& node, const engine::Ref<engine::Transform>& parent, const std::string& path,
               References& refs, std::vector<Pending>& pending) {
    if (!node.is_object()) throw TemplateError("a node must be an object (under \"" + path + "\")");
    std::string name = Str(node, "name", "Node");
    auto go = engine::GameObject::Create(name);
    auto rect = go->AddComponent<engine::RectTransform>();
    if (parent) rect->SetParent(parent, false);
    // The conditional produces a temporary copy, and binding it to r keeps it alive to the end of
    // the call, so the iterator taken from it below stays valid.
    const json& r = node.contains("rect") ? node["rect"] : json::object();
    if (auto a = r.find("anchors"); a != r.end()) {
        if (!a->is_array() || a->size() != 4) throw TemplateError("\"anchors\" must be [minX, minY, maxX, maxY]");
        // The first pair is the minimum corner and the second the maximum: [0, 0, 1, 1] gives (0,
        // 0) and (1, 1), which stretches the rect across its parent.
        rect->SetAnchors({(*a)[0].get<float>(), (*a)[1].get<float>()}, {(*a)[2].get<float>(), (*a)[3].get<float>()});
    }
    rect->SetPivot(Vec2(r, "pivot", {0.5f, 0.5f}));
    rect->SetSizeDelta(Vec2(r, "size", {100, 100}));
    rect->SetAnchoredPosition(Vec2(r, "position", {0, 0}));
    refs.Add(path, go);
    // Queued before the recursion, so the list runs from parent to child and its first entry is
    // the root.
    pending.push_back({go, &node});
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) throw TemplateError("\"children\" must be a list");
        for (const auto& child : *children) {
            // The "Node" fallback must equal the one used for the object's name above, so that
            // paths and object names agree. A child that is not an object gets an empty name here,
            // and the recursive call then throws.
            std::string childName = child.is_object() ? child.value("name", std::string("Node")) : std::string();
            // The root passes an empty path, so its child Panel is stored as "Panel" and that
            // one's child Title as "Panel/Title".
            MakeNodes(child, rect, path.empty() ? childName : path + "/" + childName, refs, pending);
        }
    }
    // Components are added in later passes, so those of an inactive node go onto an object that
    // has already been switched off.
    if (!Flag(node, "active", true)) go->SetActive(false);
}

// Canvas kinds first, on every node; then the registered components, whose fields may name the
// canvas components of any node; buttons find their target graphics last of the canvas kinds.
enum class Pass { CanvasKinds, Buttons, Registered };

// Called for each node once per pass. It reads the same component list each time and acts only on
// the entries that belong to the current pass, so no component is made twice.
void AddComponents(const Pending& p, const References& refs, Pass pass, bool skipUnknown, const std::string& path) {
    auto components = p.node->find("components");
    if (components == p.node->end()) return;
    if (!components->is_array()) throw TemplateError("\"components\" must be a list");
    for (const auto& c : *components) {
        std::string type = Str(c, "type");
        if (auto kind = CanvasKinds().find(type); kind != CanvasKinds().end()) {
            // The comparison sorts kinds into two passes: for Image it is false == false in
            // CanvasKinds, so it runs there, and false == true in Buttons, so it doesn't; Button
            // is the reverse. In Registered, Image would compare equal again, which is why that
            // pass is excluded separately.
            if ((type == "Button" || type == "InputField") == (pass == Pass::Buttons) && pass != Pass::Registered)
                kind->second(*p.go, c, refs);
            continue;
        }
        // Unknown types are dealt with only past this point, so one is warned about or thrown for
        // once and not in every pass.
        if (pass != Pass::Registered) continue;
        const auto* maker = ViewTemplate::FindComponentMaker(type);
        if (!maker && skipUnknown) {
            engine::Debug::LogWarning("View template " + path + ": no component type \"" + type + "\" on " +
                                      p.go->name() + "; it is left out.");
            continue;
        }
        if (!maker) throw TemplateError("no component type \"" + type + "\"");
        // Registered components are made node by node within a single pass. Their fields can rely
        // on the canvas components of every node, but a registered component on a later node does
        // not exist yet.
        auto component = (*maker)(*p.go);
        // A component that does not implement ITemplateFields is still added; its other JSON
        // fields are then ignored.
        if (auto fields = component.As<ITemplateFields>()) fields->ApplyTemplateFields(c, refs);
    }
}

} // namespace

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterViewTemplate() { ViewTemplate::Register(); }

engine::Color TemplateReferences::ParseColor(const json& value, engine::Color fallback) {
    // A value that is not text gives the fallback, but text in the wrong form throws.
    if (!value.is_string()) return fallback;
    const std::string s = value.get<std::string>();
    if (s.size() != 7 && s.size() != 9) throw TemplateError("colour \"" + s + "\" is not #RRGGBB or #RRGGBBAA");
    if (s[0] != '#') throw TemplateError("colour \"" + s + "\" does not start with #");
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and leave alpha at 1; nine give a fourth round for alpha.
    // In "#FF800080" the pairs are 255, 128, 0 and 128, so the channels become 1, about 0.502, 0
    // and about 0.502.
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0) throw TemplateError("colour \"" + s + "\" has a non-hex digit");
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

engine::Color TemplateReferences::Color(const json& fields, const char* key, engine::Color fallback) {
    auto it = fields.find(key);
    return it == fields.end() ? fallback : ParseColor(*it, fallback);
}

namespace {
std::map<std::string, ViewTemplate::ComponentMaker>& ComponentMakers() {
    // Created on first use, so makers can be added whatever the start-up order, and never deleted,
    // so the map is still there while other static objects are destroyed at exit.
    static auto* makers = new std::map<std::string, ViewTemplate::ComponentMaker>();
    return *makers;
}
} // namespace

void ViewTemplate::AddComponentMaker(const std::string& fullName, ComponentMaker maker) {
    // Adding a name again replaces its earlier maker.
    ComponentMakers()[fullName] = std::move(maker);
}

// The returned pointer stays valid when other makers are added, because a std::map does not move
// its entries; null means the name is not registered.
const ViewTemplate::ComponentMaker* ViewTemplate::FindComponentMaker(const std::string& fullName) {
    auto it = ComponentMakers().find(fullName);
    return it == ComponentMakers().end() ? nullptr : &it->second;
}

void ViewTemplate::Register() {
    // The check makes repeated calls harmless: the builder is registered only if its name is still
    // free.
    if (!engine::TemplateRegistry::Has(BuilderName))
        engine::TemplateRegistry::Register(BuilderName, &ViewTemplate::Build);
}

engine::Ref<engine::GameObject> ViewTemplate::Build(const json& params, engine::AssetImportContext& context) {
    try {
        // Declared outside the passes on purpose: the pending entries point into this tree, so it
        // has to live until they are finished.
        json tree = ResolveTree(params, context);
        References refs(context);
        std::vector<Pending> pending;
        MakeNodes(tree, nullptr, std::string(), refs, pending);
        // Data trees read by code that copes with a missing part may ask to go on without a
        // component of a kind this build does not know.
        const bool skipUnknown = Flag(params, "skipUnknownComponents", false);
        // The pass is the outer loop, so every node completes one pass before any node starts the
        // next. With the loops swapped, a button could look for a target graphic on a node not yet
        // filled.
        for (Pass pass : {Pass::CanvasKinds, Pass::Buttons, Pass::Registered})
            for (const auto& p : pending) AddComponents(p, refs, pass, skipUnknown, context.path);
        // MakeNodes either queues the root first or throws, so the list is never empty here.
        return pending.front().go;
    } catch (const std::exception& e) {
        // Catches the JSON library's exceptions as well as TemplateError, so either kind of
        // failure reaches the importer as a message with the template's path and a null result.
        context.error = "View template " + context.path + ": " + e.what();
        return nullptr;
    }
}

} // namespace VumoStore
