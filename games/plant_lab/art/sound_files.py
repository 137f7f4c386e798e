"""What the lab's sound writers (make_sounds*.py) share: the tools they run quietly, the check that
the tools are there, writing a clip only when its bytes change and writing a sound set in the shared
sound-set form the game's hubs read by field name."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from data_files import write_if_changed

RATE = '22050'


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def sox(*args):
    run(['sox', '-R'] + [str(a) for a in args])


def need(script, *tools):
    """Stops the script with a word on the install script when one of the tools is missing."""
    for tool in tools:
        if not shutil.which(tool):
            sys.exit(f'{script}: {tool} is needed (tools/install-deps.sh installs it)')


def write_sound(path, make):
    """Makes the sound in a temporary folder and writes it only when its bytes change."""
    with tempfile.TemporaryDirectory() as tmp:
        target = os.path.join(tmp, 'out.ogg')
        make(tmp, target)
        with open(target, 'rb') as f:
            write_if_changed(path, f.read())


def effect_set(clips, base_volume, **extra):
    entry = {'kind': 'effect', 'clips': clips, 'baseVolume': base_volume}
    entry.update(extra)
    return entry


def write_set(path, entry):
    write_if_changed(path, json.dumps(entry, indent=1, sort_keys=True) + '\n')


def write_lab_sounds(out, script, sounds):
    """Each sound of `sounds` (name: (volume, make) or (volume, 'effect' or 'loop', make)) as the
    clip Audio/Lab/<name>.ogg and its set Audio/Sets/<name>.json, for the script named."""
    from data_files import resource
    need(script, 'sox')
    for name, spec in sounds.items():
        volume, kind, make = spec if len(spec) == 3 else (spec[0], 'effect', spec[1])
        clip = f'Audio/Lab/{name}.ogg'
        write_sound(resource(out, clip), make)
        entry = effect_set([clip], volume)
        if kind == 'loop':
            entry['kind'] = 'loop'
        write_set(resource(out, 'Audio', 'Sets', name + '.json'), entry)


def lab_sounds_main(script, sounds):
    """The command line of a lab sound script: <generated content folder>."""
    if len(sys.argv) != 2:
        sys.exit(f'usage: {script} <generated content folder>')
    write_lab_sounds(sys.argv[1], script, sounds)
