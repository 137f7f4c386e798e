// A k-d tree over 2D map positions (x and z), for nearest-tree searches. Leaves hold up to
// `capacity` entries; a full leaf splits at the mean of its entries on its axis, and children
// split on the other axis. The tree holds its entries' data as given and never frees or changes
// it. Two guards against what a plain split cannot do: a leaf whose entries cannot be separated
// (they all coincide) grows past its capacity instead of splitting without end, and Remove takes
// out only the entry with both the position and the data asked for.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Math.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Feldra {

// What tests and the bench read: the nodes visited by nearest-neighbour searches since the last
// reset (the game's statics reset puts it back to 0).
struct GAMES_NATURE_API KdTreeTest {
    static int nodesCount;
};

template <class T>
struct KdPosition {
    engine::Vector2 position{0};
    T data{};
};

// Entries are equal when their positions lie within 1e-5 and their data are equal; the hash is
// the integer part of x + y.
template <class T>
struct KdPositionEquality {
    static bool SamePosition(engine::Vector2 a, engine::Vector2 b) {
        const engine::Vector2 d = a - b;
        return d.x * d.x + d.y * d.y < 1e-10f;
    }
    bool operator()(const KdPosition<T>& a, const KdPosition<T>& b) const {
        return SamePosition(a.position, b.position) && a.data == b.data;
    }
    size_t operator()(const KdPosition<T>& e) const {
        return static_cast<size_t>(static_cast<long long>(e.position.x + e.position.y));
    }
};

template <class T>
class KdNode {
public:
    using Validator = std::function<bool(engine::Vector2, const KdPosition<T>&)>;

    KdNode(int axis, int capacity) : axis(axis), capacity(capacity < 1 ? 1 : capacity) {
        points.resize(static_cast<size_t>(this->capacity));
    }
    virtual ~KdNode() = default;

    bool IsLeaf() const { return !left && !right; }
    int Count() const { return count; }

    void Add(engine::Vector2 position, T data) { AddEntry(KdPosition<T>{position, std::move(data)}); }

    // The first entry at point: its data in `data` and, with destroy, it is removed. False (and
    // the empty value) when none is there.
    bool Get(engine::Vector2 point, T& data, bool destroy) { return Find(point, nullptr, data, destroy); }

    // Removes the entry with this position and this data; returns its data, or the empty value
    // when there is none (counts unchanged).
    T Remove(engine::Vector2 position, const T& data) {
        T found{};
        Find(position, &data, found, true);
        return found;
    }

    // The accepted entry nearest to point; a placeholder at (1, 1) with the empty value when the
    // tree is empty or nothing is accepted, so callers test the data.
    KdPosition<T> NearestNeighbor(engine::Vector2 point, const Validator& validator = nullptr) const {
        KdPosition<T> result{engine::Vector2(1, 1), T{}};
        float best = std::numeric_limits<float>::infinity();
        Search(point, validator, result, best);
        return result;
    }

    int axis = 0;
    int capacity = 0;
    int nodeCount = 0;
    int count = 0;
    float splitValue = 0;
    std::vector<std::optional<KdPosition<T>>> points;
    std::unique_ptr<KdNode<T>> left;
    std::unique_ptr<KdNode<T>> right;

private:
    static float Coord(engine::Vector2 p, int a) { return a == 0 ? p.x : p.y; }

    KdNode<T>& ChildFor(engine::Vector2 p) { return Coord(p, axis) < splitValue ? *left : *right; }

    void AddEntry(KdPosition<T> entry) {
        if (!IsLeaf()) {
            ChildFor(entry.position).AddEntry(std::move(entry));
            count = left->count + right->count;
            return;
        }
        ++nodeCount;
        ++count;
        // Entries that no split can tell apart stay together in a leaf past its capacity.
        if (nodeCount > capacity && SplitSeparates(entry)) {
            Split(std::move(entry));
            return;
        }
        Store(std::move(entry));
    }

    // Into the first empty slot, or a new one past the capacity.
    void Store(KdPosition<T> entry) {
        for (auto& slot : points) {
            if (!slot) {
                slot = std::move(entry);
                return;
            }
        }
        points.emplace_back(std::move(entry));
    }

