/*
 * Puts a mesh or a sprite, whichever the data providers offer, onto template nodes that can hold
 * one or the other. The two providers load their asset from the template, and the view elements
 * fetch them in Repaint and hand them to PaintGraphic, which goes by the kind of graphic on the
 * node. FittedMeshGraphic supplies a mesh graphic to a node that lacks one while template fields
 * are read. GraphicMultiplexerComponent instead switches between two graphics and measures height,
 * and ShowIcon does a similar switch for the icons of game rows.
 */
#include "parents_area/view/GraphicMultiplexer.h"

#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

namespace VumoParentsArea {

// A field that is absent or of another type leaves the member as it was. The units must be written
// as a whole number: 100 is taken, while 100.0 is a floating-point value in JSON and is passed
// over.
void MeshGraphicDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                  const VumoStore::TemplateReferences& references) {
    if (auto it = fields.find("m_Graphic"); it != fields.end() && it->is_string())
        m_Graphic = references.Asset(it->get<std::string>(), engine::Type::Of<engine::Mesh>()).As<engine::Mesh>();
    if (auto it = fields.find("m_PixelsPerUnit"); it != fields.end() && it->is_number_integer())
        m_PixelsPerUnit = it->get<int>();
}

// Uses the same key as the mesh provider; the type asked for here makes the asset a sprite. In the
// view elements below, the same key names a node instead.
void SpriteGraphicDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                    const VumoStore::TemplateReferences& references) {
    if (auto it = fields.find("m_Graphic"); it != fields.end() && it->is_string())
        m_Graphic = references.Asset(it->get<std::string>(), engine::Type::Of<engine::Sprite>()).As<engine::Sprite>();
}

// Without a mesh graphic nothing changes, so an image that was showing stays up.
void GraphicMultiplexerComponent::ApplyGraphic(const engine::Ref<engine::Mesh>& mesh, int pixelsPerUnit) {
    // The mesh keeps the place its graphic was given in the template; its units scale it there.
    if (!m_MeshGraphic) return;
    m_MeshGraphic->SetMesh(mesh);
    m_MeshGraphic->SetPixelsPerUnit(pixelsPerUnit);
    // The image goes off before the mesh goes on, so if both sit on one node, that node still ends
    // up active.
    if (m_Image) m_Image->gameObject()->SetActive(false);
    m_MeshGraphic->gameObject()->SetActive(true);
}

// A null provider leaves the present graphic and its visibility alone.
void GraphicMultiplexerComponent::ApplyGraphic(const engine::Ref<IMeshGraphicDataProvider>& provider) {
    if (provider) ApplyGraphic(provider->Graphic(), provider->PixelsPerUnit());
}

void GraphicMultiplexerComponent::ApplyGraphic(const engine::Ref<ISpriteGraphicDataProvider>& provider) {
    if (provider) ApplyGraphic(provider->Graphic(), 1.0f);
}

// Takes the first source that applies: the laid-out rectangle if its height is above 0, then the
// mesh graphic, then the image, else 0. The rectangle is looked up once and kept. A rectangle 40
// high therefore returns 40 whatever the graphic measures.
float GraphicMultiplexerComponent::Height() {
    if (!m_RectTransform) m_RectTransform = gameObject()->GetComponent<engine::RectTransform>();
    if (m_RectTransform && m_RectTransform->rect().height > 0) return m_RectTransform->rect().height;
    if (m_MeshGraphic) return MeshHeight();
    if (m_Image) return SpriteHeight();
    return 0;
}

float GraphicMultiplexerComponent::MeshHeight() const {
    auto mesh = m_MeshGraphic ? m_MeshGraphic->Mesh() : nullptr;
    if (!mesh) return 0;
    // Both bounds start at the far end of the range so that the first vertex replaces them. The
    // lowest float is -max(); min() would be the smallest positive value and would go wrong for
    // meshes below zero.
    float top = -std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::max();
    for (const auto& v : mesh->vertices()) {
        top = std::max(top, v.y);
        bottom = std::min(bottom, v.y);
    }
    // With no vertices the bounds still hold their starting extremes, and subtracting them would
    // overflow, so this must come before the return below.
    if (mesh->vertices().empty()) return 0;
    // The mesh's own extent is scaled by its units: vertices from -0.5 to 1.5 at 100 units give 2
    // x 100 = 200.
    return (top - bottom) * static_cast<float>(m_MeshGraphic->PixelsPerUnit());
}

