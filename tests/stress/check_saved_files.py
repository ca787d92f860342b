#!/usr/bin/env python3
"""Checks the files that save_probe writes: quib.dat and quib.ini must each
hold one generation whole (see tests/e2e/save_probe.cpp). Prints "ok",
"torn quib.dat: ..." or "mixed quib.ini: ..." for each file; exits 1 when
either is damaged."""
import re
import struct
import sys
from pathlib import Path

MAX_SETS = 200
SECTION = "ScreenSaver.ケルミナの壁紙"
KEYS = ("ドット数", "サイクル", "サウンド", "PWProtected")


def check_parameters(path):
    if not path.exists():
        return None
    data = path.read_bytes()
    if len(data) < 2:
        return "shorter than its count"
    (count,) = struct.unpack_from("<h", data)
    if count < 1 or len(data) < 2 + 32 * count:
        return f"count {count} over {len(data)} bytes"
    records = [struct.unpack_from("<4d", data, 2 + 32 * i) for i in range(count)]
    generation = records[0][0]
    if count != int(generation) % MAX_SETS + 1:
        return f"count {count} for generation {generation}"
    for i, (scale, a, _, _) in enumerate(records):
        if scale != generation or a != i:
            return f"record {i} is of generation {scale}, record 0 of {generation}"
    return None


def check_profile(path):
    if not path.exists():
        return None
    text = path.read_bytes().decode("cp932")
    headers = re.findall(r"^\[(.*)\]\r?$", text, re.M)
    if headers.count(SECTION) != 1:
        return f"{headers.count(SECTION)} settings sections"
    values = {}
    for key in KEYS:
        found = re.findall(rf"^{key}=(\d+)\r?$", text, re.M)
        if len(found) != 1:
            return f"{len(found)} values of {key}"
        values[key] = int(found[0])
    g = values["ドット数"]
    if values["サイクル"] != g or values["サウンド"] != g % 2 or values["PWProtected"] != g % 2:
        return f"values {values}"
    return None


def main():
    directory = Path(sys.argv[1])
    damaged = False
    for name, check, fault in (("quib.dat", check_parameters, "torn"), ("quib.ini", check_profile, "mixed")):
        problem = check(directory / name)
        if problem:
            print(f"{fault} {name}: {problem}")
            damaged = True
    if not damaged:
        print("ok")
    return 1 if damaged else 0


if __name__ == "__main__":
    sys.exit(main())
