/*
 * Chooses which mesh or sprite to show by locale, store platform or product line. The two mesh
 * loaders run as coroutines and stop the earlier load before starting another, so a late result
 * cannot replace a newer one. One loader follows the locale event; the other, like the product
 * line component, acts on repaints reported by a ViewListener on its own object, added when
 * absent. The product line component hands its choice to GraphicMultiplexerComponent, which shows
 * one kind of graphic and hides the other.
 */
#include "screens/graphics/ProductLineGraphics.h"

#include "screens/core/AccountSettings.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StoreBundlesAppsPrefs.h"
#include "screens/core/StorePrefs.h"
#include "screens/core/StoreServices.h"
#include "screens/core/View.h"
#include "screens/core/ViewListener.h"

#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace VumoStore {

// [SECTION] Localized mesh

engine::Ref<VumoUI::MeshGraphic> LocalizedMeshGraphicLoader::MeshGraphic() {
    if (!m_MeshGraphic) m_MeshGraphic = GetComponent<VumoUI::MeshGraphic>();
    return m_MeshGraphic;
}

void LocalizedMeshGraphicLoader::OnEnable() {
    auto& event = VumoLocalization::Locale::OnLocaleDidChange;
    // OnEnable can run many times while the subscription is dropped only in OnDestroy, so the
    // handler is removed before it is added. A disabled object therefore still hears locale
    // changes; the Reload below catches up with them when it is enabled again.
    event.Remove(this, &LocalizedMeshGraphicLoader::OnLocaleChanged);
    event.Add(this, &LocalizedMeshGraphicLoader::OnLocaleChanged);
    m_Subscribed = true;
    Reload();
}

void LocalizedMeshGraphicLoader::OnDestroy() {
    // The event is static and outlives this component, so a handler left behind would be called on
    // a destroyed object.
    if (m_Subscribed)
        VumoLocalization::Locale::OnLocaleDidChange.Remove(this, &LocalizedMeshGraphicLoader::OnLocaleChanged);
    m_Subscribed = false;
}

void LocalizedMeshGraphicLoader::Reload() {
    if (m_LoadLocalizedMeshCoroutine) StopCoroutine(m_LoadLocalizedMeshCoroutine);
    m_LoadLocalizedMeshCoroutine = {};
    // An inactive object starts no load; its next OnEnable calls Reload again.
    if (gameObject()->activeInHierarchy()) m_LoadLocalizedMeshCoroutine = StartCoroutine(LoadLocalizedMesh());
}

engine::Routine LocalizedMeshGraphicLoader::LoadLocalizedMesh() {
    if (!m_LocalizedMeshReference) co_return;
    auto request = m_LocalizedMeshReference->LoadAsync();
    if (!request) co_return;
    co_await request;
    auto mesh = request->asset();
    // A load that brings nothing leaves the mesh shown now.
    if (mesh && MeshGraphic()) MeshGraphic()->SetMesh(mesh);
}

// [SECTION] Store platform's localized mesh

void PlatformLocalizedMeshComponent::Awake() {
    m_ViewListener = GetComponent<ViewListener>();
    if (!m_ViewListener) m_ViewListener = gameObject()->AddComponent<ViewListener>();
    // Assigning replaces the handler the listener had, so of several components on one object that
    // do this, the last one receives the repaints.
    m_ViewListener->ViewRepaintImpl = [this](const engine::Ref<View>& view) { OnViewRepaint(view); };
}

void PlatformLocalizedMeshComponent::OnViewRepaint(const engine::Ref<View>&) {
    if (m_LocalizationMeshRoutine) StopCoroutine(m_LocalizationMeshRoutine);
    m_LocalizationMeshRoutine = {};
    if (!m_GooglePlayLocalizedMeshReference || !m_MeshGraphic) {
        // With nothing to load, the graphic is hidden rather than left showing an earlier mesh.
        if (m_MeshGraphic) m_MeshGraphic->gameObject()->SetActive(false);
        return;
    }
    if (gameObject()->activeInHierarchy()) {
        m_LocalizationMeshRoutine = StartCoroutine(LoadMesh());
        return;
    }
    // An inactive object does not start the coroutine, so the mesh is loaded in place and is ready
    // when the object becomes active.
    auto request = m_GooglePlayLocalizedMeshReference->Load();
    if (auto mesh = request ? request->asset() : nullptr) m_MeshGraphic->SetMesh(mesh);
}

