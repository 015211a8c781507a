#!/usr/bin/env python3
"""The program's private memory while it waits, as a user's desktop holds it.

For each size: a history of the mixed corpus is sealed into a fresh data folder, a private
gnome-keyring-daemon (unlocked, secrets only) takes the session bus's Secret Service name, and the
program starts on that history as on every day after the first. Reported, each the median of the
runs (min-max beside it):
  - idle: its private heap (RssAnon) 5 s after the launch;
  - popup: the popup opened with its shortcut, a word searched a letter at a time, the popup
    closed with Escape; the heap at its highest while it was open, and 2 s after it closed, with the
    growth over idle;
  - shown: from the shortcut key to the popup's window mapped (as seen from outside, by polling
    the X server, so a few milliseconds coarse: bench/popup_bench times the frames).

Run under a display and a private session bus, e.g.
  dbus-run-session --config-file=tests/session-bus.conf -- scripts/with-display \\
      bench/idle_footprint.py [--runs N] build/release 0 10000 50000
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from large_history_end_to_end import status_kib  # noqa: E402

KEYRING_PASSWORD = b"zelko-bench-keyring"
SHORTCUT = "Super+Shift+V"
IDLE_SECONDS = 5.0
SETTLE_SECONDS = 2.0


def wait_until(done, limit, step=0.005):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        if done():
            return True
        time.sleep(step)
    return done()


def secret_service_runs(env):
    reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                            "string:org.freedesktop.secrets"], env=env, capture_output=True, text=True)
    return "boolean true" in reply.stdout


def start_keyring(home, env):
    keyring_env = dict(env, HOME=home, XDG_RUNTIME_DIR=home)
    daemon = subprocess.Popen(["gnome-keyring-daemon", "--unlock", "--foreground", "--components=secrets"],
                              env=keyring_env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    daemon.stdin.write(KEYRING_PASSWORD)
    daemon.stdin.close()
    if not wait_until(lambda: secret_service_runs(env), 20, 0.05):
        daemon.terminate()
        raise RuntimeError("gnome-keyring-daemon did not take the Secret Service name")
    return daemon


def visible_windows(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True,
                           text=True)
    return set(found.stdout.split())


def rss_anon_mib(pid):
    return status_kib(pid, "RssAnon") / 1024.0


def popup_round(pid):
    """Shows, searches and closes the popup; the milliseconds until its window was mapped, the
    heap's highest while open, and the heap 2 s after it closed."""
    before = visible_windows(pid)
    pressed = time.monotonic()
    subprocess.run(["xdotool", "key", SHORTCUT.lower()], check=True)
    if not wait_until(lambda: visible_windows(pid) - before, 10, 0.002):
        raise RuntimeError("the popup never showed")
    shown = (time.monotonic() - pressed) * 1000
    highest = rss_anon_mib(pid)
    time.sleep(0.3)
    for letters in ("e", "n", "t", "BackSpace", "BackSpace", "BackSpace", "l", "i", "n", "k"):
        subprocess.run(["xdotool", "key", letters], check=True)
        time.sleep(0.15)
        highest = max(highest, rss_anon_mib(pid))
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    if not wait_until(lambda: not (visible_windows(pid) - before), 10, 0.01):
        raise RuntimeError("the popup never closed")
    time.sleep(SETTLE_SECONDS)
    return shown, highest, rss_anon_mib(pid)


def measure(build, size):
    home = tempfile.mkdtemp(prefix="zelko-footprint-")
    keyring = None
    program = None
    try:
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
                   XDG_CACHE_HOME=f"{home}/cache", XDG_RUNTIME_DIR="")
        folder = f"{home}/data/zelko"
        subprocess.run([f"{build}/bench/large_history_bench", "--make", folder, str(size)], env=env,
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Both retention limits off, or the program would cut a long history down at start.
        values = {"flushDataUnlimitedItems": {"type": "bool", "value": True},
                  "flushDataKeepForever": {"type": "bool", "value": True},
                  "zelko.app.hasLaunchedBefore": {"type": "bool", "value": True},
                  "KeyboardShortcuts_toggleClipboard": {"type": "string", "value": SHORTCUT}}
        os.makedirs(f"{home}/config/zelko")
        with open(f"{home}/config/zelko/settings.json", "w") as settings:
            json.dump({"version": 1, "values": values}, settings)
        keyring = start_keyring(home, env)

        program = subprocess.Popen([f"{build}/zelko"], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        time.sleep(IDLE_SECONDS)
        idle = rss_anon_mib(program.pid)
        shown, highest, after = popup_round(program.pid)
        return idle, highest, after, shown
    finally:
        for process in (program, keyring):
            if process and process.poll() is None:
                process.terminate()
                process.wait()
        shutil.rmtree(home, ignore_errors=True)


def spread(values, unit, digits):
    middle = statistics.median(values)
    return f"{middle:.{digits}f} {unit} ({min(values):.{digits}f}-{max(values):.{digits}f})"


def main():
    arguments = sys.argv[1:]
    runs = 3
    if "--runs" in arguments:
        at = arguments.index("--runs")
        runs = int(arguments[at + 1])
        del arguments[at:at + 2]
    build = arguments[0] if arguments else "build/release"
    sizes = [int(size) for size in arguments[1:]] or [0, 10000, 50000]
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        sys.exit("idle_footprint.py needs a private session bus (see its usage)")
    with open("/proc/loadavg") as load:
        print("load average:", load.read().strip())
    for size in sizes:
        results = [measure(build, size) for _ in range(runs)]
        idle, highest, after, shown = (list(column) for column in zip(*results))
        growth = [a - i for a, i in zip(after, idle)]
        print(f"{size:7d} entries: idle {spread(idle, 'MiB', 1)}; popup open up to {spread(highest, 'MiB', 1)}, "
              f"2 s after closing {spread(after, 'MiB', 1)}, {spread(growth, 'MiB', 1)} over idle; "
              f"key to window mapped {spread(shown, 'ms', 0)}", flush=True)


if __name__ == "__main__":
    main()
