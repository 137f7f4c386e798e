"""The faces the animal doctor's animals share: eyes, brows, cheeks and mouths in two moods.

A sick animal is sick in a friendly way: worried brows, heavy lids, a small wobbly mouth, rosy
cheeks. A healed one beams: big shining eyes or happy closed arcs, a wide open smile. A pose tells
the face what the frame shows: `blink` (eyes shut), `cheer` (the selection frames: a sick animal
looks up hopefully, a healed one laughs)."""
from pawlo_art import INK, PINK, WHITE, YELLOW, circle, ell, heart, path, sparkle, stroke, f

EYE_DARK = '#2f2340'
MOUTH = '#7a2e3b'
TONGUE = '#f48a8f'


def cheeks(cx, cy, spread, r=16, op=0.75):
    return ell(cx - spread, cy, r * 1.3, r * 0.85, PINK, op) + ell(cx + spread, cy, r * 1.3, r * 0.85, PINK, op)


def _open_eye(x, y, r, look_up, lid=None, lid_drop=0.0, iris=EYE_DARK):
    body = circle(x, y, r, WHITE)
    py = y - r * 0.18 if look_up else y + r * 0.1
    body += circle(x, py, r * 0.66, iris)
    body += circle(x - r * 0.22, py - r * 0.26, r * 0.22, WHITE) + circle(x + r * 0.2, py + r * 0.22, r * 0.09, WHITE)
    if lid and lid_drop > 0:
        # A heavy upper lid in the fur colour: tired, not sad.
        top = y - r - 2
        low = y - r + lid_drop * 2 * r
        body += path(f'M{f(x - r - 2)},{f(low)} Q{f(x)},{f(low - r * 0.35)} {f(x + r + 2)},{f(low)} '
                     f'L{f(x + r + 2)},{f(top - 2)} L{f(x - r - 2)},{f(top - 2)} Z', lid)
    return body


def _closed_eye(x, y, r, happy, width):
    if happy:  # a happy arc, bowed up
        return stroke(f'M{f(x - r)},{f(y + r * 0.25)} Q{f(x)},{f(y - r * 0.9)} {f(x + r)},{f(y + r * 0.25)}', EYE_DARK,
                      width)
    return stroke(f'M{f(x - r)},{f(y)} Q{f(x)},{f(y + r * 0.6)} {f(x + r)},{f(y)}', EYE_DARK, width)


def eyes(cx, cy, spread, r, healed, blink=False, cheer=False, lid=None, iris=EYE_DARK, brows=True):
    """Two eyes round (cx, cy), spread apart from the middle; lid is the fur colour for heavy lids."""
    body = ''
    width = max(3.0, r * 0.35)
    for side in (-1, 1):
        x = cx + side * spread
        if healed:
            body += _closed_eye(x, cy, r * 0.9, True, width) if (blink or cheer) else _open_eye(x, cy, r * 1.05,
                                                                                                  False, iris=iris)
        else:
            body += _closed_eye(x, cy, r * 0.85, False, width) if blink else _open_eye(
                x, cy, r, cheer, lid=lid, lid_drop=0.0 if cheer else 0.28, iris=iris)
        if brows and not healed:
            # Worried brows: high in the middle; raised higher when the animal looks up hopefully.
            lift = r * (0.75 if cheer else 0.45)
            inner_x, outer_x = x - side * r * 0.7, x + side * r * 0.9
            body += stroke(f'M{f(outer_x)},{f(cy - r - lift + r * 0.15)} Q{f(x)},{f(cy - r - lift)} '
                           f'{f(inner_x)},{f(cy - r - lift - r * 0.45)}', INK, width * 0.8, 0.85)
    return body


def mouth(cx, cy, w, healed, cheer=False):
    """A small wobbly frown (sick), a hopeful little "o" (sick, cheering), a wide open smile (healed)."""
    if not healed:
        if cheer:
            return ell(cx, cy, w * 0.22, w * 0.26, MOUTH)
        return stroke(f'M{f(cx - w * 0.45)},{f(cy + w * 0.12)} Q{f(cx - w * 0.22)},{f(cy - w * 0.14)} {f(cx)},{f(cy)} '
                      f'Q{f(cx + w * 0.22)},{f(cy - w * 0.14)} {f(cx + w * 0.45)},{f(cy + w * 0.12)}', MOUTH,
                      max(3.0, w * 0.11))
    depth = w * (0.62 if cheer else 0.48)
    d = (f'M{f(cx - w * 0.55)},{f(cy - w * 0.08)} Q{f(cx)},{f(cy + w * 0.02)} {f(cx + w * 0.55)},{f(cy - w * 0.08)} '
         f'Q{f(cx + w * 0.5)},{f(cy + depth)} {f(cx)},{f(cy + depth)} Q{f(cx - w * 0.5)},{f(cy + depth)} '
         f'{f(cx - w * 0.55)},{f(cy - w * 0.08)} Z')
    return path(d, MOUTH) + ell(cx, cy + depth * 0.7, w * 0.28, depth * 0.28, TONGUE)


# What sick and healed figures wear round them.
def sick_sweat(x, y):
    return path(f'M{f(x)},{f(y)} q-10,16 0,22 q10,-6 0,-22 Z', '#9fd6f2') + ell(x - 2, y + 14, 2.5, 4, WHITE, 0.8)


def joy(pose, spots):
    """Sparkles and hearts round a healed animal; more of them when it cheers."""
    if not pose.healed:
        return ''
    body = ''
    for i, (x, y, r) in enumerate(spots):
        if pose.cheer or (i + pose.k) % 2 == 0:
            body += heart(x, y, r * 0.8, PINK) if i % 3 == 2 else sparkle(x, y, r, YELLOW)
    return body
