#!/usr/bin/env python3
"""Checks a winget manifest as winget would read it, short of its schema, which needs the network:
the three files agree on the package and the version, the installer's address and SHA-256 are the
installer's, and it installs silently, for the user, as the nullsoft installer it is.
wingetmanifest.py MANIFEST_FOLDER VERSION INSTALLER RELEASE_URL"""
import hashlib
import os
import sys

import yaml

folder, version, installer, release_url = sys.argv[1:]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def load(name):
    with open(os.path.join(folder, name), encoding="utf-8") as file:
        # Every value a string, as winget reads them: 1.10 must not become a number.
        return yaml.load(file, Loader=yaml.BaseLoader)


identifier = "Vantrel.Vantrel"
manifests = {
    "version": load(identifier + ".yaml"),
    "installer": load(identifier + ".installer.yaml"),
    "defaultLocale": load(identifier + ".locale.en-US.yaml"),
}
for kind, manifest in manifests.items():
    check(manifest.get("ManifestType") == kind, f"the {kind} file says ManifestType {manifest.get('ManifestType')}")
    check(manifest.get("ManifestVersion") == "1.6.0", f"the {kind} file is of ManifestVersion {manifest.get('ManifestVersion')}")
    check(manifest.get("PackageIdentifier") == identifier, f"the {kind} file is of {manifest.get('PackageIdentifier')}")
    check(manifest.get("PackageVersion") == version, f"the {kind} file is of version {manifest.get('PackageVersion')}, not {version}")

check(manifests["version"].get("DefaultLocale") == manifests["defaultLocale"].get("PackageLocale") == "en-US",
      "the default locale is not en-US in both files")
locale = manifests["defaultLocale"]
for field in ("Publisher", "PackageName", "License", "ShortDescription"):
    check(locale.get(field, "").strip() != "", f"the locale file has no {field}")

setup = manifests["installer"]
check(setup.get("InstallerType") == "nullsoft", f"InstallerType is {setup.get('InstallerType')}")
check(setup.get("Scope") == "user", f"Scope is {setup.get('Scope')}")
check(setup.get("InstallerSwitches", {}).get("Silent") == "/S", "the silent switch is not /S")
installers = setup.get("Installers", [])
check(len(installers) == 1, f"{len(installers)} installers are listed instead of one")
entry = installers[0] if installers else {}
check(entry.get("Architecture") == "x64", f"the installer's architecture is {entry.get('Architecture')}")
expected_url = f"{release_url.rstrip('/')}/v{version}/{os.path.basename(installer)}"
check(entry.get("InstallerUrl") == expected_url, f"InstallerUrl is {entry.get('InstallerUrl')}, not {expected_url}")
with open(installer, "rb") as file:
    digest = hashlib.sha256(file.read()).hexdigest()
check(entry.get("InstallerSha256", "").lower() == digest,
      f"InstallerSha256 is {entry.get('InstallerSha256')}, not the installer's {digest}")

if failures:
    print("The winget manifest in " + folder + ":\n  " + "\n  ".join(failures), file=sys.stderr)
    sys.exit(1)