engine::Routine PlatformLocalizedMeshComponent::LoadMesh() {
    auto request = m_GooglePlayLocalizedMeshReference->LoadAsync();
    if (!request) co_return;
    co_await request;
    // The graphic is tested again because it may have gone during the wait. A load without a mesh
    // keeps the one shown.
    if (auto mesh = request->asset(); mesh && m_MeshGraphic) m_MeshGraphic->SetMesh(mesh);
}

// [SECTION] Mesh or sprite

void GraphicMultiplexerComponent::ApplyGraphic(const engine::Ref<engine::Mesh>& mesh, float pixelsPerUnit) {
    if (m_Image) m_Image->gameObject()->SetActive(false);
    if (!m_MeshGraphic) return;
    m_MeshGraphic->gameObject()->SetActive(true);
    m_MeshGraphic->SetMesh(mesh);
    if (auto rect = m_MeshGraphic->transform().As<engine::RectTransform>(); rect && mesh) {
        const engine::Vector3 size = mesh->bounds().size();
        // Bounds of 2 by 0.5 units at 100 pixels per unit give 200 by 50. A null mesh leaves the
        // size alone.
        rect->SetSizeDelta({size.x * pixelsPerUnit, size.y * pixelsPerUnit});
    }
}

void GraphicMultiplexerComponent::ApplyGraphic(const engine::Ref<engine::Sprite>& sprite, float scale) {
    if (m_MeshGraphic) m_MeshGraphic->gameObject()->SetActive(false);
    if (!m_Image) return;
    m_Image->gameObject()->SetActive(true);
    m_Image->SetSprite(sprite);
    auto rect = m_Image->transform().As<engine::RectTransform>();
    if (!rect) return;
    // The size is remembered on first use so that scaling does not build up: 100 wide at 0.5 gives
    // 50 on every call, where scaling the current size would give 50, then 25.
    if (!m_AuthoredImageSize) m_AuthoredImageSize = rect->sizeDelta();
    rect->SetSizeDelta(*m_AuthoredImageSize * scale);
}

// [SECTION] Product line

void ProductLineMeshGraphicMultiplexer::Awake() {
    m_ViewListener = GetComponent<ViewListener>();
    if (!m_ViewListener) m_ViewListener = gameObject()->AddComponent<ViewListener>();
    m_ViewListener->ViewRepaintImpl = [this](const engine::Ref<View>& view) { OnViewRepaint(view); };
}

void ProductLineMeshGraphicMultiplexer::OnViewRepaint(const engine::Ref<View>&) {
    if (!m_GraphicMultiplexer || !StoreServices::Has<IStoreModel>()) return;
    auto prefs = StorePrefs::Instance();
    if (!prefs) return;
    const std::string& productLine = prefs->GetWebServicePrefs(prefs->Environment()).ConfigProductLine();
    const GraphicToProductLines* entry = nullptr;
    // The product line only finds the app's preferences; the entries are then matched by that
    // app's name. The first match wins, so the order of the list matters.
    if (const auto* app = prefs->BundlesAppsPrefs().GetStoreBundlesAppPrefs(productLine)) {
        for (const auto& e : m_GraphicToBundleProductLinesList) {
            if (std::find(e.m_ProductLines.begin(), e.m_ProductLines.end(), app->AppName()) != e.m_ProductLines.end()) {
                entry = &e;
                break;
            }
        }
    }
    // Without a match the graphic stays as it is.
    if (!entry) return;
    // An entry with both a mesh and a sprite uses the mesh.
    if (entry->m_Mesh) m_GraphicMultiplexer->ApplyGraphic(entry->m_Mesh, MeshPixelsPerUnit);
    else if (entry->m_Sprite) m_GraphicMultiplexer->ApplyGraphic(entry->m_Sprite, SpriteScale);
}

} // namespace VumoStore
