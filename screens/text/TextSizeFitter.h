// TextSizeFitter: gives a set of texts one common best-fit font size: the smallest size best fit
// picks for any of them, within the widest best-fit range of the set. Any number of changes in
// one frame cause one fit, a frame later.
#pragma once

#include "screens/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

#include <vector>

namespace engine {
class Text;
}

namespace VumoStore {

class SCREENS_API TextSizeFitter : public engine::Component {
public:
    const std::vector<engine::Ref<engine::Text>>& Values() const { return m_Values; }
    void Add(const engine::Ref<engine::Text>& text);
    void Add(const std::vector<engine::Ref<engine::Text>>* texts);
    void Remove(const engine::Ref<engine::Text>& text);
    void Clear();
    // Schedules one fit for the next frame (nothing when one is pending).
    void Invalidate();
    void Apply();

    void OnDestroy() override;

private:
    static engine::Routine FitNextFrame(TextSizeFitter* self);
    engine::Action Callback();

    std::vector<engine::Ref<engine::Text>> m_Values;
    engine::Coroutine m_Coroutine;
    engine::Action m_Callback;
    bool m_Applying = false;
    bool m_InFit = false;
};

} // namespace VumoStore
