"""The SVG shapes the ghost house's art scripts draw with: a rectangle and an ellipse, each with
an optional fill opacity."""


def rect(x, y, w, h, fill, rx=0, op=None):
    o = f' fill-opacity="{op}"' if op is not None else ''
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{o}/>'


def ell(cx, cy, rx, ry, fill, op=None):
    o = f' fill-opacity="{op}"' if op is not None else ''
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{o}/>'
