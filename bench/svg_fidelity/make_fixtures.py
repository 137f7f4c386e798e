#!/usr/bin/env python3
"""Writes the SVG fixtures of bench_svg_fidelity into a folder.

Usage: make_fixtures.py <output folder>

The fixtures are small pictures of the kind drawing tools and hand authors write: shapes, paths,
fills, strokes with caps, joins and dashes, opacity, gradients with stops and spreads, transforms,
use, styles, nested svg and clip paths. Every variant comes from a fixed seed, so each run writes
the same files; files no longer made are removed.
"""

import math
import os
import random
import sys

W, H = 160, 160
PALETTE = ["#f5a03c", "#7cc55a", "#3f9a5b", "#9adbc9", "#f2695c", "#3b2a45", "#ffd45a", "#8e7cc3",
           "#56b2a2", "#e5842c", "#f7a3b5", "#b5794a", "#4a90d9", "#ffffff", "#2d6a4f"]

fixtures = {}


def svg(body, width=W, height=H, extra=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}"{extra}>\n{body}\n</svg>\n')


def add(name, body, **kw):
    assert name not in fixtures, name
    fixtures[name] = svg(body, **kw)


def colours(rng, n):
    return rng.sample(PALETTE, n)


def backdrop(c="#fdf5e6"):
    return f'<rect width="{W}" height="{H}" fill="{c}"/>'


# ---------------------------------------------------------------- shapes

def shapes(rng):
    for i in range(4):
        a, b = colours(rng, 2)
        rx = [0, 8, 20, 40][i]
        add(f"shape_rect_{i}", f'<rect x="20" y="30" width="120" height="{70 + 10 * i}" rx="{rx}" fill="{a}"/>'
            f'<rect x="50" y="50" width="40" height="40" ry="{rx // 2}" fill="{b}"/>')
    for i in range(3):
        a, b, c = colours(rng, 3)
        add(f"shape_circle_{i}", f'<circle cx="80" cy="80" r="{60 - 10 * i}" fill="{a}"/>'
            f'<circle cx="{60 + 10 * i}" cy="60" r="18" fill="{b}"/><circle cx="110" cy="110" r="9" fill="{c}"/>')
    for i in range(3):
        a, b = colours(rng, 2)
        add(f"shape_ellipse_{i}", f'<ellipse cx="80" cy="80" rx="{70 - 12 * i}" ry="{30 + 12 * i}" fill="{a}"/>'
            f'<ellipse cx="80" cy="90" rx="20" ry="8" fill="{b}"/>')
    for i in range(2):
        a, b = colours(rng, 2)
        pts = " ".join(f"{80 + 60 * math.cos(k * 2 * math.pi / (5 + i)):.1f},"
                       f"{80 + 60 * math.sin(k * 2 * math.pi / (5 + i)):.1f}" for k in range(5 + i))
        add(f"shape_polygon_{i}", f'<polygon points="{pts}" fill="{a}" stroke="{b}" stroke-width="4"/>')
    for i in range(2):
        a = colours(rng, 1)[0]
        pts = " ".join(f"{10 + 14 * k},{80 + (30 if k % 2 else -30) * (1 - i * 0.5)}" for k in range(11))
        add(f"shape_polyline_{i}", f'<polyline points="{pts}" fill="none" stroke="{a}" stroke-width="{5 + 3 * i}"'
            f' stroke-linejoin="round"/>')
    a, b = colours(rng, 2)
    add("shape_lines", "".join(f'<line x1="20" y1="{20 + 25 * k}" x2="140" y2="{30 + 20 * k}" stroke="{a if k % 2 else b}"'
                               f' stroke-width="{2 + 2 * k}"/>' for k in range(5)))


# ---------------------------------------------------------------- paths

