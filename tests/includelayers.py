#!/usr/bin/env python3
"""Fails when a library of the program includes a header it may not: one of a library above it or
beside it, or another library's private/ folder. Prints every such include as FILE:LINE.

Usage: includelayers.py SOURCE_DIR
"""
import pathlib
import re
import sys

# Each library and those it may include, bottom to top: texts, then net, disk and resolve (none of
# them the other two), download, commandline, then cli and app (neither the other).
BELOW = {
    "texts": set(),
    "net": {"texts"},
    "disk": {"texts"},
    "resolve": {"texts"},
    "download": {"texts", "net", "disk", "resolve"},
}
BELOW["commandline"] = BELOW["download"] | {"download"}
BELOW["cli"] = BELOW["commandline"] | {"commandline"}
BELOW["app"] = BELOW["commandline"] | {"commandline"}

SOURCE_SUFFIXES = {".cpp", ".h", ".hpp", ".inl", ".mm"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def offence(library, included):
    """Why `library` may not include the path `included`; None when it may."""
    parts = included.split("/")
    target = parts[0]
    if target not in BELOW or target == library:
        return None
    if "private" in parts[1:-1]:
        return f"{library}/ includes the private header of {target}/"
    if target not in BELOW[library]:
        return f"{library}/ includes {target}/, which is not below it"
    return None


def offenders(source_dir):
    for library in BELOW:
        for path in sorted((source_dir / library).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE.match(line)
                reason = match and offence(library, match.group(1))
                if reason:
                    where = path.relative_to(source_dir).as_posix()
                    yield f"{where}:{number}: {line.strip()}: {reason}"


def main():
    source_dir = pathlib.Path(sys.argv[1])
    missing = [library for library in BELOW if not (source_dir / library).is_dir()]
    if missing:
        print(f"no folder {', '.join(missing)} in {source_dir}", file=sys.stderr)
        return 2
    found = list(offenders(source_dir))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} includes cross the libraries' layers", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
