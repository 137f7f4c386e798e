// ResourceQueryYieldInstruction: a waitable query for on-demand resource tags of another
// platform, completed by that platform's callback through its query id. Nothing in this program
// constructs one; it stays for the shared asset-bundle layer's other platforms.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace VumoCore::AssetBundles {

class ResourceQueryYieldInstruction : public engine::CustomYieldInstruction {
public:
    // Decorates an on-demand resource tag on the platform that has them.
    static std::function<std::string(const std::string&)>& DecorateOdrTag();

    ResourceQueryYieldInstruction(const engine::Ref<engine::Component>& runner, std::vector<std::string> tags);
    ~ResourceQueryYieldInstruction() override;

    // The platform's answer for a registered query.
    static void OnResourceQueryComplete(int queryId, bool available);
    void OnResourceQueryComplete(bool available);
    void Complete();
    void Dispose();

    bool keepWaiting() const override { return !m_IsDone; }
    bool IsAvailable() const { return m_IsAvailable; }
    int QueryId() const { return m_QueryId; }
    const std::vector<std::string>& Tags() const { return m_Tags; }

private:
    engine::Ref<engine::Component> m_Runner;
    std::vector<std::string> m_Tags;
    int m_QueryId = 0;
    bool m_IsDone = false;
    bool m_IsAvailable = false;
};

} // namespace VumoCore::AssetBundles