def paths(rng):
    datas = [
        "M 20 140 L 80 20 L 140 140 Z",
        "M 20 80 C 20 20 140 20 140 80 S 20 140 20 80 Z",
        "M 20 120 Q 80 0 140 120 T 20 120 Z",
        "M 30 30 h 100 v 100 h -100 z M 60 60 h 40 v 40 h -40 z",
        "m 80 20 l 50 100 l -100 0 z",
        "M 20 80 A 60 40 0 0 1 140 80 A 60 40 0 0 1 20 80 Z",
        "M 30 130 A 50 50 0 1 1 130 130 Z",
        "M 40 40 A 30 60 30 0 0 120 120 L 40 120 Z",
        "M20,20L140,20 140,140 20,140z",
        "M 80 10 C 120 10 150 40 150 80 C 150 120 120 150 80 150 C 40 150 10 120 10 80 C 10 40 40 10 80 10 Z",
        "M 30 80 q 25 -60 50 0 t 50 0 t -50 40 t -50 -40 z",
        "M 20 30 c 40 -20 80 40 120 20 l 0 100 c -40 20 -80 -40 -120 -20 z",
        "M 80 20 L 95 60 L 140 60 L 105 85 L 120 130 L 80 100 L 40 130 L 55 85 L 20 60 L 65 60 Z",
        "M 20 80 a 60 60 0 0 0 120 0 a 60 60 0 0 0 -120 0 M 50 80 a 30 30 0 0 1 60 0 a 30 30 0 0 1 -60 0",
        "M10 150 V 40 H 60 V 110 H 100 V 10 H 150 V 150 Z",
        "M 40 20 L 120 20 A 20 20 0 0 1 140 40 L 140 120 A 20 20 0 0 1 120 140 L 40 140 A 20 20 0 0 1 20 120"
        " L 20 40 A 20 20 0 0 1 40 20 Z",
    ]
    for i, d in enumerate(datas):
        a = colours(rng, 1)[0]
        add(f"path_{i:02d}", f'<path d="{d}" fill="{a}"/>')
    for i in range(3):
        a, b = colours(rng, 2)
        add(f"path_stroked_{i}", f'<path d="{datas[i * 4 + 1]}" fill="{a}" stroke="{b}" stroke-width="{3 + 3 * i}"/>')


# ---------------------------------------------------------------- fills

def fills(rng):
    notations = ["#7cc55a", "#7c5", "rgb(124, 197, 90)", "rgb(48%, 77%, 35%)", "hsl(101, 47%, 56%)",
                 "darkorange", "rgba(200, 60, 90, 0.6)", "#3b2a4580"]
    for i, n in enumerate(notations):
        add(f"fill_notation_{i}", backdrop() + f'<circle cx="80" cy="80" r="60" fill="{n}"/>'
            f'<rect x="60" y="20" width="40" height="120" fill="{n}" fill-opacity="0.5"/>')
    star = "M 80 10 L 121 136 L 14 58 L 146 58 L 39 136 Z"
    for i, rule in enumerate(["nonzero", "evenodd"]):
        add(f"fill_rule_{rule}", f'<path d="{star}" fill="#f5a03c" fill-rule="{rule}"/>')
    add("fill_rule_rings", '<path d="M 80 10 A 70 70 0 1 0 80.01 10 Z M 80 40 A 40 40 0 1 1 79.99 40 Z" '
        'fill="#4a90d9" fill-rule="evenodd"/>')
    add("fill_none_stroke", '<circle cx="80" cy="80" r="50" fill="none" stroke="#3f9a5b" stroke-width="10"/>')
    add("fill_inherit", '<g fill="#f2695c"><rect x="20" y="20" width="50" height="50"/>'
        '<circle cx="110" cy="110" r="30" fill="inherit"/></g>')


# ---------------------------------------------------------------- strokes

def strokes(rng):
    caps = ["butt", "round", "square"]
    joins = ["miter", "round", "bevel"]
    for i, cap in enumerate(caps):
        add(f"stroke_cap_{cap}", backdrop() + "".join(
            f'<line x1="30" y1="{30 + 30 * k}" x2="130" y2="{30 + 30 * k}" stroke="#3b2a45" stroke-width="{6 + 4 * k}"'
            f' stroke-linecap="{cap}"/>' for k in range(4)))
    for i, join in enumerate(joins):
        add(f"stroke_join_{join}", f'<polyline points="20,130 50,30 80,130 110,30 140,130" fill="none" '
            f'stroke="#e5842c" stroke-width="14" stroke-linejoin="{join}"/>')
    for i, limit in enumerate([1, 2, 10]):
        add(f"stroke_miterlimit_{i}", f'<path d="M 20 120 L 80 40 L 140 120" fill="none" stroke="#8e7cc3" '
            f'stroke-width="12" stroke-miterlimit="{limit}"/>')
    for i in range(3):
        a, b = colours(rng, 2)
        add(f"stroke_curve_{i}", f'<path d="M 20 120 C 40 {20 + 20 * i} 120 {20 + 20 * i} 140 120" fill="{a}" '
            f'stroke="{b}" stroke-width="{4 + 4 * i}" stroke-linecap="round" stroke-linejoin="round"/>')
    add("stroke_opacity", '<rect x="30" y="30" width="100" height="100" fill="#ffd45a" stroke="#3b2a45" '
        'stroke-width="16" stroke-opacity="0.5"/>')
    add("stroke_closed_square", '<rect x="30" y="30" width="100" height="100" fill="none" stroke="#2d6a4f" '
        'stroke-width="10" stroke-linejoin="miter"/>')
    add("stroke_width_units", '<circle cx="80" cy="80" r="50" fill="none" stroke="#4a90d9" stroke-width="3mm"/>')