    // The mean of the stored entries and `extra` on axis a.
    float MeanOn(int a, const KdPosition<T>& extra) const {
        float sum = Coord(extra.position, a);
        int n = 1;
        for (const auto& slot : points) {
            if (!slot) continue;
            sum += Coord(slot->position, a);
            ++n;
        }
        return sum / static_cast<float>(n);
    }

    // Whether splitting on this axis, or on the other axis in the child that would get them all,
    // sends the entries to both sides.
    bool SplitSeparates(const KdPosition<T>& extra) const {
        for (int a : {axis, 1 - axis}) {
            const float split = MeanOn(a, extra);
            const bool extraBelow = Coord(extra.position, a) < split;
            for (const auto& slot : points) {
                if (slot && (Coord(slot->position, a) < split) != extraBelow) return true;
            }
        }
        return false;
    }

    void Split(KdPosition<T> entry) {
        left = std::make_unique<KdNode<T>>(1 - axis, capacity);
        right = std::make_unique<KdNode<T>>(1 - axis, capacity);
        splitValue = MeanOn(axis, entry);
        for (auto& slot : points) {
            if (!slot) continue;
            ChildFor(slot->position).AddEntry(std::move(*slot));
            slot.reset();
        }
        ChildFor(entry.position).AddEntry(std::move(entry));
        points.resize(static_cast<size_t>(capacity));
        nodeCount = 0;
        count = left->count + right->count;
    }

    bool Find(engine::Vector2 p, const T* match, T& out, bool destroy) {
        if (IsLeaf()) {
            for (size_t i = 0; i < points.size(); ++i) {
                auto& slot = points[i];
                if (!slot || !KdPositionEquality<T>::SamePosition(slot->position, p)) continue;
                if (match && !(slot->data == *match)) continue;
                out = slot->data;
                if (destroy) {
                    if (points.size() > static_cast<size_t>(capacity)) {
                        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                    } else {
                        slot.reset();
                    }
                    --nodeCount;
                    --count;
                }
                return true;
            }
            out = T{};
            return false;
        }
        KdNode<T>& child = Coord(p, axis) - splitValue < 0 ? *left : *right;
        const bool found = child.Find(p, match, out, destroy);
        if (found && destroy && left->count + right->count <= capacity) Join();
        count = IsLeaf() ? nodeCount : left->count + right->count;
        return found;
    }

    void Join() {
        std::vector<std::optional<KdPosition<T>>> joined;
        left->MoveEntriesInto(joined);
        right->MoveEntriesInto(joined);
        nodeCount = static_cast<int>(joined.size());
        joined.resize(static_cast<size_t>(capacity));
        points = std::move(joined);
        left.reset();
        right.reset();
    }

    void MoveEntriesInto(std::vector<std::optional<KdPosition<T>>>& out) {
        if (!IsLeaf()) {
            left->MoveEntriesInto(out);
            right->MoveEntriesInto(out);
            return;
        }
        for (auto& slot : points) {
            if (slot) out.emplace_back(std::move(slot));
        }
    }

    void Search(engine::Vector2 q, const Validator& validator, KdPosition<T>& result, float& best) const {
        ++KdTreeTest::nodesCount;
        if (IsLeaf()) {
            for (const auto& slot : points) {
                if (!slot) continue;
                const float d = glm::length(slot->position - q);
                if (d < best && (!validator || validator(q, *slot))) {
                    result = *slot;
                    best = d;
                }
            }
            return;
        }
        const float t = Coord(q, axis) - splitValue;
        const KdNode<T>& nearChild = t < 0 ? *left : *right;
        const KdNode<T>& farChild = t < 0 ? *right : *left;
        nearChild.Search(q, validator, result, best);
        if (best < std::fabs(t)) return;
        farChild.Search(q, validator, result, best);
    }
};

// The tree is its own root node, splitting first on x.
template <class T>
class KdTree : public KdNode<T> {
public:
    static constexpr int NODE_CAPACITY = 2;
    explicit KdTree(int nodeCapacity = NODE_CAPACITY) : KdNode<T>(0, nodeCapacity) {}
};

} // namespace Feldra
