// The execution order table: a registration of the front doors, like the type registry, so it is
// not put back between tests (the front doors run once per process).
#include "engine/core/ExecutionOrder.h"

#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::type_index, int>& OrderTable() {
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

} // namespace engine