# ---------------------------------------------------------------- dashes

def dashes(rng):
    patterns = ["10 5", "20 10 5 10", "15", "4 8", "30 6"]
    for i, p in enumerate(patterns):
        add(f"dash_line_{i}", f'<line x1="10" y1="80" x2="150" y2="80" stroke="#3b2a45" stroke-width="8" '
            f'stroke-dasharray="{p}"/>')
    for i, off in enumerate([0, 7, 15]):
        add(f"dash_circle_{i}", f'<circle cx="80" cy="80" r="55" fill="none" stroke="#f2695c" stroke-width="8" '
            f'stroke-dasharray="25 12" stroke-dashoffset="{off}"/>')
    add("dash_ellipse", '<ellipse cx="80" cy="80" rx="65" ry="35" fill="#fdf5e6" stroke="#3f9a5b" '
        'stroke-width="6" stroke-dasharray="20 8"/>')
    add("dash_rect", '<rect x="25" y="25" width="110" height="110" fill="none" stroke="#8e7cc3" stroke-width="8" '
        'stroke-dasharray="30 10"/>')
    add("dash_rect_round", '<rect x="25" y="25" width="110" height="110" rx="20" fill="none" stroke="#e5842c" '
        'stroke-width="6" stroke-dasharray="18 9" stroke-linecap="round"/>')
    add("dash_path", '<path d="M 20 130 C 40 20 120 20 140 130" fill="none" stroke="#4a90d9" stroke-width="6" '
        'stroke-dasharray="12 6" stroke-linecap="square"/>')
    add("dash_polygon", '<polygon points="80,15 145,140 15,140" fill="none" stroke="#2d6a4f" stroke-width="6" '
        'stroke-dasharray="22 8" stroke-linejoin="round"/>')


# ---------------------------------------------------------------- opacity

def opacity(rng):
    for i, o in enumerate([0.3, 0.5, 0.8]):
        a, b, c = colours(rng, 3)
        add(f"opacity_group_{i}", backdrop() + f'<g opacity="{o}"><circle cx="60" cy="70" r="45" fill="{a}"/>'
            f'<circle cx="100" cy="70" r="45" fill="{b}"/><rect x="40" y="90" width="80" height="50" fill="{c}"/></g>')
    for i, o in enumerate([0.4, 0.7]):
        add(f"opacity_element_{i}", backdrop() + f'<circle cx="80" cy="80" r="50" fill="#f5a03c" stroke="#3b2a45" '
            f'stroke-width="20" opacity="{o}"/>')
    add("opacity_nested", backdrop() + '<g opacity="0.6"><rect x="20" y="20" width="90" height="90" fill="#4a90d9"/>'
        '<g opacity="0.5"><rect x="50" y="50" width="90" height="90" fill="#f2695c"/>'
        '<circle cx="95" cy="95" r="30" fill="#ffd45a"/></g></g>')
    add("opacity_fill_stroke", backdrop() + '<rect x="30" y="30" width="100" height="100" fill="#7cc55a" '
        'fill-opacity="0.5" stroke="#3b2a45" stroke-opacity="0.5" stroke-width="16"/>')
    add("opacity_translucent_children", backdrop() + '<g opacity="0.7"><circle cx="60" cy="80" r="45" '
        'fill="#8e7cc3" fill-opacity="0.6"/><circle cx="100" cy="80" r="45" fill="#56b2a2"/></g>')
    add("opacity_shadow", backdrop() + '<ellipse cx="80" cy="130" rx="50" ry="10" fill="#3b2a45" opacity=".2"/>'
        '<circle cx="80" cy="80" r="45" fill="#f5a03c"/>')
    add("opacity_style", backdrop() + '<g style="opacity:0.5"><path d="M 20 20 L 140 140 M 140 20 L 20 140" '
        'stroke="#3b2a45" stroke-width="20" stroke-linecap="round"/></g>')


