#!/usr/bin/env python3
"""Plays many level changes and coin bursts in playtest, with every level drawn, and prints its resident memory.

Usage: tools/memory/growth.py [PLAYTEST] [--levels N] [--bursts N]

The memory is read from /proc between steps; each step ends with a preference read, so the reading waits for it.
The growth is measured from the point at which the menu, a coin burst and every level have been drawn once; the\nbursts come first, as the menu is reached without an advert only early on.
"""

import argparse
import os
import subprocess
import tempfile

LEVEL_COUNT = 30  # every level once, so that what is cached for good is in the reference


# From a level to the menu's offer of coins. Leaving later, after many levels, brings an advert first.
TO_COIN_OFFER = ["tap PauseButton", "tap ExitButton", "tap ConfirmExitButton", "until Menu/View", "wait 1",
                 "tap Menu/View/Top/CashBar/AddButton", "until AddCoins/View/Panel/Content/WatchButton"]
# A video watched to its end pays coins that fly to the bar.
COIN_BURST = ["tap AddCoins/View/Panel/Content/WatchButton", "until CloseTestAd", "wait 3.5", "tap CloseTestAd",
              "wait 2.5", "until AddCoins/View/Panel/Content/WatchButton"]
TO_LEVEL = ["tap AddCoins/View/Panel/CloseButton", "wait 1", "tap PlayButton", "until-level"]


def memory(pid):
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                fields[key] = int(value.split()[0]) / 1024
    return fields


class Game:
    def __init__(self, playtest, folder):
        self.picture = os.path.join(folder, "frame.png")
        self.log = open(os.path.join(folder, "log.txt"), "w+")
        self.process = subprocess.Popen(
            [playtest, "--size", "540x1170", "script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, bufsize=1)
        self.probes = 0

    def play(self, lines):
        self.probes += 1
        probe = f"memory_probe_{self.probes}"
        self.process.stdin.write("\n".join(lines + [f"shot {self.picture}", f"pref {probe}"]) + "\n")
        self.process.stdin.flush()
        for line in self.process.stdout:
            if line.startswith(probe + "="):
                return memory(self.process.pid)
        code = self.process.wait()
        self.log.seek(0)
        print("".join(self.log.readlines()[-5:]), end="")
        raise SystemExit(f"playtest stopped with {code}")

    def close(self):
        self.process.stdin.close()
        return self.process.wait()


def report(label, reading):
    print(f"{label:<28} VmRSS {reading['VmRSS']:7.1f} MB   VmHWM {reading['VmHWM']:7.1f} MB", flush=True)
    return reading


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("playtest", nargs="?", default=os.path.join(here, "../../build/bin/playtest"))
    parser.add_argument("--levels", type=int, default=200)
    parser.add_argument("--bursts", type=int, default=50)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        game = Game(options.playtest, folder)
        report("first level", game.play(["until-level 1"]))
        # Once through the menu, a coin burst and every level, so that what is cached for good is in the reference.
        game.play(TO_COIN_OFFER)
        game.play(COIN_BURST)
        game.play(TO_LEVEL)
        for _ in range(LEVEL_COUNT):
            game.play(["tap SkipButton", "until-level"])
        reference = report("warmed up, in a level", game.play([]))

        game.play(TO_COIN_OFFER)
        for burst in range(1, options.bursts + 1):
            reading = game.play(COIN_BURST)
            if burst % 10 == 0:
                report(f"{burst} coin bursts", reading)
        game.play(TO_LEVEL)
        for change in range(1, options.levels + 1):
            reading = game.play(["tap SkipButton", "until-level"])
            if change % 50 == 0:
                report(f"{change} level changes", reading)

        growth = reading["VmRSS"] / reference["VmRSS"] - 1
        print(f"growth {100 * growth:.1f}% of VmRSS; the most resident at any time {reading['VmHWM']:.1f} MB")
        return game.close()


if __name__ == "__main__":
    raise SystemExit(main())
