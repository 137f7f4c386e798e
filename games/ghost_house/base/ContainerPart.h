// ContainerPart: one concern of a container's behaviour (its movement, its scares, its room
// moves...), in a class of its own that the container owns as a member and that reaches the
// container through `v`. The container names its parts friends, so that they read and set its
// figure and state as its own methods did. A part is never copied: a copied container (an
// instantiated template) makes its own.
#pragma once

namespace Wispen {

template <class Owner>
class ContainerPart {
public:
    explicit ContainerPart(Owner& owner) : v(owner) {}
    ContainerPart(const ContainerPart&) = delete;
    ContainerPart& operator=(const ContainerPart&) = delete;

protected:
    ~ContainerPart() = default;
    Owner& v;
};

} // namespace Wispen
