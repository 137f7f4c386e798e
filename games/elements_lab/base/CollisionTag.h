// CollisionTag: the user values the lab's physics shapes carry, so a contact can tell the creature,
// its trigger, the floor, the walls, the roof and the surfaces the creature never sticks to apart.
#pragma once

namespace Zintra {

struct CollisionTag {
    static constexpr int Blob = 101;
    static constexpr int BlobTrigger = 102;
    static constexpr int Ground = 201;
    static constexpr int Wall = 202;
    static constexpr int Roof = 203;
    static constexpr int NonSticky = 1337;
};

} // namespace Zintra
