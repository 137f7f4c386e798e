// AbstractComponentPool<T>: a pool component whose idle elements are its own child objects in
// the scene. Depool hands out the first child (moving it beside the pool); the last child is
// never handed out itself but cloned when the pool runs low. With a Maximum above 0 the pool
// never holds more elements than the maximum: a clone that would pass it is refused.
// AbstractComponentPoolElement<TPool> is the element side: it remembers the pool that handed it
// out and, when destroyed while handed out, tells the pool to count it off.
#pragma once

#include "framework/core/Utils/Pools/IComponentPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace VumoUtils {

template <class T>
class AbstractComponentPool : public engine::Component, public IComponentPool {
public:
    // Elements made and not destroyed: the authored children but the last, plus clones.
    int Count() {
        if (m_Count < 0) m_Count = std::max(0, OwnTransform()->childCount() - 1);
        return m_Count;
    }
    int Maximum() const { return m_Maximum; }
    void SetMaximum(int maximum) { m_Maximum = maximum; }

    virtual void Cleanup(const engine::Ref<T>& element) {
        (void)element;
        m_Count = std::max(0, Count() - 1);
    }

    // An element beside the pool, told it was handed out; null when a clone was refused.
    virtual engine::Ref<T> Depool() {
        engine::Ref<T> element = OwnTransform()->childCount() < 2 ? CloneFirstElement() : GetFirstElement();
        if (element) {
            element->transform()->SetParent(OwnTransform()->parent());
            element->OnDepool(this);
        }
        return element;
    }

    virtual void Repool(const engine::Ref<T>& element) {
        if (!element) return;
        element->transform()->SetParent(OwnTransform());
        element->OnRepool(this);
    }

    void Cleanup(IComponentPoolElement* element) override {
        auto* typed = dynamic_cast<T*>(element);
        Cleanup(typed ? typed->template Self<T>() : engine::Ref<T>());
    }
    engine::Ref<engine::Component> DepoolElement() override { return Depool(); }
    void Repool(IComponentPoolElement* element) override {
        if (auto* typed = dynamic_cast<T*>(element)) Repool(typed->template Self<T>());
    }

    // A counted handle on this pool (elements keep their pool by handle).
    template <class U>
    engine::Ref<U> SelfHandle() const {
        return SelfRef<U>();
    }

protected:
    engine::Ref<engine::Transform> OwnTransform() {
        if (!m_Transform) m_Transform = transform();
        return m_Transform;
    }

private:
    engine::Ref<T> CloneFirstElement() {
        engine::Ref<engine::Transform> own = OwnTransform();
        if (own->childCount() == 0) return nullptr;
        if (m_Maximum > 0 && Count() >= m_Maximum) return nullptr;
        engine::Ref<engine::GameObject> original = own->GetChild(0)->gameObject();
        engine::Ref<engine::GameObject> copy = engine::Object::Instantiate(original);
        if (!copy) return nullptr;
        copy->SetName(original->name());
        copy->transform()->SetPosition(original->transform()->position());
        m_Count = Count() + 1;
        return copy->template GetComponent<T>();
    }

    engine::Ref<T> GetFirstElement() {
        engine::Ref<engine::Transform> own = OwnTransform();
        return own->childCount() == 0 ? engine::Ref<T>() : own->GetChild(0)->template GetComponent<T>();
    }

    int m_Count = -1;
    int m_Maximum = 0;
    engine::Ref<engine::Transform> m_Transform;
};

template <class TPool>
class AbstractComponentPoolElement : public engine::Component, public IComponentPoolElement {
public:
    engine::Ref<TPool> Pool() const { return m_Pool; }

    virtual void OnDepool(const engine::Ref<TPool>& pool) { m_Pool = pool; }
    virtual void OnRepool(const engine::Ref<TPool>& pool) {
        (void)pool;
        m_Pool = nullptr;
    }
    void OnDestroy() override {
        if (m_Pool) m_Pool->Cleanup(static_cast<IComponentPoolElement*>(this));
    }

    void OnDepool(IComponentPool* pool) override { OnDepool(PoolRef(pool)); }
    void OnRepool(IComponentPool* pool) override { OnRepool(PoolRef(pool)); }

    // A counted handle on this element (the pool hands elements around by handle).
    template <class U>
    engine::Ref<U> Self() const {
        return SelfRef<U>();
    }

private:
    static engine::Ref<TPool> PoolRef(IComponentPool* pool) {
        auto* typed = dynamic_cast<TPool*>(pool);
        return typed ? typed->template SelfHandle<TPool>() : engine::Ref<TPool>();
    }

    engine::Ref<TPool> m_Pool;
};

} // namespace VumoUtils
