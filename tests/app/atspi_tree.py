#!/usr/bin/python3
"""Starts a program and prints what a screen reader finds of it over AT-SPI, one line an element:
role, name and whether it is showing, separated by tabs. Run on a session bus with a display:
atspi_tree.py [--press NAME] PROGRAM [ARGUMENT...]. With --press, the largest showing push button of
that name is pressed first, and the tree is printed once a status bar shows. Exits with 1 when the
program's window (or, after the press, a status bar) does not appear in time."""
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


def showing_nodes(node, role, name=None):
    if node is None:
        return
    if node.getRoleName() == role and (name is None or node.name == name) \
            and node.getState().contains(pyatspi.STATE_SHOWING):
        yield node
    for child in node:
        yield from showing_nodes(child, role, name)


def area(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.width * extents.height


def main():
    arguments = sys.argv[1:]
    press = None
    if arguments[:1] == ["--press"]:
        press, arguments = arguments[1], arguments[2:]
    wait_for_status = press is not None
    # The registry must be up before the program announces itself, or it is never listed.
    pyatspi.Registry.getDesktop(0).childCount
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen(arguments, env=environment)
    try:
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            application = application_of(program.pid)
            # The window's elements come once it is shown; the address box is among the last.
            tree = list(lines(application)) if application is not None else []
            if press is not None and any("\tVideo address\t" in line for line in tree):
                # Through the bridge's action interface, as a screen reader presses a button.
                max(showing_nodes(application, "push button", press), key=area).queryAction().doAction(0)
                press = None
                continue
            status_shows = any(line.startswith("status bar\t") and line.endswith("\tshowing") for line in tree)
            if any("\tVideo address\t" in line for line in tree) and (status_shows or not wait_for_status):
                print("\n".join(tree))
                return 0
            time.sleep(0.2)
        print("the program's window (or its status after the press) did not appear over AT-SPI; last seen:", *tree, sep="\n", file=sys.stderr)
        return 1
    finally:
        program.terminate()
        program.wait(10)


sys.exit(main())
