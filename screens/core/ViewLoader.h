// ViewLoader<T>: loads one view's template by resource reference (asynchronously, from its
// bundle or the built-in resources), copies it under the root canvas and keeps the copy
// inactive until the runner shows it, and forwards the view's hooks to a flow's actions. A
// loader serves one opening; the runner destroys the view and calls Destroy() when it closes.
// A loader without a reference (its template was not found in the views table) loads nothing.
#pragma once

#include "screens/Export.h"

#include "screens/core/IViewLoader.h"
#include "screens/core/View.h"
#include "screens/core/internal/ViewLoading.h"

#include "framework/core/Resources/ResourceReference.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Type.h"

#include <memory>

namespace VumoStore {

template <class T>
class SCREENS_API ViewLoader : public IViewLoader, public std::enable_shared_from_this<ViewLoader<T>> {
public:
    using ViewAction = engine::ActionT<const engine::Ref<T>&>;

    ViewLoader(engine::Ref<VumoCore::Resources::ResourceReference> resourceReference,
               engine::Ref<engine::Transform> transform)
        : m_Prefab(std::move(resourceReference)), m_Transform(std::move(transform)) {}

    engine::Ref<T> View() const { return m_View; }
    engine::Ref<VumoStore::View> ViewBase() const override { return m_View; }
    engine::Ref<VumoCore::Resources::ResourceReference> Prefab() const override { return m_Prefab; }
    void SetPrefab(engine::Ref<VumoCore::Resources::ResourceReference> prefab) override {
        m_Prefab = std::move(prefab);
    }
    engine::Ref<engine::Transform> Transform() const override { return m_Transform; }
    bool ViewInvalidated() const override { return m_ViewInvalidated; }
    bool IsBusy() const override { return m_IsBusy; }
    void SetIsBusy(bool busy) override { m_IsBusy = busy; }
    void InvalidateView() override { m_ViewInvalidated = true; }
    std::string ViewTypeName() const override { return engine::Type::Of<T>().Name(); }

    ViewAction OnViewDidLoadAction;
    ViewAction OnViewWillAppearAction;
    ViewAction OnViewDidAppearAction;
    ViewAction OnViewWillDisappearAction;
    ViewAction OnViewDidDisappearAction;

    // An existing view is reused unless it was invalidated (then it is unloaded and loaded anew).
    engine::Routine LoadView() override {
        if (m_View && !m_ViewInvalidated) return {};
        return Load(this->shared_from_this());
    }

    engine::Routine UnloadView() override { return Unload(this->shared_from_this()); }

    void OnViewDidLoad() override {
        if (m_View && OnViewDidLoadAction) OnViewDidLoadAction(m_View);
    }
    void OnViewWillAppear(bool animated) override {
        if (!m_View) return;
        if (OnViewWillAppearAction) OnViewWillAppearAction(m_View);
        m_View->OnWillAppear(animated);
        m_View->Repaint();
    }
    void OnViewDidAppear(bool animated) override {
        if (!m_View) return;
        if (OnViewDidAppearAction) OnViewDidAppearAction(m_View);
        m_View->OnDidAppear(animated);
    }
    void OnViewWillDisappear(bool animated) override {
        if (!m_View) return;
        if (OnViewWillDisappearAction) OnViewWillDisappearAction(m_View);
        m_View->OnWillDisappear(animated);
    }
    void OnViewDidDisappear(bool animated) override {
        if (!m_View) return;
        if (OnViewDidDisappearAction) OnViewDidDisappearAction(m_View);
        m_View->OnDidDisappear(animated);
    }
    // The runner destroys the view's object itself.
    void Destroy() override {}

private:
    // Parameters are copied into the routine's frame, so the loader lives while it loads.
    static engine::Routine Load(std::shared_ptr<ViewLoader> self) {
        if (self->m_ViewInvalidated) {
            self->m_ViewInvalidated = false;
            co_await self->UnloadView();
        }
        if (self->m_View || !self->m_Prefab) co_return;
        engine::Ref<engine::GameObject> copy;
        co_await internal::LoadViewTemplate(self->m_Prefab, self->m_Transform, engine::Type::Of<T>(), &copy);
        if (!copy) co_return;
        auto view = copy->GetComponent<T>();
        if (!view) {
            internal::ReportMissingViewType(self->m_Prefab, engine::Type::Of<T>(), copy);
            co_return;
        }
        self->m_View = view;
    }

    static engine::Routine Unload(std::shared_ptr<ViewLoader> self) {
        if (self->m_View) {
            engine::Object::Destroy(self->m_View->gameObject());
            self->m_View = nullptr;
        }
        co_return;
    }

    engine::Ref<T> m_View;
    engine::Ref<VumoCore::Resources::ResourceReference> m_Prefab;
    engine::Ref<engine::Transform> m_Transform;
    bool m_ViewInvalidated = false;
    bool m_IsBusy = false;
};

} // namespace VumoStore
