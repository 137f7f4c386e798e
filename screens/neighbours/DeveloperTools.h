// Stand-in for what the screen layer uses of the developer tools until they exist: the
// developer overlay's persistent object and its console message groups. A group is a child
// object of the overlay named "AutoGroupContext-<name>"; log lines that name that object as
// their context belong to the group. The stand-in keeps the groups and the lines they received
// (the console that shows them comes with the developer tools).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace VumoDebug {

class DevUI : public engine::Component {
public:
    struct ConsoleMessageGroup {
        std::string name;
        int order = 0;
        engine::Ref<engine::GameObject> context;
        std::vector<std::string> lines;
    };

    // The overlay, on a persistent object named "DevUI", made on first use.
    static engine::Ref<DevUI> Instance();

    // The context object of the group `name`, made (with its order) when it is new.
    engine::Ref<engine::GameObject> AddConsoleMessageGroup(const std::string& name, int order);
    const std::vector<ConsoleMessageGroup>& ConsoleMessageGroups() const { return m_Groups; }
    const ConsoleMessageGroup* FindGroup(const std::string& name) const;

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<ConsoleMessageGroup> m_Groups;
    int m_LogHook = 0;
};

} // namespace VumoDebug
