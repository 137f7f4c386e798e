"""The nature sandbox's generators' one way of writing a file: only when its bytes change (an
unchanged file keeps its time, so the content build does not import or render it again), through a
temporary file renamed into place, so that a build stopped mid-write never leaves half a file."""
import os


def write_if_changed(path, data):
    if isinstance(data, str):
        data = data.encode('utf-8')
    if os.path.exists(path):
        with open(path, 'rb') as f:
            if f.read() == data:
                return
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)
