"""What the treatment scenes' art scripts (make_treatment_<animal>.py) share beyond pawlo_art:

- their sounds, each synthesized by sox from layers mixed and then shaped, as make_sounds.py makes
  the game's other effects;
- the named frame ranges of a figure, either from a list of (range name, pose) frames or from
  spans (name, first, last, loop, fps);
- figures of numbered frames in their own folder with a Figure.json beside them."""
import os
import shutil
import sys
import tempfile

from make_sounds import fade, layered
from pawlo_art import resource, write_if_changed, write_json, write_picture

__all__ = ['fade', 'figure', 'ranges', 'spans', 'write_figures', 'write_sounds']


def write_sounds(out, sounds, script):
    """Writes Audio/Effects/<name>.wav for every name -> (layers, effects after the mix) of `sounds`;
    without sox the script `script` stops with the reason."""
    if not shutil.which('sox'):
        sys.exit(f'{script}: sox is needed (tools/install-deps.sh installs it)')
    for name, (layers, effects) in sounds.items():
        with tempfile.TemporaryDirectory() as tmp:
            target = os.path.join(tmp, 'out.wav')
            layered(tmp, target, layers, effects)
            with open(target, 'rb') as fh:
                write_if_changed(resource(out, 'Audio', 'Effects', name + '.wav'), fh.read())


def ranges(frames, fps, loops=()):
    """The figure's ranges in the order their names first come in `frames` ((name, pose) pairs, one
    range's frames together); those named in `loops` loop."""
    out, start = [], 0
    names = [n for n, _ in frames]
    for name in dict.fromkeys(names):
        count = names.count(name)
        out.append({'AnimationName': name, 'AnimStartFrame': start, 'AnimEndFrame': start + count - 1,
                    'AnimLoop': name in loops, 'AnimFPS': fps})
        start += count
    return out


def spans(spec):
    """Ranges from (name, first frame, last frame, loop, fps) spans."""
    return [{'AnimationName': n, 'AnimStartFrame': a, 'AnimEndFrame': b, 'AnimLoop': loop, 'AnimFPS': fps}
            for n, a, b, loop, fps in spec]


def figure(folder, frames, spec, size, ppu):
    """The frame keys (<folder>/<name>_<k>.svg, name the folder's last part) and the Figure.json of a
    figure of `frames` frames, `size` pixels, drawn at `ppu` pixels a unit, ranges from `spec` spans."""
    name = folder.rsplit('/', 1)[-1]
    keys = [f'{folder}/{name}_{k}.svg' for k in range(frames)]
    return keys, {'name': name, 'healed': False, 'frames': keys, 'pixelsPerUnit': ppu, 'size': list(size),
                  'pivot': [0.5, 0.5], 'ranges': spans(spec)}


def write_figures(out, figures, draws, meta, ppu):
    """Writes each figure folder -> (frames, spans, size) of `figures`, frame k drawn by draws[folder](k)."""
    for folder, (frames, spec, size) in figures.items():
        keys, description = figure(folder, frames, spec, size, ppu)
        for k, key in enumerate(keys):
            write_picture(out, key, draws[folder](k), meta)
        write_json(resource(out, folder, 'Figure.json'), description)
