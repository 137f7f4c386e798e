// The execution order tables (the passes' and waking's): registrations of the front doors, like
// the type registry, so they are not put back between tests (the front doors run once per process).
#include "engine/core/ExecutionOrder.h"

#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::type_index, int>& OrderTable() {
    static auto* table = new std::unordered_map<std::type_index, int>();
    return *table;
}
std::unordered_map<std::type_index, int>& AwakeTable() {
    static auto* table = new std::unordered_map<std::type_index, int>();
    return *table;
}
} // namespace

void ExecutionOrder::Set(std::type_index type, int order) {
    if (order == 0) OrderTable().erase(type);
    else OrderTable()[type] = order;
}

int ExecutionOrder::Of(std::type_index type) {
    const auto& table = OrderTable();
    if (table.empty()) return 0;
    auto it = table.find(type);
    return it == table.end() ? 0 : it->second;
}

void ExecutionOrder::SetAwake(std::type_index type, int order) {
    if (order == 0) AwakeTable().erase(type);
    else AwakeTable()[type] = order;
}

int ExecutionOrder::AwakeOf(std::type_index type) {
    const auto& table = AwakeTable();
    if (table.empty()) return 0;
    auto it = table.find(type);
    return it == table.end() ? 0 : it->second;
}

bool ExecutionOrder::AnyAwakeOrder() { return !AwakeTable().empty(); }

} // namespace engine
