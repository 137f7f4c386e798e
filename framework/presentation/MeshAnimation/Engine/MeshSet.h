// MeshSet: groups the first-family mesh animators below one object under path keys ("Body/Arm"
// for an animator on Arm whose parent Body is a child of the set) and shows exactly one of them:
// activating an element enables its renderer and acts on its animator, and stops and hides
// every other element.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Engine/MeshAnimator.h"

#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VumoEngine {

class MeshSetElement {
public:
    MeshSetElement(std::string key, engine::Ref<MeshAnimator> animator);

    engine::Ref<MeshAnimator> Animator;
    std::string Key;
    engine::Ref<engine::MeshRenderer> Renderer;

    // Enables or disables the renderer (nothing without one).
    void Toggle(bool visible);
};

class FRAMEWORK_PRESENTATION_API MeshSet : public engine::Component {
public:
    using Element = std::shared_ptr<MeshSetElement>;
    using Block = std::function<void(const Element&)>;

    // The elements in the order they were entered; built on first use.
    const std::vector<Element>& Elements();
    const Element& ActiveElement() const { return m_ActiveElement; }

    Element Find(const std::string& key);
    engine::Ref<MeshAnimator> FindAnimator(const std::string& key);
    void Activate(const std::string& key, const Block& activate);
    void Activate(const std::string& key, const Block& activate, const Block& deactivate);
    void Activate(const Element& element, const Block& activate);
    void Activate(const Element& element, const Block& activate, const Block& deactivate);
    void Each(const Block& action);
    void Jump(const std::string& key, int frame);
    void Play(const std::string& key);
    void Play(const std::string& key, int frame);
    void Stop(const std::string& key);
    // The names from below the set down to the component's object, joined with "/".
    std::string GetKey(const engine::Ref<engine::Component>& component) const;

    void Awake() override;

private:
    void Build();

    std::vector<Element> m_Elements;
    bool m_Built = false;
    Element m_ActiveElement;
};

} // namespace VumoEngine