# ---------------------------------------------------------------- gradients

def gradients(rng):
    n = 0

    def grad(kind, attrs, stops, shape='<rect x="10" y="10" width="140" height="140" fill="url(#g)"/>', extra=""):
        nonlocal n
        stop_xml = "".join(f'<stop offset="{o}" stop-color="{c}"{a}/>' for o, c, a in stops)
        add(f"gradient_{n:02d}", f'<defs><{kind} id="g" {attrs}>{stop_xml}</{kind}>{extra}</defs>{shape}')
        n += 1

    two = [("0", "#ffd45a", ""), ("1", "#e5842c", "")]
    inner = [("0.2", "#4a90d9", ""), ("0.8", "#f2695c", "")]
    three = [("0", "#7cc55a", ""), ("0.5", "#fdf5e6", ""), ("1", "#3f9a5b", "")]
    five = [("0", "#f2695c", ""), ("0.25", "#ffd45a", ""), ("0.5", "#7cc55a", ""), ("0.75", "#4a90d9", ""),
            ("1", "#8e7cc3", "")]
    for attrs in ['x1="0" y1="0" x2="1" y2="0"', 'x1="0" y1="0" x2="0" y2="1"', 'x1="0" y1="0" x2="1" y2="1"']:
        grad("linearGradient", attrs, two)
    for attrs in ['', 'x1="0.1" x2="0.9"', 'x1="0" y1="1" x2="1" y2="0"']:
        grad("linearGradient", attrs, inner)
    grad("linearGradient", 'x1="0" x2="1"', three)
    grad("linearGradient", 'x1="0" x2="1"', five)
    for spread in ["pad", "reflect", "repeat"]:
        grad("linearGradient", f'x1="0.3" x2="0.5" spreadMethod="{spread}"', three)
        grad("linearGradient", f'x1="0.4" y1="0.4" x2="0.6" y2="0.6" spreadMethod="{spread}"', two)
    grad("linearGradient", 'gradientUnits="userSpaceOnUse" x1="20" y1="0" x2="140" y2="0"', inner)
    grad("linearGradient", 'gradientTransform="rotate(45 0.5 0.5)"', three)
    grad("linearGradient", 'x1="0" x2="1"', [("0", "#4a90d9", ' stop-opacity="0"'), ("1", "#4a90d9", "")])
    for attrs in ['', 'r="0.3"', 'cx="0.4" cy="0.4" fx="0.3" fy="0.3"']:
        grad("radialGradient", attrs, two, '<circle cx="80" cy="80" r="70" fill="url(#g)"/>')
    grad("radialGradient", '', inner, '<circle cx="80" cy="80" r="70" fill="url(#g)"/>')
    grad("radialGradient", 'r="0.25" spreadMethod="reflect"', two, '<rect x="10" y="10" width="140" height="140" '
         'fill="url(#g)"/>')
    grad("radialGradient", 'r="0.2" spreadMethod="repeat"', three, '<rect x="10" y="10" width="140" height="140" '
         'fill="url(#g)"/>')
    grad("radialGradient", 'gradientUnits="userSpaceOnUse" cx="80" cy="80" r="60"', five,
         '<ellipse cx="80" cy="80" rx="70" ry="50" fill="url(#g)"/>')
    grad("linearGradient", '', two, '<path d="M 20 120 C 40 20 120 20 140 120" fill="none" stroke="url(#g)" '
         'stroke-width="16"/>')
    grad("linearGradient", 'x1="0" x2="1"', inner, '<circle cx="80" cy="80" r="55" fill="none" stroke="url(#g)" '
         'stroke-width="20"/>')
    grad("linearGradient", 'x1="0" x2="0" y2="1"', three, '<rect x="25" y="25" width="110" height="110" rx="10" '
         'fill="#fdf5e6" stroke="url(#g)" stroke-width="14" stroke-linejoin="round"/>')
    grad("linearGradient", 'x1="0" x2="1"', two, '<g><rect x="10" y="10" width="140" height="60" fill="url(#h)"/>'
         '<rect x="10" y="90" width="140" height="60" fill="url(#g)"/></g>',
         '<linearGradient id="h" xlink:href="#g" x1="0" x2="0" y2="1"/>')
    grad("linearGradient", 'x1="0" x2="1" color="#8e7cc3"', [("0", "currentColor", ""), ("1", "#ffd45a", "")])
    grad("linearGradient", 'x1="0" x2="1"', [("0", "#f2695c", ' style="stop-opacity:0.5"'),
                                             ("60%", "#7cc55a", ""), ("100%", "#4a90d9", "")])


