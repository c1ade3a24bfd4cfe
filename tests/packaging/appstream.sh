#!/usr/bin/env bash
# The AppStream metainfo file is valid for appstreamcli (offline: its addresses are not fetched), is
# named after its id, launches the desktop entry the package installs, shows screenshots at absolute
# https addresses, and its newest release is this version: appstream.sh METAINFO DESKTOP_ENTRY VERSION
set -euo pipefail
metainfo=$1
desktop_entry=$2
version=$3

findings=$(appstreamcli validate --no-net "$metainfo" 2>&1) ||
    { echo "$findings"$'\n'"appstreamcli finds $metainfo invalid (above)" >&2; exit 1; }
python3 - "$metainfo" "$desktop_entry" "$version" <<'PYTHON'
import os
import sys
import xml.etree.ElementTree as ElementTree

metainfo, desktop_entry, version = sys.argv[1:]
component = ElementTree.parse(metainfo).getroot()
failures = []
identifier = component.findtext("id")
if os.path.basename(metainfo) != f"{identifier}.metainfo.xml":
    failures.append(f"the file is not named after its id {identifier}")
launchables = [launchable.text for launchable in component.findall("launchable[@type='desktop-id']")]
if launchables != [os.path.basename(desktop_entry)]:
    failures.append(f"it launches {launchables}, not {os.path.basename(desktop_entry)}")
images = [image.text for image in component.findall("screenshots/screenshot/image")]
if not images or not all(image.startswith("https://") for image in images):
    failures.append(f"screenshots not at https addresses: {images}")
releases = component.findall("releases/release")
newest = releases[0].get("version") if releases else None
if newest != version:
    failures.append(f"its newest release is {newest}, not {version}: add a release")
if component.find("content_rating") is None:
    failures.append("it has no content rating")
if failures:
    print(f"{metainfo}:\n  " + "\n  ".join(failures), file=sys.stderr)
    sys.exit(1)
PYTHON
