// Rig: one figure as the animation tool reads it from its ".rig.json" file (content/Rigs): an SVG
// whose top-level groups are the figure's parts, the parts' joints and parents, the layers that
// become separate animations (the body, "_Light", "_Face"), named key poses that move, turn, scale
// and fade parts, and the animations: key poses at times, interpolated into frames.
//
//   { "svg": "Ghost.svg", "origin": [200, 330], "pixelsPerUnit": 100,
//     "meshFolder": "Assets/Games/Wispen/_Resources_/MeshFrames/Ghost",
//     "assetFolder": "Assets/Games/Wispen/_Resources_/MeshAnimations",
//     "layers": { "": ["tail", "body"], "_Face": ["eyes"], "_Light": ["glow"] },
//     "parts": { "body": { "pivot": [200, 250] }, "eyes": { "parent": "body", "pivot": [200, 200] } },
//     "poses": { "rest": {}, "up": { "base": "rest", "body": { "y": -12, "r": 4, "sx": 1.05 } } },
//     "animations": [ { "name": "Ghost_Idle", "duration": 1.2, "frames": 12, "loop": true,
//                       "keys": [[0, "rest"], [0.5, "up"], [1, "rest"]], "ease": "smooth",
//                       "layers": ["", "_Face", "_Light"], "lowMem": 2, "mirror": false,
//                       "audio": { "3": ["Assets/.../Whoosh.wav"] }, "collider": "glow" } ] }
//
// Positions are SVG pixels (y down). A part pose is x, y (offset), r (degrees, clockwise on the
// picture), sx, sy (scale), all about the part's pivot and after its parent's pose, and a (alpha).
// Key times run 0..1 over the animation; a looping animation's last frame leads back to its first.
//
// Figures that share a skeleton name a base file beside them, { "base": "Victim.base.json",
// "prefix": "oldman_", "svg": ..., "parts": { "head": { "pivot": [200, 120] } }, "poses": {...} }:
// the base's layers, parts, poses and animations (named with the prefix in front) come first, and
// the rig's own part fields, poses and animations replace or add to them.
#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pipkin::anim {

struct PartPose {
    float x = 0, y = 0, r = 0, sx = 1, sy = 1, a = 1;
};

struct Pose {
    std::map<std::string, PartPose> parts;
};

struct PartDef {
    std::string name;
    std::string parent; // empty: the figure itself
    glm::vec2 pivot{0};
};

enum class Ease { Linear, Smooth, Step };

struct AnimationDef {
    std::string name;
    float duration = 1;
    int frames = 1;
    bool loop = false;
    std::vector<std::pair<float, std::string>> keys;
    Ease ease = Ease::Smooth;
    std::vector<std::string> layers{""};
    int lowMem = 0;      // 0: no low-memory copy; k: a copy with every k-th frame
    bool mirror = false; // flipped left to right
    std::map<int, std::vector<std::string>> audio;
    std::string collider; // part whose outline each frame records
};

struct Rig {
    std::filesystem::path file;
    std::filesystem::path svg;
    glm::vec2 origin{0};
    float pixelsPerUnit = 100;
    std::string meshFolder;
    std::string assetFolder;
    std::vector<std::pair<std::string, std::vector<std::string>>> layers;
    std::vector<PartDef> parts; // parents before children
    std::map<std::string, Pose> poses;
    std::vector<AnimationDef> animations;

    const PartDef* FindPart(const std::string& name) const;
};

// Reads and checks a rig file; false with `error` naming what is wrong.
bool ReadRig(const std::filesystem::path& file, Rig& rig, std::string& error);

} // namespace pipkin::anim