# ---------------------------------------------------------------- transforms

def transforms(rng):
    ts = ["translate(30 20)", "rotate(30 80 80)", "scale(1.5) translate(-25 -25)", "skewX(20) translate(-20 0)",
          "skewY(-15) translate(0 20)", "matrix(0.8 0.3 -0.3 0.8 40 -10)", "translate(80 80) rotate(-45) scale(0.8 1.2) "
          "translate(-80 -80)", "rotate(90, 80, 80)"]
    for i, t in enumerate(ts):
        a, b = colours(rng, 2)
        add(f"transform_{i}", f'<g transform="{t}"><rect x="30" y="40" width="100" height="60" rx="8" fill="{a}"/>'
            f'<circle cx="80" cy="70" r="20" fill="{b}"/></g>')
    add("transform_nested", '<g transform="translate(80 80)"><g transform="rotate(20)"><g transform="scale(0.7)">'
        '<rect x="-80" y="-50" width="160" height="100" fill="#56b2a2"/><circle r="35" fill="#ffd45a"/></g></g></g>')
    add("transform_stroke_scaled", '<g transform="scale(2 1)"><circle cx="40" cy="80" r="30" fill="none" '
        'stroke="#3b2a45" stroke-width="6"/></g>')


# ---------------------------------------------------------------- use, defs, symbol

def uses(rng):
    add("use_basic", '<defs><circle id="dot" r="14" fill="#f2695c"/></defs>' + "".join(
        f'<use href="#dot" x="{30 + 50 * (k % 3)}" y="{30 + 50 * (k // 3)}"/>' for k in range(9)))
    add("use_xlink", '<defs><path id="leaf" d="M 0 0 C 10 -20 30 -20 40 0 C 30 20 10 20 0 0 Z" fill="#7cc55a"/></defs>'
        '<use xlink:href="#leaf" transform="translate(20 40)"/><use xlink:href="#leaf" transform="translate(90 40) '
        'scale(1.5)"/><use xlink:href="#leaf" transform="rotate(60 80 120) translate(60 120)"/>')
    add("use_inherit_fill", '<defs><rect id="r" width="50" height="50"/></defs><use href="#r" x="20" y="20" '
        'fill="#4a90d9"/><use href="#r" x="90" y="90" fill="#f5a03c"/>')
    add("use_symbol", '<defs><symbol id="s" viewBox="0 0 10 10"><circle cx="5" cy="5" r="4" fill="#8e7cc3"/>'
        '</symbol></defs><use href="#s" x="10" y="10" width="60" height="60"/><use href="#s" x="80" y="80" '
        'width="70" height="40"/>')
    add("use_group", '<defs><g id="pair"><circle cx="0" cy="0" r="15" fill="#e5842c"/><circle cx="30" cy="0" r="15" '
        'fill="#3f9a5b"/></g></defs><use href="#pair" x="30" y="40"/><use href="#pair" x="70" y="110"/>')
    add("use_chain", '<defs><circle id="c" r="20" fill="#ffd45a"/><use id="u" href="#c" x="10"/></defs>'
        '<use href="#u" x="40" y="50"/><use href="#u" x="90" y="110"/>')
    add("use_stroke", '<defs><polyline id="zig" points="0,0 20,20 40,0 60,20" fill="none"/></defs>'
        '<use href="#zig" x="20" y="40" stroke="#3b2a45" stroke-width="6"/><use href="#zig" x="60" y="100" '
        'stroke="#f2695c" stroke-width="10" stroke-linecap="round"/>')
    add("use_opacity", backdrop() + '<defs><g id="two"><rect width="60" height="60" fill="#4a90d9"/>'
        '<rect x="30" y="30" width="60" height="60" fill="#f2695c"/></g></defs><use href="#two" x="20" y="20" '
        'opacity="0.5"/>')


# ---------------------------------------------------------------- styles

