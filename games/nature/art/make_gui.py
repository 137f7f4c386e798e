#!/usr/bin/env python3
"""Writes the nature sandbox's interface icons as SVG (Gui/<Name>.svg): the five tool buttons, the
five tree kinds, the tree bar's marker, the home, back and camera buttons, the lens, the magnifying
glass with the zoom button's disc, and the two pieces of the title logo. Round, warm, layered shapes with base, shade and light and a soft shadow,
no outlines. make_gui.py <generated content folder>"""
import os
import sys

GUI = 'Assets/Games/Feldra/Content/_Resources_/Gui'
SIZE = 240

# Each button: its disc colour (base, shade) and the picture drawn on it.
TOOLS = {
    'RaiseTool': ('#7cc45e', '#3e9b63', '<path d="M60,168 L120,72 L180,168 Z" fill="#fff4df"/>'
                  '<path d="M104,98 L120,72 L136,98 Z" fill="#ffffff"/>'),
    'DigTool': ('#d9a066', '#a86d3a', '<ellipse cx="120" cy="140" rx="66" ry="30" fill="#6b4226"/>'
                '<ellipse cx="120" cy="132" rx="50" ry="18" fill="#8a5a35"/>'),
    'TreeTool': ('#6cc0a0', '#3a8f74', '<path d="M120,56 L170,150 L70,150 Z" fill="#2f7d4f"/>'
                 '<path d="M112,150 L128,150 L128,184 L112,184 Z" fill="#8a5a35"/>'),
    'RemoveTreeTool': ('#f08a5d', '#c25a34', '<path d="M84,76 L160,76 L172,112 L96,112 Z" fill="#dfe6ee"/>'
                       '<path d="M120,112 L134,112 L134,184 L120,184 Z" fill="#8a5a35"/>'),
    'ZoomTool': ('#5fb2e6', '#3a7fb8', '<circle cx="108" cy="106" r="44" fill="#fff4df"/>'
                 '<circle cx="108" cy="106" r="30" fill="#bfe6ff"/>'
                 '<path d="M138,136 L150,124 L186,160 L174,172 Z" fill="#8a5a35"/>'),
    'HomeButton': ('#f6c453', '#d69a2a', '<path d="M64,124 L120,72 L176,124 Z" fill="#e8634a"/>'
                   '<path d="M80,122 L160,122 L160,176 L80,176 Z" fill="#fff4df"/>'
                   '<path d="M110,142 L130,142 L130,176 L110,176 Z" fill="#a86d3a"/>'),
    'BackButton': ('#f6c453', '#d69a2a', '<path d="M70,120 L130,72 L130,168 Z" fill="#fff4df"/>'
                   '<path d="M124,104 L176,104 L176,136 L124,136 Z" fill="#fff4df"/>'),
    'CloseButton': ('#f08a5d', '#c25a34', '<path d="M82,94 L98,78 L158,138 L142,154 Z" fill="#fff4df"/>'
                    '<path d="M142,78 L158,94 L98,154 L82,138 Z" fill="#fff4df"/>'),
    'PlayButton': ('#7cc45e', '#3e9b63', '<path d="M96,72 L176,120 L96,168 Z" fill="#fff4df"/>'
                   '<path d="M96,72 L120,86 L96,100 Z" fill="#ffffff"/>'),
    'CameraButton': ('#9b8cde', '#6c5cb8', '<path d="M64,92 L176,92 L176,168 L64,168 Z" fill="#fff4df"/>'
                     '<circle cx="120" cy="130" r="26" fill="#5a4a9a"/><circle cx="120" cy="130" r="14" fill="#bfe6ff"/>'),
    # The camera button while the photo tool is out: the way back out of it, a cross on the camera's colours.
    'CameraExitButton': ('#f08a5d', '#c25a34', '<path d="M82,94 L98,78 L158,138 L142,154 Z" fill="#fff4df"/>'
                         '<path d="M142,78 L158,94 L98,154 L82,138 Z" fill="#fff4df"/>'),
}

