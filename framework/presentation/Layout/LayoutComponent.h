// LayoutComponent: the base of the layout components. Each applies its layout when it is created
// (ApplyOnAwake), when it starts (ApplyOnStart) and every frame (ApplyOnUpdate), as set. A
// component made in code starts with all three off; Reset gives the authoring defaults
// (ApplyOnAwake on), and code that sets fields after creating a component calls Apply itself or
// sets ApplyOnStart.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace VumoLayout {

class FRAMEWORK_PRESENTATION_API LayoutComponent : public engine::Component {
public:
    bool ApplyOnAwake = false;
    bool ApplyOnStart = false;
    bool ApplyOnUpdate = false;
    // Used only by the authoring tool.
    bool ShowOptionsInEditor = false;

    const engine::Ref<engine::Transform>& Transform() const;

    virtual void Apply() {}
    // The authoring defaults.
    virtual void Reset();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    mutable engine::Ref<engine::Transform> m_Transform;
};

} // namespace VumoLayout
