// IViewListener and IViewAutomation: how components of a view hear its hooks, and the page
// interface through which screen capture steps through a view's variants.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace VumoStore {

class View;

class IViewListener {
public:
    virtual ~IViewListener() = default;
    virtual void OnViewWillAppear(const engine::Ref<View>& view, bool isAnimated) = 0;
    virtual void OnViewDidAppear(const engine::Ref<View>& view, bool isAnimated) = 0;
    virtual void OnViewWillDisappear(const engine::Ref<View>& view, bool isAnimated) = 0;
    virtual void OnViewDidDisappear(const engine::Ref<View>& view, bool isAnimated) = 0;
    virtual void OnViewRepaint(const engine::Ref<View>& view) = 0;
    virtual void OnInitializeDummyValues(const engine::Ref<View>& view) = 0;
    virtual void OnShowPage(const engine::Ref<View>& view, int pageIndex) = 0;
    virtual int GetNumberOfPages() = 0;
};

class IViewAutomation {
public:
    virtual ~IViewAutomation() = default;
    virtual void InitializeDummyValues() = 0;
    virtual int NumberOfPages() = 0;
    virtual engine::Routine ShowPage(int pageIndex) = 0;
};

} // namespace VumoStore
