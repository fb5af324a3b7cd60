"""Makes the pack's files on every core, and only those whose recipe has changed."""

import hashlib
import inspect
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from typing import Callable

from manifest import SourceError


@dataclass
class Job:
    """`make(scratch_folder, *recipe)` returns the bytes of `name` and depends on nothing else."""

    name: str
    source: Path
    make: Callable
    recipe: tuple

    def fingerprint(self):
        recipe = repr((code_of(self.make), self.make.__name__, self.recipe))
        return hashlib.sha256(recipe.encode()).hexdigest()


@cache
def code_of(function):
    return Path(inspect.getfile(function)).read_text()


def tool(*command, feed=b""):
    """Runs a program and returns what it printed."""
    try:
        done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    except FileNotFoundError:
        raise ValueError(f"{command[0]} is not installed") from None
    if done.returncode != 0:
        raise ValueError(done.stderr.decode(errors="replace").strip() or f"{command[0]} failed")
    return done.stdout


def finish(job, out, cache_folder):
    """Brings one file up to date; true if it had to be made."""
    cached = cache_folder / job.fingerprint()
    stale = not cached.exists()
    if stale:
        with tempfile.TemporaryDirectory(dir=cache_folder) as scratch:
            try:
                content = job.make(Path(scratch), *job.recipe)
            except (TypeError, ValueError) as error:
                raise SourceError(f'{job.source}: "{job.name}": {error}') from None
            (Path(scratch) / "finished").write_bytes(content)
            (Path(scratch) / "finished").replace(cached)
    content, target = cached.read_bytes(), out / job.name
    if not target.exists() or target.read_bytes() != content:
        target.write_bytes(content)
    return stale


def run_jobs(jobs, out, cache_folder):
    """Leaves exactly the jobs' files in `out`. Returns how many were made, and how many there are."""
    by_name = {}
    for job in jobs:
        if (first := by_name.setdefault(job.name, job)) is not job:
            raise SourceError(f'{job.source}: "{job.name}" is also made by {first.source}')

    out.mkdir(parents=True, exist_ok=True)
    cache_folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        made = sum(pool.map(lambda job: finish(job, out, cache_folder), jobs))

    # Only what an earlier run put there is ours to delete.
    index = out / ".index"
    for name in index.read_text().splitlines() if index.exists() else []:
        if name not in by_name:
            (out / name).unlink(missing_ok=True)
    index.write_text("".join(f"{name}\n" for name in sorted(by_name)))
    return made, len(jobs)