def styles(rng):
    add("style_attribute", '<rect x="20" y="20" width="120" height="120" style="fill: #7cc55a; stroke: #3b2a45; '
        'stroke-width: 8px"/>')
    add("style_sheet_class", '<style>.a { fill: #f5a03c } .b { fill: #4a90d9; stroke: #fff; stroke-width: 6 }</style>'
        '<circle class="a" cx="60" cy="60" r="40"/><circle class="b" cx="100" cy="100" r="40"/>')
    add("style_sheet_id", '<style>#x { fill: #8e7cc3 } rect { fill: #ffd45a }</style><rect x="20" y="20" '
        'width="60" height="60"/><rect id="x" x="80" y="80" width="60" height="60"/>')
    add("style_specificity", '<style>rect { fill: red } .k { fill: #3f9a5b }</style><rect class="k" x="20" y="20" '
        'width="120" height="120" fill="blue"/>')
    add("style_important", '<style>.k { fill: #f2695c !important }</style><rect class="k" x="20" y="20" '
        'width="120" height="120" style="fill: blue"/>')
    add("style_transform_sheet", '<style>.t { transform: rotate(30deg); }</style><rect class="t" x="60" y="0" '
        'width="80" height="50" fill="#56b2a2"/>')
    add("style_transform_inline", '<rect x="0" y="0" width="60" height="60" fill="#e5842c" '
        'style="transform: translate(50px, 50px) scale(1.2)"/>')
    add("style_comments", '<style>/* shapes */ circle { fill: #4a90d9 } /* light */ .l { fill-opacity: .5 }</style>'
        '<circle cx="80" cy="80" r="60"/><circle class="l" cx="80" cy="80" r="30" fill="#fff"/>')
    add("style_current_color", '<g color="#f2695c"><circle cx="60" cy="80" r="40" fill="currentColor"/>'
        '<rect x="90" y="40" width="50" height="80" fill="none" stroke="currentColor" stroke-width="8"/></g>')
    add("style_display_visibility", '<rect x="20" y="20" width="50" height="50" fill="#3f9a5b"/><rect x="90" y="20" '
        'width="50" height="50" fill="red" display="none"/><rect x="20" y="90" width="50" height="50" fill="red" '
        'visibility="hidden"/><g visibility="hidden"><rect x="90" y="90" width="50" height="50" fill="#4a90d9" '
        'visibility="visible"/></g>')


# ---------------------------------------------------------------- nested svg

def nested(rng):
    add("nested_offset", '<svg x="40" y="40" width="80" height="80"><rect width="80" height="80" fill="#7cc55a"/>'
        '<circle cx="40" cy="40" r="30" fill="#ffd45a"/></svg>')
    add("nested_viewbox", '<svg x="20" y="20" width="120" height="120" viewBox="0 0 10 10"><circle cx="5" cy="5" '
        'r="4" fill="#f2695c"/></svg>')
    for i, par in enumerate(["xMidYMid meet", "xMinYMin meet", "xMaxYMax meet", "xMidYMid slice", "none"]):
        add(f"nested_par_{i}", f'<rect x="10" y="40" width="140" height="80" fill="#fdf5e6"/><svg x="10" y="40" '
            f'width="140" height="80" viewBox="0 0 50 50" preserveAspectRatio="{par}"><rect width="50" height="50" '
            f'fill="#4a90d9"/><circle cx="25" cy="25" r="25" fill="#ffd45a"/></svg>')
    add("nested_clip", '<svg x="30" y="30" width="100" height="100"><circle cx="50" cy="50" r="70" '
        'fill="#8e7cc3"/></svg>')
    add("nested_percent", '<svg x="20" y="20" width="50%" height="50%"><rect width="100%" height="50%" '
        'fill="#3f9a5b"/></svg>')
    add("nested_deep", '<svg x="10" y="10" width="140" height="140" viewBox="0 0 100 100"><svg x="50" y="50" '
        'width="50" height="50" viewBox="0 0 4 4"><rect width="4" height="4" fill="#e5842c"/><circle cx="0" cy="0" '
        'r="3" fill="#3b2a45"/></svg><rect width="40" height="40" fill="#56b2a2"/></svg>')


# ---------------------------------------------------------------- clip paths

