#!/usr/bin/python3
"""Starts a program and prints what a screen reader finds of it over AT-SPI, one line an element:
role, name and whether it is showing, separated by tabs. Run on a session bus with a display:
atspi_tree.py PROGRAM [ARGUMENT...]. Exits with 1 when the program's window does not appear in time."""
import os
import subprocess
import sys
import time

import pyatspi


def application_of(pid):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def lines(node):
    showing = node.getState().contains(pyatspi.STATE_SHOWING)
    yield f"{node.getRoleName()}\t{node.name}\t{'showing' if showing else 'hidden'}"
    for child in node:
        if child is not None:
            yield from lines(child)


def main():
    # The registry must be up before the program announces itself, or it is never listed.
    pyatspi.Registry.getDesktop(0).childCount
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen(sys.argv[1:], env=environment)
    try:
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            application = application_of(program.pid)
            # The window's elements come once it is shown; the address box is among the last.
            tree = list(lines(application)) if application is not None else []
            if any("\tVideo address\t" in line for line in tree):
                print("\n".join(tree))
                return 0
            time.sleep(0.2)
        print("the program's window did not appear over AT-SPI; last seen:", *tree, sep="\n", file=sys.stderr)
        return 1
    finally:
        program.terminate()
        program.wait(10)


sys.exit(main())
