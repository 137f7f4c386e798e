// One place that shows either a mesh or a sprite: the banners' art, the family-apps pop-up's
// character. Graphic providers on a configuration node name the asset to show; the multiplexer
// reports the height of what it shows so a pop-up can size itself around it.
#pragma once

#include "parents_area/Export.h"

#include "parents_area/core/DataProviders.h"
#include "parents_area/view/ViewElements.h"

#include "screens/core/ViewTemplate.h"
#include "screens/graphics/ProductLineGraphics.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace VumoParentsArea {

// A graphic of kind T (a mesh or a sprite) and the canvas units per unit it is drawn at.
template <class T>
class IGraphicDataProvider : public virtual IDataProvider {
public:
    virtual engine::Ref<T> Graphic() = 0;
    virtual int PixelsPerUnit() = 0;
};

using IMeshGraphicDataProvider = IGraphicDataProvider<engine::Mesh>;
using ISpriteGraphicDataProvider = IGraphicDataProvider<engine::Sprite>;

// "m_Graphic": the asset path of the mesh; "m_PixelsPerUnit" (100 when left out).
class PARENTS_AREA_API MeshGraphicDataProvider : public engine::Component,
                                                 public IMeshGraphicDataProvider,
                                                 public VumoStore::ITemplateFields {
public:
    engine::Ref<engine::Mesh> m_Graphic;
    int m_PixelsPerUnit = 100;
    engine::Ref<engine::Mesh> Graphic() override { return m_Graphic; }
    int PixelsPerUnit() override { return m_PixelsPerUnit; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
};

// "m_Graphic": the asset path of the sprite.
class SpriteGraphicDataProvider : public engine::Component,
                                  public ISpriteGraphicDataProvider,
                                  public VumoStore::ITemplateFields {
public:
    engine::Ref<engine::Sprite> m_Graphic;
    engine::Ref<engine::Sprite> Graphic() override { return m_Graphic; }
    int PixelsPerUnit() override { return 1; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
};

// The screen layer's multiplexer, with the providers' overloads and the shown height. In a
// template, "m_MeshGraphic" and "m_Image" name the two nodes; the mesh node gets its mesh
// graphic here (fitted into its rectangle, centred) when it has none.
class PARENTS_AREA_API GraphicMultiplexerComponent : public VumoStore::GraphicMultiplexerComponent,
                                                     public VumoStore::ITemplateFields {
public:
    // Shows the mesh at `pixelsPerUnit` canvas units per mesh unit; the image is hidden.
    void ApplyGraphic(const engine::Ref<engine::Mesh>& mesh, int pixelsPerUnit);
    using VumoStore::GraphicMultiplexerComponent::ApplyGraphic;
    // Nothing for a null provider.
    void ApplyGraphic(const engine::Ref<IMeshGraphicDataProvider>& provider);
    // The provider's sprite at its authored size; nothing for a null provider.
    void ApplyGraphic(const engine::Ref<ISpriteGraphicDataProvider>& provider);

    // The rectangle's height when it has one; else the mesh's height at its pixels per unit, else
    // the sprite's height in units; else 0.
    float Height();
    float MeshHeight() const;
    float SpriteHeight() const;

    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::RectTransform> m_RectTransform;
};

// A picture row: a mesh graphic shows the node's mesh at its pixels per unit, an image the node's
// sprite with its aspect kept. In a template, "m_Graphic" names the node; a node without an
// image gets a mesh graphic.
class GraphicViewElement : public AbstractViewElement {
public:
    engine::Ref<engine::Graphic> m_Graphic;
    std::string PrefabTypeIdentifier() const override { return "Graphic - View Element"; }
    void Repaint(engine::Action complete) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

// A text button with a picture, painted as the picture row paints its graphic.
class PARENTS_AREA_API GraphicTextButtonViewElement : public TextButtonViewElement {
public:
    engine::Ref<engine::Graphic> m_Graphic;
    std::string PrefabTypeIdentifier() const override { return "Graphic + Text + Button - View Element"; }
    void Repaint(engine::Action complete) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

// A status line of the settings: a headline, a line under it and a small picture beside them
// (a mesh only). Without a node it leaves the template as authored. Template fields
// "m_StatusText", "m_SecondaryText" and "m_StatusGraphic" (a node; it gets a mesh graphic).
class PARENTS_AREA_API SettingsStatusTextViewElement : public AbstractViewElement {
public:
    engine::Ref<engine::Text> m_StatusText;
    engine::Ref<engine::Text> m_SecondaryText;
    engine::Ref<VumoUI::MeshGraphic> m_StatusGraphic;
    std::string PrefabTypeIdentifier() const override { return "Settings Status Text - View Element"; }
    void Repaint(engine::Action complete) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

// Paints a graphic from a node's providers: a mesh into a mesh graphic, a sprite into an image.
void PaintGraphic(const engine::Ref<engine::Graphic>& graphic, const engine::Ref<IMeshGraphicDataProvider>& mesh,
                  const engine::Ref<ISpriteGraphicDataProvider>& sprite);

// The mesh graphic of a template node, made there (fitted into the node's rectangle, centred, in
// the mesh's own colours) when the node has none.
engine::Ref<VumoUI::MeshGraphic> FittedMeshGraphic(const engine::Ref<engine::GameObject>& node);

// Shows a game's icon in one of the two: the image for a sprite, the mesh graphic for a mesh;
// both hidden for an empty icon.
void ShowIcon(const VumoStore::UIGraphicalAsset& icon, const engine::Ref<VumoUI::MeshGraphic>& meshGraphic,
              const engine::Ref<engine::Image>& image);

// What a game's row shows of the game in both the downloads list and the list of games still to
// reveal: its icon (a mesh or an image), its name and its size. Template fields
// "m_GameIconMeshGraphic", "m_GameIconImage", "m_GameNameText" and "m_GameSizeText".
class PARENTS_AREA_API GameRowViewElement : public AbstractViewElement {
public:
    engine::Ref<VumoUI::MeshGraphic> m_GameIconMeshGraphic;
    engine::Ref<engine::Image> m_GameIconImage;
    engine::Ref<engine::Text> m_GameNameText;
    engine::Ref<engine::Text> m_GameSizeText;

    std::string LocalizedGameName;
    std::string LocalizedGameSize;
    VumoStore::UIGraphicalAsset AppIconGraphicalAsset;

    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    // The icon, the name and the size as they stand.
    void PaintGame();
};

} // namespace VumoParentsArea