float GraphicMultiplexerComponent::SpriteHeight() const {
    auto sprite = m_Image ? m_Image->sprite() : nullptr;
    if (!sprite || !sprite->texture()) return 0;
    // Units of 0 or less are replaced by 100, which keeps the division below from failing. A
    // texture 256 high at 100 units gives 2.56.
    const float ppu = sprite->pixelsPerUnit() > 0 ? sprite->pixelsPerUnit() : 100.0f;
    return static_cast<float>(sprite->texture()->height()) / ppu;
}

void GraphicMultiplexerComponent::ApplyTemplateFields(const nlohmann::json& fields,
                                                      const VumoStore::TemplateReferences& references) {
    // The field is resolved to a node rather than a component, so a template node without a mesh
    // graphic is given one here.
    if (auto it = fields.find("m_MeshGraphic"); it != fields.end() && it->is_string())
        m_MeshGraphic = FittedMeshGraphic(references.Node(it->get<std::string>()));
    m_Image = references.Component<engine::Image>(fields, "m_Image");
}

void GraphicMultiplexerComponent::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_MeshGraphic);
    map.Remap(m_Image);
    // Dropped rather than remapped: Height() finds the rectangle again on the copy's own object.
    m_RectTransform = nullptr;
}

// Safe to call repeatedly on one node, since a mesh graphic found there is returned with its
// settings untouched. The fit, alignment and vertex colours below are applied just to a newly
// added one. A null node gives null.
engine::Ref<VumoUI::MeshGraphic> FittedMeshGraphic(const engine::Ref<engine::GameObject>& node) {
    if (!node) return nullptr;
    if (auto graphic = node->GetComponent<VumoUI::MeshGraphic>()) return graphic;
    auto graphic = node->AddComponent<VumoUI::MeshGraphic>();
    graphic->SetScaleMode(VumoUI::MeshGraphicScaleMode::AspectFit);
    graphic->SetAlignMode(VumoUI::MeshGraphicAlignMode::MiddleCenter);
    graphic->SetColorMode(VumoUI::MeshGraphicColorMode::VertexColor);
    return graphic;
}

void ShowIcon(const VumoStore::UIGraphicalAsset& icon, const engine::Ref<VumoUI::MeshGraphic>& meshGraphic,
              const engine::Ref<engine::Image>& image) {
    using State = VumoStore::UIGraphicalAsset::GraphicalAssetState;
    // Both targets go off first, so an icon in another state, or one whose matching target is
    // missing, leaves nothing showing instead of the previous icon. A sprite icon with just a mesh
    // graphic to go to thus shows nothing.
    if (meshGraphic) meshGraphic->gameObject()->SetActive(false);
    if (image) image->gameObject()->SetActive(false);
    if (icon.State() == State::Sprite && image) {
        image->SetSprite(icon.Sprite());
        image->SetPreserveAspect(true);
        image->gameObject()->SetActive(true);
    } else if (icon.State() == State::Mesh && meshGraphic) {
        // The units are not set here, so the mesh graphic keeps the ones it has.
        meshGraphic->SetMesh(icon.Mesh());
        meshGraphic->gameObject()->SetActive(true);
    }
}

// The kind of graphic decides first, then whether the matching provider is there. An image with
// just a mesh provider keeps its picture, as there is no conversion between the two. Unlike
// ShowIcon, this does not turn nodes on or off.
void PaintGraphic(const engine::Ref<engine::Graphic>& graphic, const engine::Ref<IMeshGraphicDataProvider>& mesh,
                  const engine::Ref<ISpriteGraphicDataProvider>& sprite) {
    if (auto meshGraphic = graphic.As<VumoUI::MeshGraphic>(); meshGraphic && mesh) {
        meshGraphic->SetMesh(mesh->Graphic());
        meshGraphic->SetPixelsPerUnit(mesh->PixelsPerUnit());
    } else if (auto image = graphic.As<engine::Image>(); image && sprite) {
        image->SetSprite(sprite->Graphic());
        image->SetPreserveAspect(true);
    }
}

namespace {
// An image on the node wins; a node without one is treated as a place for a mesh and gets a mesh
// graphic if needed. A node meant for sprites must therefore carry its image in the template.
engine::Ref<engine::Graphic> GraphicOfNode(const nlohmann::json& fields,
                                           const VumoStore::TemplateReferences& references) {
    auto it = fields.find("m_Graphic");
    auto node = it != fields.end() && it->is_string() ? references.Node(it->get<std::string>()) : nullptr;
    if (!node) return nullptr;
    if (auto image = node->GetComponent<engine::Image>()) return image;
    return FittedMeshGraphic(node);
}
} // namespace

// Both providers are looked up on each call, and PaintGraphic uses the one that fits the node.
void GraphicViewElement::Repaint(engine::Action complete) {
    PaintGraphic(m_Graphic, Provider<IMeshGraphicDataProvider>(), Provider<ISpriteGraphicDataProvider>());
    if (complete) complete();
}

void GraphicViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                             const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_Graphic = GraphicOfNode(fields, references);
}

void GraphicViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_Graphic);
}

void GraphicTextButtonViewElement::Repaint(engine::Action complete) {
    // The base is given no callback, because complete must wait until the graphic is painted too;
    // it is then called once, below.
    TextButtonViewElement::Repaint(nullptr);
    PaintGraphic(m_Graphic, Provider<IMeshGraphicDataProvider>(), Provider<ISpriteGraphicDataProvider>());
    if (complete) complete();
}

void GraphicTextButtonViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                       const VumoStore::TemplateReferences& references) {
    TextButtonViewElement::ApplyTemplateFields(fields, references);
    m_Graphic = GraphicOfNode(fields, references);
}

// The base takes care of its own references, and the graphic added by this class is remapped here.
void GraphicTextButtonViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    TextButtonViewElement::OnAfterInstantiate(map);
    map.Remap(m_Graphic);
}

// Without a config nothing is painted, yet complete still runs, so a caller waiting on it is not
// held up. A text or mesh whose provider is missing keeps its earlier content.
void SettingsStatusTextViewElement::Repaint(engine::Action complete) {
    if (Config()) {
        if (auto text = Provider<IPrimaryTextDataProvider>(); text && m_StatusText)
            m_StatusText->SetText(text->PrimaryText());
        if (auto text = Provider<ISecondaryTextDataProvider>(); text && m_SecondaryText)
            m_SecondaryText->SetText(text->SecondaryText());
        // Takes just the mesh from the provider; the units stay as the graphic has them.
        if (auto mesh = Provider<IMeshGraphicDataProvider>(); mesh && m_StatusGraphic)
            m_StatusGraphic->SetMesh(mesh->Graphic());
    }
    if (complete) complete();
}

void SettingsStatusTextViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                        const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_StatusText = references.Component<engine::Text>(fields, "m_StatusText");
    m_SecondaryText = references.Component<engine::Text>(fields, "m_SecondaryText");
    // When the key is absent the graphic is left unset, and Repaint then skips it.
    if (auto it = fields.find("m_StatusGraphic"); it != fields.end() && it->is_string())
        m_StatusGraphic = FittedMeshGraphic(references.Node(it->get<std::string>()));
}

void SettingsStatusTextViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_StatusText);
    map.Remap(m_SecondaryText);
    map.Remap(m_StatusGraphic);
}

namespace {
using VumoStore::ViewTemplate;
} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterGraphicMultiplexer() {
    // Evaluated in order, and a registration that returns false ends the chain before the ones
    // after it.
    ViewTemplate::RegisterComponent<MeshGraphicDataProvider>() &&
        ViewTemplate::RegisterComponent<SpriteGraphicDataProvider>() &&
        ViewTemplate::RegisterComponent<GraphicMultiplexerComponent>() &&
        ViewTemplate::RegisterComponent<GraphicViewElement>() &&
        ViewTemplate::RegisterComponent<GraphicTextButtonViewElement>() &&
        ViewTemplate::RegisterComponent<SettingsStatusTextViewElement>();
}

// Paints from the row's own fields instead of providers, so the icon, name and size have to be
// filled in before the call, and it has to be called again after they change.
void GameRowViewElement::PaintGame() {
    ShowIcon(AppIconGraphicalAsset, m_GameIconMeshGraphic, m_GameIconImage);
    if (m_GameNameText) m_GameNameText->SetText(LocalizedGameName);
    if (m_GameSizeText) m_GameSizeText->SetText(LocalizedGameSize);
}

// The icon has two possible homes, a mesh graphic and an image, and ShowIcon picks between them by
// the icon's state. A template that provides one of them can show just that kind.
void GameRowViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                             const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    if (auto path = fields.find("m_GameIconMeshGraphic"); path != fields.end() && path->is_string())
        m_GameIconMeshGraphic = FittedMeshGraphic(references.Node(*path));
    m_GameIconImage = references.Component<engine::Image>(fields, "m_GameIconImage");
    m_GameNameText = references.Component<engine::Text>(fields, "m_GameNameText");
    m_GameSizeText = references.Component<engine::Text>(fields, "m_GameSizeText");
}

// Covers the four references read above; the icon, name and size values are not references to
// nodes and need no remapping.
void GameRowViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_GameIconMeshGraphic);
    map.Remap(m_GameIconImage);
    map.Remap(m_GameNameText);
    map.Remap(m_GameSizeText);
}

} // namespace VumoParentsArea
