#!/usr/bin/env python3
"""Writes a store file (SavedData31.json) holding a dozen profiles, the first of them some way
into its career: totals, best salaries, three completed airports, a character, trophies and
challenge marks. Usage: make_fixture.py OUTFILE"""
import json
import sys

KEYS = ["challenge1a", "challenge1b", "challenge1c"] + [f"challenge{n}" for n in range(2, 21)]


def table(values):
    return {f"level{n}": values[n - 1] for n in range(1, 7)}


def record(name, rank, when, character="COCKY NEW HIRE"):
    r = {"Name": name, "Rank": rank, "LastPlayed": when, "profile": character,
         "mishaps": table([0] * 6), "movements": table([0] * 6), "noMishapCount": table([0] * 6),
         "safeAirport": table([False] * 6), "earnings": table([0] * 6),
         "unlocks": table([0, -1, -1, -1, -1, -1]), "maxPlanesMoved": table([0, -1, -1, -1, -1, -1]),
         "maxEarned": table([0] * 6), "achievements": {"shuttle": False, "concorde": False},
         "challenges": {k: False for k in KEYS}}
    for n in range(1, 7):
        r[f"level{n}"] = {"type1": 0, "type2": 0, "type3": 0}
    return r


def career(r):
    r["movements"] = table([312, 250, 120, 0, 48, 1207])
    r["mishaps"] = table([2, 5, 1, 0, 3, 4])
    r["earnings"] = table([412350.5, 298000, 90250, 0, 31000, 2150000])
    r["noMishapCount"] = table([140, 60, 30, 0, 20, 510])
    r["safeAirport"] = table([True, False, False, False, False, True])
    r["unlocks"] = table([4, 2, 1, -1, 0, 4])
    r["maxPlanesMoved"] = table([250, 250, 100, -1, 0, 250])
    r["maxEarned"] = table([500000, 250000, 0, 0, 0, 2000000])
    r["achievements"] = {"shuttle": False, "concorde": True}
    r["challenges"]["challenge1a"] = r["challenges"]["challenge3"] = True
    best = [(206175.25, 82470.1), (149000, 59600), (45125, 18050), (0, 0), (15500, 6200), (1075000, 430000)]
    for n, (endurance, sudden) in enumerate(best, 1):
        r[f"level{n}"] = {"type1": endurance, "type2": 0, "type3": sudden}
    return r


PEOPLE = [("Robin", "Power Controller"), ("Sam", "Trainee"), ("Alex", "Safe Controller"), ("Kim", "Tin Pusher"),
          ("Jo", "Nervous New Hire"), ("Guest", "Nervous New Hire"), ("Pat", "Supervisor"),
          ("Lee", "Licensed But Dangerous"), ("Mika", "Expert"), ("Noor", "Instructor"), ("Inès", "Master"),
          ("Guest", "Nervous New Hire")]
profiles = [record(n, rank, f"Mon Dec {14 + i // 3} {9 + i % 3:02d}:{10 + i:02d}:0{i % 10} 2026")
            for i, (n, rank) in enumerate(PEOPLE)]
profiles[0]["profile"] = "ROOKIE SAVANT"
career(profiles[0])
with open(sys.argv[1], "w") as f:
    json.dump({"initialized": True, "receivedMessageNumber": 0, "savedProfileArray": profiles}, f, indent=1)
