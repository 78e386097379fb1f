"""What every stage of the asset build shares: folders, hashing, running programs, the `Output` record."""

import hashlib
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parents[3]
SOURCES = ROOT / "assets"
DEFAULT_OUT = ROOT / "build" / "assets"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quillmarch" / "assets"


class BuildError(Exception):
    """A fault in the sources or a missing program; its text is all that the user needs to see."""


@dataclass(frozen=True)
class Output:
    """One file of the built game. Outputs with equal keys have equal contents."""

    path: str
    source: str
    key: str
    make: Callable[[Path], object]
    note: str = ""


def digest(*pieces):
    """A short hash of some texts or byte strings."""
    state = hashlib.blake2b(digest_size=16)
    for piece in pieces:
        state.update(piece if isinstance(piece, bytes) else str(piece).encode())
        state.update(b"\0")
    return state.hexdigest()


def literal(path, source, content):
    """The output that holds exactly these bytes."""
    return Output(path, source, digest(content), lambda target: target.write_bytes(content))


def json_bytes(document):
    return json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode()


def source_name(path):
    """A source's name in messages."""
    return path.relative_to(ROOT).as_posix()


def find_sources(folder, pattern):
    return sorted((SOURCES / folder).rglob(pattern))


def run(command, subject, stdin=b""):
    """Runs a program on behalf of `subject` and returns what it printed."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise BuildError(f"{subject}: the program {command[0]} is not installed") from None
    if result.returncode != 0:
        raise BuildError(f"{subject}: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout


def in_parallel(function, items):
    """Maps `function` over `items` on every core, and reports the failures together."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        futures = [pool.submit(function, item) for item in items]
    fail_if_any([str(future.exception()) for future in futures if isinstance(future.exception(), BuildError)])
    return [future.result() for future in futures]


def fail_if_any(problems, shown=12):
    if problems:
        more = [f"... and {len(problems) - shown} more"] if len(problems) > shown else []
        raise BuildError("\n".join(problems[:shown] + more))