# The animal kinds' icons on the tool bar's strips: a round head in the kind's coat (base, shade)
# with its ears (or a beak) and a light muzzle.
ANIMALS = {
    'Bird': ('#6fb0e6', '#3a7fb8', '<path d="M176,118 L212,128 L176,138 Z" fill="#f6c453"/>'),
    'Hare': ('#c9b49a', '#9c8468', '<ellipse cx="92" cy="34" rx="16" ry="44" fill="#c9b49a"/>'
             '<ellipse cx="148" cy="34" rx="16" ry="44" fill="#c9b49a"/>'),
    'Bear': ('#9a6a45', '#6e4a2e', '<circle cx="66" cy="58" r="26" fill="#9a6a45"/><circle cx="174" cy="58" r="26" fill="#9a6a45"/>'),
    'Fox': ('#e8834a', '#b85a2a', '<path d="M60,80 L74,24 L108,62 Z" fill="#e8834a"/><path d="M180,80 L166,24 L132,62 Z" fill="#e8834a"/>'),
    'Deer': ('#c08a5a', '#90623a', '<path d="M80,60 L60,10 L90,40 Z" fill="#8a5a35"/><path d="M160,60 L180,10 L150,40 Z" fill="#8a5a35"/>'),
    'Beaver': ('#8a5a35', '#5e3c22', '<path d="M110,170 L130,170 L130,190 L110,190 Z" fill="#fff4df"/>'),
    'Wolf': ('#9aa4b0', '#6c7684', '<path d="M62,84 L70,22 L106,60 Z" fill="#9aa4b0"/><path d="M178,84 L170,22 L134,60 Z" fill="#9aa4b0"/>'),
}


def animal(base, shade, extra):
    return (extra + f'<circle cx="120" cy="128" r="84" fill="{shade}"/><circle cx="120" cy="122" r="80" fill="{base}"/>'
            '<ellipse cx="120" cy="156" rx="40" ry="28" fill="#fff4df"/><circle cx="120" cy="142" r="10" fill="#2a2030"/>'
            '<circle cx="90" cy="108" r="10" fill="#2a2030"/><circle cx="150" cy="108" r="10" fill="#2a2030"/>'
            '<circle cx="86" cy="104" r="3" fill="#ffffff"/><circle cx="146" cy="104" r="3" fill="#ffffff"/>')


# The tree kinds: crown colours (base, light) and shape.
TREES = {
    'Spruce': ('#2f7d4f', '#4fa36a', 'cone'),
    'Birch': ('#8fcf5a', '#b7e27f', 'round'),
    'Pine': ('#3f8f5a', '#66b37a', 'tall'),
    'Aspen': ('#e2c24a', '#f2dc7a', 'round'),
    'Oak': ('#5a9e3a', '#7dbb55', 'wide'),
}


def disc(base, shade, picture):
    return (f'<ellipse cx="124" cy="134" rx="100" ry="100" fill="#1a1430" fill-opacity="0.25"/>'
            f'<circle cx="120" cy="124" r="100" fill="{shade}"/>'
            f'<circle cx="120" cy="116" r="96" fill="{base}"/>'
            f'<ellipse cx="86" cy="68" rx="30" ry="15" fill="#ffffff" fill-opacity="0.35"/>' + picture)


def tree(base, light, shape):
    stem = '<path d="M112,150 L128,150 L128,196 L112,196 Z" fill="#8a5a35"/>'
    if shape == 'cone':
        crown = f'<path d="M120,40 L176,160 L64,160 Z" fill="{base}"/><path d="M120,40 L140,84 L104,84 Z" fill="{light}"/>'
    elif shape == 'tall':
        crown = f'<ellipse cx="120" cy="96" rx="38" ry="64" fill="{base}"/><ellipse cx="108" cy="74" rx="14" ry="22" fill="{light}"/>'
    elif shape == 'wide':
        crown = f'<ellipse cx="120" cy="104" rx="76" ry="56" fill="{base}"/><ellipse cx="96" cy="84" rx="24" ry="16" fill="{light}"/>'
    else:
        crown = f'<circle cx="120" cy="100" r="56" fill="{base}"/><ellipse cx="100" cy="80" rx="18" ry="12" fill="{light}"/>'
    return '<ellipse cx="120" cy="204" rx="52" ry="12" fill="#1a1430" fill-opacity="0.25"/>' + stem + crown


def svg(body, comment, width=SIZE, height=SIZE):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n  {body}\n</svg>\n')