def clips(rng):
    add("clip_user", '<defs><clipPath id="c"><circle cx="80" cy="80" r="50"/></clipPath></defs>'
        '<g clip-path="url(#c)"><rect width="160" height="80" fill="#f5a03c"/><rect y="80" width="160" height="80" '
        'fill="#3f9a5b"/></g>')
    add("clip_shape", '<defs><clipPath id="c"><rect x="20" y="20" width="120" height="60"/></clipPath></defs>'
        '<circle cx="80" cy="80" r="60" fill="#4a90d9" clip-path="url(#c)"/>')
    add("clip_bbox", '<defs><clipPath id="c" clipPathUnits="objectBoundingBox"><circle cx="0.5" cy="0.5" r="0.5"/>'
        '</clipPath></defs><rect x="20" y="40" width="120" height="80" fill="#f2695c" clip-path="url(#c)"/>')
    add("clip_bbox_group", '<defs><clipPath id="c" clipPathUnits="objectBoundingBox"><rect width="0.5" height="1"/>'
        '</clipPath></defs><g clip-path="url(#c)"><circle cx="60" cy="80" r="40" fill="#7cc55a"/>'
        '<circle cx="110" cy="80" r="40" fill="#8e7cc3"/></g>')
    add("clip_evenodd", '<defs><clipPath id="c"><path d="M 80 10 L 121 136 L 14 58 L 146 58 L 39 136 Z" '
        'clip-rule="evenodd"/></clipPath></defs><rect width="160" height="160" fill="#e5842c" clip-path="url(#c)"/>')
    add("clip_transform", '<defs><clipPath id="c" transform="rotate(45 80 80)"><rect x="40" y="40" width="80" '
        'height="80"/></clipPath></defs><rect width="160" height="160" fill="#56b2a2" clip-path="url(#c)"/>')
    add("clip_hidden_child", '<defs><clipPath id="c"><rect x="10" y="10" width="70" height="140"/><rect x="80" '
        'y="10" width="70" height="140" visibility="hidden"/></clipPath></defs><circle cx="80" cy="80" r="65" '
        'fill="#3b2a45" clip-path="url(#c)"/>')
    add("clip_multiple", '<defs><clipPath id="c"><circle cx="50" cy="80" r="40"/><circle cx="110" cy="80" r="40"/>'
        '</clipPath></defs><rect x="10" y="30" width="140" height="100" fill="#ffd45a" clip-path="url(#c)"/>')
    add("clip_nested", '<defs><clipPath id="a"><rect x="0" y="0" width="100" height="160"/></clipPath><clipPath '
        'id="b"><circle cx="80" cy="80" r="60"/></clipPath></defs><g clip-path="url(#a)"><g clip-path="url(#b)">'
        '<rect width="160" height="160" fill="#f2695c"/></g></g>')
    add("clip_use", '<defs><circle id="o" cx="80" cy="80" r="55"/><clipPath id="c"><use href="#o"/></clipPath>'
        '</defs><rect width="160" height="160" fill="#4a90d9" clip-path="url(#c)"/>')
    add("clip_stroke_ignored", '<defs><clipPath id="c"><rect x="40" y="40" width="80" height="80" stroke="black" '
        'stroke-width="30"/></clipPath></defs><rect width="160" height="160" fill="#7cc55a" clip-path="url(#c)"/>')
    add("clip_art", '<defs><clipPath id="body"><circle cx="80" cy="86" r="56"/></clipPath></defs>'
        '<circle cx="80" cy="86" r="56" fill="#f5a03c"/><g clip-path="url(#body)"><circle cx="96" cy="104" r="56" '
        'fill="#e5842c"/><circle cx="74" cy="78" r="52" fill="#f5a03c"/></g>'
        '<ellipse cx="56" cy="56" rx="10" ry="6" fill="#fff4dc" transform="rotate(-30 56 56)"/>')


# ---------------------------------------------------------------- small rules

