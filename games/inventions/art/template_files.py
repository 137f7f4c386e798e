"""The template writers' one way of putting templates into the game's resources: each as
<path>.prefab.json under Assets/Games/Tinkra/Content/_Resources_/, written only when its text
changes and through a temporary file renamed into place (sound_files.write_if_changed)."""
import json
import os

from sound_files import write_if_changed

RESOURCES = 'Assets/Games/Tinkra/Content/_Resources_'


def write_templates(out_root, templates):
    """templates: {resource path without extension: the template's JSON object}."""
    for path, template in templates.items():
        target = os.path.join(out_root, RESOURCES, path + '.prefab.json')
        os.makedirs(os.path.dirname(target), exist_ok=True)
        write_if_changed(target, json.dumps(template, indent=1, sort_keys=True) + '\n')