def write(folder, name, text):
    path = os.path.join(folder, GUI, name + '.svg')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_gui.py <generated content folder>')
    out = sys.argv[1]
    for name, (base, shade, picture) in TOOLS.items():
        write(out, name, svg(disc(base, shade, picture), f'The {name} icon on its round button.'))
    for name, (base, light, shape) in TREES.items():
        write(out, name + 'Icon', svg(tree(base, light, shape), f'The {name} kind on the tree bar.'))
    for name, (base, shade, extra) in ANIMALS.items():
        write(out, 'Animal' + name, svg(animal(base, shade, extra), f'The {name} kind on the tool bar.'))
    write(out, 'ButtonDisc', svg(disc('#fff4df', '#e8c99a', ''), 'The plain round disc under a tree kind.'))
    write(out, 'Marker', svg('<circle cx="120" cy="120" r="40" fill="#d69a2a"/><circle cx="120" cy="114" r="36" fill="#f6c453"/>'
                             '<ellipse cx="106" cy="100" rx="12" ry="7" fill="#ffffff" fill-opacity="0.5"/>',
                             'The marker on the chosen tree kind.'))
    write(out, 'Lens', svg('<circle cx="120" cy="120" r="104" fill="#8a5a35"/><circle cx="120" cy="120" r="90" fill="#bfe6ff" '
                           'fill-opacity="0.35"/><ellipse cx="86" cy="74" rx="30" ry="16" fill="#ffffff" fill-opacity="0.5"/>',
                           'The plain lens of the magnifying glass.'))
    # The zoom button's plain disc, and the magnifying glass both on it (its icon) and out over the
    # island: a warm wooden ring round a pale sky-blue glass with a shine, its handle hanging below
    # (the ring's middle 20 px above the picture's centre, where the lens finds its centre).
    write(out, 'ZoomToolDisc', svg(disc('#5fb2e6', '#3a7fb8', ''), 'The zoom button\'s disc under its glass.'))
    write(out, 'MagnifyingGlass', svg(
        '<path d="M108,170 L132,170 L134,228 Q120,240 106,228 Z" fill="#6b4226"/>'
        '<path d="M110,170 L126,170 L127,224 Q118,232 110,224 Z" fill="#a86d3a"/>'
        '<path d="M104,162 L136,162 L136,180 L104,180 Z" fill="#d69a2a"/>'
        '<circle cx="122" cy="104" r="66" fill="none" stroke="#1a1430" stroke-opacity="0.2" stroke-width="16"/>'
        '<circle cx="120" cy="100" r="55" fill="#bfe6ff" fill-opacity="0.3"/>'
        '<circle cx="120" cy="100" r="65" fill="none" stroke="#a86d3a" stroke-width="18"/>'
        '<circle cx="120" cy="97" r="66" fill="none" stroke="#d9a066" stroke-width="10"/>'
        '<ellipse cx="98" cy="76" rx="22" ry="12" fill="#ffffff" fill-opacity="0.6" transform="rotate(-30 98 76)"/>'
        '<circle cx="146" cy="126" r="6" fill="#ffffff" fill-opacity="0.45"/>',
        'The magnifying glass: a wooden ring round a pale glass, the handle below.'))
    write(out, 'LogoWexo', svg('<ellipse cx="120" cy="70" rx="110" ry="44" fill="#e8634a"/>'
                               '<ellipse cx="120" cy="62" rx="104" ry="38" fill="#f08a5d"/>'
                               '<ellipse cx="84" cy="46" rx="26" ry="10" fill="#ffffff" fill-opacity="0.35"/>',
                               "The maker's mark above the title.", SIZE, 140))
    write(out, 'LogoNature', svg('<ellipse cx="240" cy="76" rx="230" ry="60" fill="#3e9b63"/>'
                                 '<ellipse cx="240" cy="68" rx="222" ry="54" fill="#7cc45e"/>'
                                 '<circle cx="120" cy="68" r="26" fill="#2f7d4f"/><circle cx="190" cy="60" r="30" fill="#4fa36a"/>'
                                 '<circle cx="270" cy="66" r="24" fill="#2f7d4f"/><circle cx="350" cy="60" r="28" fill="#4fa36a"/>',
                                 'The title: a green island band with round trees.', 480, 150))
    # The food bar's boxes: a round wooden crate's back and its front lip (drawn over the pile), and
    # each food as it lies in the box (the foods of the animals' bubbles, without their cloud).
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from make_bubbles import PICTURES as BUBBLE_PICTURES
    write(out, 'FoodBoxBack', svg('<rect x="16" y="40" width="208" height="188" rx="40" fill="#1a1430" fill-opacity="0.25"/>'
                                  '<rect x="12" y="28" width="216" height="192" rx="40" fill="#a86d3a"/>'
                                  '<rect x="28" y="40" width="184" height="164" rx="30" fill="#6b4226"/>'
                                  '<ellipse cx="70" cy="52" rx="30" ry="8" fill="#ffffff" fill-opacity="0.25"/>',
                                  'The back and inside of a food box.'))
    write(out, 'FoodBoxFront', svg('<rect x="8" y="10" width="224" height="84" rx="34" fill="#a86d3a"/>'
                                   '<rect x="8" y="6" width="224" height="76" rx="34" fill="#d9a066"/>'
                                   '<ellipse cx="70" cy="26" rx="36" ry="9" fill="#ffffff" fill-opacity="0.35"/>'
                                   '<circle cx="40" cy="46" r="7" fill="#8a5a35"/><circle cx="200" cy="46" r="7" fill="#8a5a35"/>',
                                   'The front lip of a food box.', SIZE, 100))
    for food in ('Mushroom', 'Acorn', 'BlueBerry', 'RedBerry', 'Fish'):
        write(out, 'Food' + food, svg(BUBBLE_PICTURES[food], f'A {food} lying in its food box.', 256, 256))
