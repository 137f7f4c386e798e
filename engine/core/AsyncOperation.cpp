// Pending asynchronous operations, stepped once per frame.
#include "engine/core/AsyncOperation.h"

#include "engine/core/Debug.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::shared_ptr<AsyncOperation>>& Pending() {
    static auto* list = new std::vector<std::shared_ptr<AsyncOperation>>();
    return *list;
}
} // namespace

void AsyncOperation::Complete() {
    if (m_IsDone) return;
    // Set before the event is raised, so a handler that calls Complete again returns at once and
    // the event fires only once.
    m_IsDone = true;
    m_Progress = 1.0f;
    completed.Invoke(this);
}

std::shared_ptr<AsyncOperation> AsyncOperation::Start(StepFn step) {
    auto op = std::make_shared<AsyncOperation>();
    op->m_Step = std::move(step);
    Pending().push_back(op);
    return op;
}

// Never joins the pending list and does not raise the event, so callers must check isDone.
std::shared_ptr<AsyncOperation> AsyncOperation::Done() {
    auto op = std::make_shared<AsyncOperation>();
    op->m_IsDone = true;
    op->m_Progress = 1.0f;
    return op;
}

bool AsyncOperation::AnyPending() { return !Pending().empty(); }

void AsyncOperation::StepAll() {
    auto& pending = Pending();
    if (pending.empty()) return;
    // Operations started while stepping wait for the next frame.
    auto current = std::move(pending);
    pending.clear();
    std::vector<std::shared_ptr<AsyncOperation>> keep;
    for (auto& op : current) {
        if (op->m_IsDone) continue;
        // Stays true when the step throws, so a failing operation is logged once and finished, not
        // retried every frame.
        bool done = true;
        try {
            done = op->m_Step ? op->m_Step(*op) : true;
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
        if (done) {
            // Releases whatever the step captured, which may include the operation itself, before
            // handlers run.
            op->m_Step = nullptr;
            op->Complete();
        } else {
            keep.push_back(op);
        }
    }
    // Survivors go ahead of operations started during this pass: if B of A, B starts C, the next
    // order is A, B, C.
    pending.insert(pending.begin(), keep.begin(), keep.end());
}

void AsyncOperation::ClearAll() { Pending().clear(); }

} // namespace engine
