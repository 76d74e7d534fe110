#!/usr/bin/python3
"""Writes the installed module's metadata, as Debian's Python packages carry it.

Usage: dist_info.py PYPROJECT VERSION SITE_DIR

Makes SITE_DIR/lirvano-VERSION.dist-info with METADATA (from pyproject.toml's
[project] table, which `pip install .` reads too, and the version given),
top_level.txt and RECORD (every file of SITE_DIR/lirvano and of the
.dist-info, with its sha256 and size), so that importlib.metadata and pip see
the module that CMake installed. Prints the files it wrote, one a line.
"""

import base64
import hashlib
import os
import sys
import tomllib

PACKAGE = "lirvano"


def metadata(project, version):
    """METADATA (core metadata 2.1) of the fields that pyproject.toml's [project] has."""
    lines = ["Metadata-Version: 2.1", f"Name: {project['name']}", f"Version: {version}"]
    if "description" in project:
        lines.append(f"Summary: {project['description']}")
    if "license" in project:
        lines.append(f"License: {project['license']['text']}")
    for author in project.get("authors", []):
        if "name" in author:
            lines.append(f"Author: {author['name']}")
        if "email" in author:
            lines.append(f"Author-email: {author['email']}")
    if "requires-python" in project:
        lines.append(f"Requires-Python: {project['requires-python']}")
    lines += [f"Classifier: {c}" for c in project.get("classifiers", [])]
    lines += [f"Project-URL: {name}, {url}" for name, url in project.get("urls", {}).items()]
    return "\n".join(lines) + "\n"


def record_line(site_dir, path):
    with open(path, "rb") as f:
        data = f.read()
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return f"{os.path.relpath(path, site_dir)},sha256={digest},{len(data)}"


def main():
    pyproject, version, site_dir = sys.argv[1:]
    with open(pyproject, "rb") as f:
        project = tomllib.load(f)["project"]
    if project["name"] != PACKAGE:
        sys.exit(f"{pyproject} names the project {project['name']!r}, not {PACKAGE!r}")
    info = os.path.join(site_dir, f"{PACKAGE}-{version}.dist-info")
    os.makedirs(info, exist_ok=True)
    written = []
    for name, text in (("METADATA", metadata(project, version)), ("top_level.txt", PACKAGE + "\n")):
        path = os.path.join(info, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        written.append(path)
    package_files = sorted(os.path.join(root, name) for root, _, names in os.walk(os.path.join(site_dir, PACKAGE))
                           for name in names if not name.endswith(".pyc"))
    record = os.path.join(info, "RECORD")
    lines = [record_line(site_dir, path) for path in package_files + written]
    lines.append(f"{os.path.relpath(record, site_dir)},,")
    with open(record, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    written.append(record)
    print("\n".join(written))


if __name__ == "__main__":
    main()
