"""Builds the Python module lirvano for `pip install .` (see pyproject.toml).

The module is CMake's target lirvano_python, made in a words-only CMake build
(no Qt, no tests) for the Python that runs this; its package directory (the
extension as lirvano/__init__, the type stub and py.typed) goes into the
wheel as it is.
"""

import os
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = os.path.dirname(os.path.abspath(__file__))


def version():
    """The version of CMakeLists.txt's project(), the one place it is written."""
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        found = re.search(r"project\(\s*Lirvano\s+VERSION\s+([0-9.]+)", f.read())
    if found is None:
        sys.exit("CMakeLists.txt has no project(Lirvano VERSION ...)")
    return found.group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        cmake = shutil.which("cmake")
        if cmake is None:
            sys.exit("building lirvano needs cmake (apt-get install cmake g++ python3-dev pybind11-dev)")
        build_dir = os.path.abspath(os.path.join(self.build_temp, "cmake"))
        subprocess.run([cmake, "-S", ROOT, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release", "-DLIRVANO_WORDS_ONLY=ON",
                        "-DLIRVANO_TESTS=OFF", "-DLIRVANO_BENCH=OFF", "-DLIRVANO_DEVTOOLS=OFF", "-DLIRVANO_PYTHON=ON",
                        f"-DPython3_EXECUTABLE={sys.executable}"], check=True)
        jobs = ["--parallel", str(self.parallel)] if self.parallel else []
        subprocess.run([cmake, "--build", build_dir, "--target", "lirvano_python", *jobs], check=True)
        built = os.path.join(build_dir, "python", "lirvano")
        package = os.path.dirname(self.get_ext_fullpath(ext.name))
        os.makedirs(package, exist_ok=True)
        for name in os.listdir(built):
            shutil.copy2(os.path.join(built, name), package)
        if not os.path.exists(self.get_ext_fullpath(ext.name)):
            sys.exit(f"CMake made no {os.path.basename(self.get_ext_fullpath(ext.name))} in {built}")


# setuptools' own notes on the build (lirvano.egg-info) go beside its other
# output in build/, not into the checkout.
os.makedirs(os.path.join(ROOT, "build"), exist_ok=True)

setup(
    version=version(),
    options={"egg_info": {"egg_base": os.path.join(ROOT, "build")}},
    # The package is the extension itself, lirvano/__init__, made by CMake.
    ext_modules=[Extension("lirvano.__init__", sources=[])],
    packages=[],
    py_modules=[],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
)
