// ObjectPool<T> and ListPool<T>: reuse of temporary objects (the vertex and index lists the
// mesh graphics fill). Elements are shared pointers, so a pool can tell one element from
// another: putting the element that is already on top of the stack again keeps one copy.
#pragma once

#include "framework/presentation/Export.h"

#include <functional>
#include <memory>
#include <stack>
#include <vector>

namespace VumoUI {

template <class T>
class ObjectPool {
public:
    using Element = std::shared_ptr<T>;
    using Callback = std::function<void(const Element&)>;

    ObjectPool() = default;
    ObjectPool(Callback actionOnGet, Callback actionOnPut)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnPut(std::move(actionOnPut)) {}

    // An idle element, or a new one when none is idle.
    Element Get() {
        Element e;
        if (m_Stack.empty()) {
            e = std::make_shared<T>();
        } else {
            e = m_Stack.top();
            m_Stack.pop();
        }
        if (m_ActionOnGet) m_ActionOnGet(e);
        return e;
    }
    void Put(const Element& element) {
        if (!element) return;
        if (m_ActionOnPut) m_ActionOnPut(element);
        if (!m_Stack.empty() && m_Stack.top() == element) return;
        m_Stack.push(element);
    }
    size_t CountInactive() const { return m_Stack.size(); }

private:
    std::stack<Element> m_Stack;
    Callback m_ActionOnGet;
    Callback m_ActionOnPut;
};

// One pool of lists per element type; a list comes back empty.
template <class T>
class FRAMEWORK_PRESENTATION_API ListPool {
public:
    using List = std::shared_ptr<std::vector<T>>;

    static List Get() { return Pool().Get(); }
    static void Put(const List& list) { Pool().Put(list); }

private:
    static ObjectPool<std::vector<T>>& Pool() {
        static ObjectPool<std::vector<T>> pool(nullptr, [](const List& l) { l->clear(); });
        return pool;
    }
};

} // namespace VumoUI
