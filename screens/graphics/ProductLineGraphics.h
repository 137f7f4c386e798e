// Artwork that changes with the language or the family app the build belongs to. The meshes are
// drawn by mesh graphics.
//
// LocalizedMeshGraphicLoader loads the current language's mesh of a localized reference into its
// mesh graphic, again at every change of language; only the latest load sets the mesh.
// PlatformLocalizedMeshComponent does the same at each repaint of its view with the store
// platform's variant (the Google Play one here), synchronously while its object is inactive.
// GraphicMultiplexerComponent shows either a mesh or a sprite in one place, and
// ProductLineMeshGraphicMultiplexer picks, at each repaint, what the screen's author assigned to
// the family app of the configured product line. UIGraphicalAsset is a mesh or a sprite, for
// the app icons of the parents area.
#pragma once

#include "screens/Export.h"

#include "screens/core/StoreBundlesAppName.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocalizedMeshReference.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
} // namespace engine

namespace VumoUI {
class MeshGraphic;
} // namespace VumoUI

namespace VumoStore {

class View;
class ViewListener;

class SCREENS_API LocalizedMeshGraphicLoader : public engine::Component {
public:
    engine::Ref<VumoLocalization::LocalizedMeshReference> m_LocalizedMeshReference;

    // The one on this object when none is set.
    engine::Ref<VumoUI::MeshGraphic> MeshGraphic();
    void SetMeshGraphic(engine::Ref<VumoUI::MeshGraphic> graphic) { m_MeshGraphic = std::move(graphic); }
    void Reload();

    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnLocaleChanged(const VumoLocalization::Locale&, const VumoLocalization::Locale&) { Reload(); }
    engine::Routine LoadLocalizedMesh();

    engine::Coroutine m_LoadLocalizedMeshCoroutine;
    engine::Ref<VumoUI::MeshGraphic> m_MeshGraphic;
    bool m_Subscribed = false;
};

class SCREENS_API PlatformLocalizedMeshComponent : public engine::Component {
public:
    engine::Ref<VumoUI::MeshGraphic> m_MeshGraphic;
    engine::Ref<VumoLocalization::LocalizedMeshReference> m_AppleStoreLocalizedMeshReference;
    engine::Ref<VumoLocalization::LocalizedMeshReference> m_GooglePlayLocalizedMeshReference;

    const engine::Ref<VumoLocalization::LocalizedMeshReference>& LocalizedMeshReference() const {
        return m_GooglePlayLocalizedMeshReference;
    }
    const engine::Ref<VumoUI::MeshGraphic>& MeshGraphic() const { return m_MeshGraphic; }
    void OnViewRepaint(const engine::Ref<View>& view);

    void Awake() override;

private:
    engine::Routine LoadMesh();

    engine::Ref<ViewListener> m_ViewListener;
    engine::Coroutine m_LocalizationMeshRoutine;
};

class SCREENS_API GraphicMultiplexerComponent : public engine::Component {
public:
    engine::Ref<VumoUI::MeshGraphic> m_MeshGraphic;
    engine::Ref<engine::Image> m_Image;

    // Shows the mesh (the image hidden), sized by its bounds at `pixelsPerUnit`.
    void ApplyGraphic(const engine::Ref<engine::Mesh>& mesh, float pixelsPerUnit);
    // Shows the sprite (the mesh hidden) at `scale` times the image's authored size. The authored
    // size is taken once, the first time, so every later call scales the same size again rather
    // than the result of the last one.
    void ApplyGraphic(const engine::Ref<engine::Sprite>& sprite, float scale);

private:
    std::optional<engine::Vector2> m_AuthoredImageSize;
};

class SCREENS_API ProductLineMeshGraphicMultiplexer : public engine::Component {
public:
    struct GraphicToProductLines {
        engine::Ref<engine::Mesh> m_Mesh;
        engine::Ref<engine::Sprite> m_Sprite;
        std::vector<StoreBundlesAppName> m_ProductLines;
        const engine::Ref<engine::Mesh>& Mesh() const { return m_Mesh; }
        const engine::Ref<engine::Sprite>& Sprite() const { return m_Sprite; }
        const std::vector<StoreBundlesAppName>& ProductLines() const { return m_ProductLines; }
    };
    static constexpr float MeshPixelsPerUnit = 100.0f;
    static constexpr float SpriteScale = 0.3f;

    engine::Ref<GraphicMultiplexerComponent> m_GraphicMultiplexer;
    std::vector<GraphicToProductLines> m_GraphicToBundleProductLinesList;

    void OnViewRepaint(const engine::Ref<View>& view);
    void Awake() override;

private:
    engine::Ref<ViewListener> m_ViewListener;
};

class UIGraphicalAsset {
public:
    enum class GraphicalAssetState { Unknown = 0, Mesh = 1, Sprite = 2 };

    UIGraphicalAsset() = default;
    explicit UIGraphicalAsset(engine::Ref<engine::Mesh> mesh)
        : m_State(GraphicalAssetState::Mesh), m_Mesh(std::move(mesh)) {}
    explicit UIGraphicalAsset(engine::Ref<engine::Sprite> sprite)
        : m_State(GraphicalAssetState::Sprite), m_Sprite(std::move(sprite)) {}

    GraphicalAssetState State() const { return m_State; }
    const engine::Ref<engine::Mesh>& Mesh() const { return m_Mesh; }
    const engine::Ref<engine::Sprite>& Sprite() const { return m_Sprite; }

private:
    GraphicalAssetState m_State = GraphicalAssetState::Unknown;
    engine::Ref<engine::Mesh> m_Mesh;
    engine::Ref<engine::Sprite> m_Sprite;
};

} // namespace VumoStore
