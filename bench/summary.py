#!/usr/bin/env python3
"""Turns the measurements of bench/run.sh into its tables and targets.

    summary.py RESULTS RUNS PAINT_RUNS PAINT_PLATFORM
"""
import statistics
import sys
from collections import defaultdict

path, runs, paint_runs, paint_platform = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
wall, peak, user, system = (defaultdict(list) for _ in range(4))
paint = defaultdict(list)
many = defaultdict(list)
version = defaultdict(list)
servers, labels = [], []
for line in open(path):
    fields = line.split()
    if fields[0].startswith("paint-"):
        paint[fields[0][6:]].append((float(fields[1]), float(fields[2])))
        continue
    if fields[0].startswith("version-"):
        version[fields[0][8:]].append(float(fields[1]) / 1024)
        continue
    if fields[0].startswith("many-"):
        many[fields[0][5:]].append((int(fields[1]), float(fields[2]), float(fields[3]) / 1024))
        continue
    server, tool, label = fields[:3]
    key = server, tool, label
    wall[key].append(float(fields[3]))
    peak[key].append(float(fields[4]) / 1024)
    user[key].append(float(fields[5]))
    system[key].append(float(fields[6]))
    if server not in servers:
        servers.append(server)
    if label not in labels:
        labels.append(label)

med = statistics.median
tools = ["curl", "wget", "headless", "window"]


def mib(label):
    return float(label[:-3]) * (1024 if label.endswith("GiB") else 1)


labels.sort(key=mib)
big, small = labels[-1], labels[0]

for server in servers:
    print(f"Downloads from {server} over loopback, median of {runs} runs (from /usr/bin/time, 0.01 s steps)")
    print(f"{'tool':10} {'size':>6} {'wall s':>7} {'range':>11} {'vs curl':>8} {'peak MiB':>9} {'MiB/s':>6}"
          f" {'user s':>7} {'sys s':>6}")
    for label in labels:
        curl = med(wall[server, "curl", label])
        for tool in tools:
            key = server, tool, label
            w = med(wall[key])
            spread = f"{min(wall[key]):.2f}-{max(wall[key]):.2f}"
            print(f"{tool:10} {label:>6} {w:7.2f} {spread:>11} {w / curl:7.2f}x {med(peak[key]):9.1f}"
                  f" {mib(label) / max(w, 0.01):6.0f} {med(user[key]):7.2f} {med(system[key]):6.2f}")
    print()

if many:
    count = many["curl"][0][0]
    print(f"{count} videos of 64 KiB from nginx, median of {len(many['curl'])} runs")
    print(f"{'tool':10} {'wall s':>7} {'ms/video':>9} {'peak MiB':>9}")
    for tool in ["curl", "headless"]:
        w = med(wall_s for _, wall_s, _ in many[tool])
        print(f"{tool:10} {w:7.2f} {1000 * w / count:9.2f} {med(p for _, _, p in many[tool]):9.1f}")
    print()

if paint:
    form_main = med(m for m, _ in paint["form"])
    bare_main = med(m for m, _ in paint["bare"])
    print(f"First paint, {paint_platform}, median of {paint_runs} runs (ms)")
    print(f"{'window':10} {'from main()':>12} {'from exec':>10}")
    print(f"{'form':10} {form_main:12.1f} {med(p for _, p in paint['form']):10.0f}")
    print(f"{'bare':10} {bare_main:12.1f} {med(p for _, p in paint['bare']):10.0f}")
    print()


def ratio(server, tool):
    return med(wall[server, tool, big]) / med(wall[server, "curl", big])


def top_peak(server, tool):
    return max(med(peak[server, tool, label]) for label in labels)


def growth(server, tool):
    return med(peak[server, tool, big]) - med(peak[server, tool, small])


targets = []
for server in servers:
    targets += [
        (f"{server}: headless wall <= 0.6x curl ({big})", f"{ratio(server, 'headless'):.2f}x",
         ratio(server, "headless") <= 0.6),
        (f"{server}: window wall <= 1.4x curl ({big})", f"{ratio(server, 'window'):.2f}x",
         ratio(server, "window") <= 1.4),
        (f"{server}: headless peak <= 20 MiB", f"{top_peak(server, 'headless'):.1f} MiB",
         top_peak(server, "headless") <= 20),
        (f"{server}: window peak <= 60 MiB", f"{top_peak(server, 'window'):.1f} MiB",
         top_peak(server, "window") <= 60),
    ]
    if big != small:
        targets += [
            (f"{server}: headless growth {small} -> {big} < 8 MiB", f"{growth(server, 'headless'):+.1f} MiB",
             growth(server, "headless") < 8),
            (f"{server}: window growth {small} -> {big} < 8 MiB", f"{growth(server, 'window'):+.1f} MiB",
             growth(server, "window") < 8),
        ]
if paint:
    targets.append(("first paint form <= 1.3x bare (from main)", f"{form_main / bare_main:.2f}x",
                    form_main / bare_main <= 1.3))
if version:
    version_ratio = med(version["vantrel"]) / med(version["curl"])
    print(f"Peak memory of -V, median of {len(version['curl'])} runs: curl {med(version['curl']):.1f} MiB,"
          f" vantrel {med(version['vantrel']):.1f} MiB")
    print()
    targets.append(("vantrel -V peak <= 1.5x curl -V", f"{version_ratio:.2f}x", version_ratio <= 1.5))
print("Targets")
for name, value, ok in targets:
    print(f"{'PASS' if ok else 'MISS'}  {name:52} {value}")