def rules(rng):
    add("dot_round", '<path d="M 40 80 Z M 80 80 L 80 80 M 120 80 h 0" stroke="#3b2a45" stroke-width="20" '
        'stroke-linecap="round"/>')
    add("dot_freckles", '<circle cx="80" cy="80" r="60" fill="#f5a03c"/><path d="M 50 90 Z M 58 96 l 0 0 '
        'M 66 90 h 0 M 94 90 Z M 102 96 Z M 110 90 Z" stroke="#b5794a" stroke-width="5" stroke-linecap="round"/>')
    add("dot_eyes", '<circle cx="80" cy="80" r="60" fill="#ffd45a"/><path d="M 60 70 Z M 100 70 Z" '
        'stroke="#3b2a45" stroke-width="14" stroke-linecap="round"/><path d="M 60 100 Q 80 115 100 100" '
        'fill="none" stroke="#3b2a45" stroke-width="5" stroke-linecap="round"/>')
    add("units_em", '<g font-size="20"><rect x="1em" y="1em" width="5em" height="2em" fill="#4a90d9"/>'
        '<circle cx="4em" cy="5.5em" r="1.5em" fill="#f5a03c"/></g>')
    add("units_ex", '<g style="font-size: 24px"><rect x="2ex" y="2ex" width="8ex" height="8ex" fill="#7cc55a"/></g>')
    add("units_mixed", '<rect x="0.5in" y="1cm" width="20mm" height="36pt" fill="#8e7cc3"/><rect x="12pc" y="10mm" '
        'width="2.5pc" height="100px" fill="#ffd45a"/>')
    add("units_percent", '<rect x="10%" y="10%" width="50%" height="30%" fill="#56b2a2"/><circle cx="75%" '
        'cy="75%" r="10%" fill="#e5842c"/>')
    add("units_ellipse_auto", '<ellipse cx="80" cy="80" rx="50" ry="auto" fill="#f2695c"/><ellipse cx="80" '
        'cy="80" rx="auto" ry="20" fill="#ffd45a"/>')
    add("error_bad_colour", '<rect x="20" y="20" width="120" height="120" fill="#3f9a5b"/>'
        '<g fill="#f5a03c"><circle cx="80" cy="80" r="40" fill="#zzzzzz"/></g>')
    add("error_negative_radius", '<rect x="20" y="20" width="120" height="120" fill="#4a90d9"/>'
        '<circle cx="80" cy="80" r="-10" fill="red"/><circle cx="80" cy="80" r="30" fill="#ffd45a"/>')
    add("error_path_tail", '<path d="M 20 20 L 140 20 L 140 140 L 20 140 Z M 50 50 L 110 x 50" fill="#8e7cc3"/>')
    add("error_bad_opacity", '<rect x="20" y="20" width="120" height="120" fill="#e5842c" opacity="half"/>')
    add("error_bad_transform", '<rect x="20" y="20" width="120" height="120" fill="#7cc55a" '
        'transform="rotate(30 80)"/>')
    add("error_negative_width", '<rect x="20" y="20" width="-120" height="120" fill="red"/><rect x="40" y="40" '
        'width="80" height="80" fill="#56b2a2"/>')


# ---------------------------------------------------------------- art-like scenes

def scenes(rng):
    for i in range(10):
        parts = [f'<rect width="{W}" height="{H}" fill="{rng.choice(["#9adbc9", "#fdf5e6", "#bfe3f2"])}"/>',
                 f'<ellipse cx="80" cy="{130 + rng.randint(0, 10)}" rx="{50 + rng.randint(0, 20)}" ry="8" '
                 f'fill="#3b2a45" opacity=".18"/>']
        body, shade, light = colours(rng, 3)
        r = rng.randint(35, 50)
        parts.append(f'<defs><clipPath id="b{i}"><circle cx="80" cy="85" r="{r}"/></clipPath>'
                     f'<radialGradient id="g{i}" cx="0.35" cy="0.35" r="0.7"><stop offset="0" stop-color="{light}"/>'
                     f'<stop offset="1" stop-color="{body}"/></radialGradient></defs>')
        parts.append(f'<circle cx="80" cy="85" r="{r}" fill="{"url(#g%d)" % i if i % 2 else body}"/>')
        parts.append(f'<g clip-path="url(#b{i})"><circle cx="{95 + rng.randint(0, 10)}" cy="{100 + rng.randint(0, 10)}"'
                     f' r="{r}" fill="{shade}" opacity="0.5"/></g>')
        parts.append(f'<ellipse cx="{62 + rng.randint(-4, 4)}" cy="{66 + rng.randint(-4, 4)}" rx="10" ry="6" '
                     f'fill="#ffffff" fill-opacity="0.8" transform="rotate(-30 62 66)"/>')
        parts.append('<path d="M 66 80 Z M 94 80 Z" stroke="#3b2a45" stroke-width="8" stroke-linecap="round"/>')
        parts.append('<path d="M 68 98 Q 80 108 92 98" fill="none" stroke="#3b2a45" stroke-width="4" '
                     'stroke-linecap="round"/>')
        add(f"scene_{i}", "".join(parts))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_fixtures.py <output folder>")
    out = sys.argv[1]
    rng = random.Random(15)
    for part in (shapes, paths, fills, strokes, dashes, opacity, gradients, transforms, uses, styles, nested, clips,
                 rules, scenes):
        part(rng)
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(out):
        if name.endswith(".svg") and name[:-4] not in fixtures:
            os.remove(os.path.join(out, name))
    for name, text in fixtures.items():
        path = os.path.join(out, name + ".svg")
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    print(f"make_fixtures: {len(fixtures)} fixtures in {out}")


if __name__ == "__main__":
    main()
