// The developer overlay's persistent scene object as the layers below the overlay see it. A
// console message group is a child object of it named "AutoGroupContext-<name>"; log lines that
// name that object as their context belong to the group. The overlay (devtools) fills the sink
// and from then on sorts the lines into its console by these objects; until it does (and in a
// build without it) the slot keeps each group's latest lines itself.
#pragma once

#include "screens/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace VumoDebug {

class SCREENS_API ConsoleGroupSlot : public engine::Component {
public:
    static constexpr std::size_t kKeptLines = 200;
    struct ConsoleMessageGroup {
        std::string name;
        int order = 0;
        engine::Ref<engine::GameObject> context;
        std::vector<std::string> lines;
    };
    using Sink =
        std::function<void(const std::string& name, int order, const engine::Ref<engine::GameObject>& context)>;

    // The slot, on a persistent object named "DevUI", made on first use.
    static engine::Ref<ConsoleGroupSlot> Instance();
    // The overlay's registration: called for every group made so far and every later one.
    static void SetSink(Sink sink);

    // The context object of the group `name`, made (with its order) when it is new.
    engine::Ref<engine::GameObject> AddConsoleMessageGroup(const std::string& name, int order);
    const std::vector<ConsoleMessageGroup>& ConsoleMessageGroups() const { return m_Groups; }
    const ConsoleMessageGroup* FindGroup(const std::string& name) const;

    void Awake() override;
    void OnDestroy() override;
    void RemoveLogHook();

private:
    std::vector<ConsoleMessageGroup> m_Groups;
    int m_LogHook = 0;
};

} // namespace VumoDebug
