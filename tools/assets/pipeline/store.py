"""The content-addressed cache, which all checkouts share, and the output folder that is filled from it."""

import fcntl
import json
import os
import shutil
import uuid

from .common import CACHE, in_parallel

LEDGER = ".installed.json"


def location(key):
    return CACHE / key[:2] / key


def write_atomically(target, make):
    """Lets `make` write a file that appears whole or not at all, even when builds race."""
    target.parent.mkdir(parents=True, exist_ok=True)
    draft = target.with_name(f".{uuid.uuid4().hex}")
    try:
        make(draft)
        os.replace(draft, target)
    finally:
        draft.unlink(missing_ok=True)


def fetch(key, make):
    """The cached file with this key, made first if need be."""
    target = location(key)
    if not target.exists():
        write_atomically(target, make)
    return target


def install(outputs, folder):
    """Brings `folder` up to date; returns how many files were written and how many removed."""
    folder.mkdir(parents=True, exist_ok=True)
    with open(folder / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        installed = _read_ledger(folder)
        wanted = {output.path: output.key for output in outputs}
        stale = [path for path in installed if path not in wanted]
        changed = [
            output
            for output in outputs
            if installed.get(output.path) != output.key or not os.path.exists(f"{folder}/{output.path}")
        ]
        if stale or changed:
            files = in_parallel(lambda output: fetch(output.key, output.make), changed)
            # Files in flux are recorded without a key, so that an interrupted build is put right by the next.
            _write_ledger(folder, installed | {output.path: None for output in changed})
            for path in stale:
                _remove(folder, path)
            for output, file in zip(changed, files):
                write_atomically(folder / output.path, lambda draft: shutil.copyfile(file, draft))
            _write_ledger(folder, wanted)
        return len(changed), len(stale)


def _read_ledger(folder):
    try:
        return json.loads((folder / LEDGER).read_bytes())
    except (FileNotFoundError, ValueError):
        return {}


def _write_ledger(folder, keys):
    write_atomically(folder / LEDGER, lambda draft: draft.write_text(json.dumps(keys)))


def _remove(folder, path):
    """Removes a file and the folders that this leaves empty."""
    file = folder / path
    file.unlink(missing_ok=True)
    for parent in file.parents:
        if parent == folder or not parent.is_dir() or any(parent.iterdir()):
            break
        parent.rmdir()
