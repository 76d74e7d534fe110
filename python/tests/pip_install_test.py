#!/usr/bin/python3
"""A checkout installed the Python way, with Debian's packages alone and no network.

Usage: pip_install_test.py SOURCE_DIR WORK_DIR VERSION

Copies the checkout (without its build trees) and, in a venv that sees
Debian's setuptools, wheel and pybind11 (--system-site-packages):
- `pip install --no-build-isolation --no-index .` builds and installs the module;
- where Debian's python3-build is installed, `python3 -m build --no-isolation`
  makes a source distribution and a wheel from it (so the sdist holds all the
  build needs), and pip installs that wheel.
Each time the venv's python imports the module from the venv, and pip and
importlib.metadata know it at VERSION. Prints "build is not installed: wheel
from sdist skipped" without python3-build. Set CMAKE_CXX_COMPILER_LAUNCHER=ccache
to reuse compiled objects between runs.
"""

import importlib.util
import os
import shutil
import subprocess
import sys

CHECK = r"""
import importlib.metadata, os, subprocess, sys, sysconfig
import lirvano
site = sysconfig.get_paths()["platlib"]
assert os.path.dirname(lirvano.__file__) == os.path.join(site, "lirvano"), (lirvano.__file__, site)
for name in ("__init__.pyi", "py.typed"):
    assert os.path.exists(os.path.join(site, "lirvano", name)), name
version = sys.argv[1]
assert importlib.metadata.version("lirvano") == version, importlib.metadata.version("lirvano")
files = [str(f) for f in importlib.metadata.files("lirvano")]
assert any(f.startswith("lirvano/__init__.") and f.endswith(".so") for f in files), files
shown = subprocess.run([sys.executable, "-m", "pip", "show", "lirvano"], capture_output=True, text=True, check=True)
assert f"Version: {version}" in shown.stdout and f"Location: {site}" in shown.stdout, shown.stdout
print(lirvano.spell(21, "ru"), lirvano.spell_range(1, 3, "en"), lirvano.__version__)
"""


def run(*command, **options):
    print("+", " ".join(command), flush=True)
    return subprocess.run(command, check=True, **options)


def check(python, work, version):
    # From the work directory, where no lirvano lies: the import comes from the venv.
    out = run(python, "-c", CHECK, version, cwd=work, capture_output=True, text=True).stdout
    if out != f"двадцать один ['one', 'two'] {version}\n":
        sys.exit(f"the installed module printed {out!r}")


def main():
    source, work, version = sys.argv[1:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    checkout = os.path.join(work, "lirvano")
    shutil.copytree(source, checkout, ignore=shutil.ignore_patterns("build", ".git", "*.egg-info", "__pycache__"))
    venv = os.path.join(work, "venv")
    run(sys.executable, "-m", "venv", "--system-site-packages", venv)
    python = os.path.join(venv, "bin", "python")
    pip = [python, "-m", "pip", "--disable-pip-version-check", "--no-input"]

    run(*pip, "install", "--no-build-isolation", "--no-index", checkout)
    check(python, work, version)

    if importlib.util.find_spec("build") is None:
        print("build is not installed: wheel from sdist skipped")
        return
    dist = os.path.join(work, "dist")
    run(sys.executable, "-m", "build", "--no-isolation", "--outdir", dist, checkout)
    wheels = [name for name in os.listdir(dist) if name.endswith(".whl")]
    sdists = [name for name in os.listdir(dist) if name.endswith(".tar.gz")]
    if len(wheels) != 1 or sdists != [f"lirvano-{version}.tar.gz"]:
        sys.exit(f"python3 -m build made {os.listdir(dist)}")
    run(*pip, "install", "--no-index", "--force-reinstall", "--no-deps", os.path.join(dist, wheels[0]))
    check(python, work, version)


if __name__ == "__main__":
    main()
