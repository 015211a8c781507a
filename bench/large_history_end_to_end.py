#!/usr/bin/env python3
"""The program itself with a large history, as a user meets it.

For each size: a history of the mixed corpus is sealed into a fresh data folder (no Secret
Service: the key lies in the private key folder), then the program starts on it. Reported: the
time from launch until its CPU time stops growing for half a second, the CPU time used until
then (from the kernel's clock ticks, and to the microsecond from its threads' run times), its
private heap (RssAnon) then and the most memory it had held until then (VmHWM, shared libraries
included), the floor of reading, opening and parsing that history file
(large_history_bench --floor), and the time from a copy until the history file holds it, less
the fixed 0.25 s poll and 1.0 s save delay: for the first copy, which also shows the Floating
Paste popup for the first time, and for a second one.

Both retention limits are off. The program starts as on every day after the first: its settings
say it was launched before.
With --first-launch they do not, and it opens the welcome panel, whose drawing costs far more
than any history where the display has no graphics hardware (Mesa's software renderer compiles
its shaders then).

Run under a display and a session bus without a keyring, e.g.
  dbus-run-session -- scripts/with-display bench/large_history_end_to_end.py build/release 0 10000
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

FIXED_DELAYS = 0.25 + 1.0
CLOCK_TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICK


def thread_cpu_seconds(pid):
    """The run time of the process's live threads, to the nanosecond (the clock ticks of
    /proc/PID/stat are 10 ms)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
                total += int(schedstat.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total / 1e9


def status_kib(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return -1


def wait_until_quiet(pid, launched, quiet=0.5, limit=300.0):
    """The time from launch to the last growth of the CPU time before `quiet` seconds without,
    the CPU time then, and the threads' run time then. Quiet is judged by the clock ticks: the
    run time grows a little at every clipboard poll."""
    last, changed, precise = cpu_seconds(pid), time.monotonic(), thread_cpu_seconds(pid)
    while time.monotonic() - launched < limit:
        time.sleep(0.01)
        now, used = time.monotonic(), cpu_seconds(pid)
        if used != last:
            last, changed, precise = used, now, thread_cpu_seconds(pid)
        elif now - changed >= quiet:
            return changed - launched, used, precise
    raise RuntimeError("the program never went quiet")


def copy_until_saved(history, text):
    """Copies `text` with xclip; the seconds until the history file changes, less the fixed
    delays, or None; and the clipboard owner, to be ended by the caller."""
    before = os.stat(history).st_mtime_ns
    copied = time.monotonic()
    owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], stdin=subprocess.PIPE,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    owner.stdin.write(text.encode())
    owner.stdin.close()
    while time.monotonic() - copied < 60:
        time.sleep(0.005)
        if os.stat(history).st_mtime_ns != before:
            return time.monotonic() - copied - FIXED_DELAYS, owner
    return None, owner


def floor_milliseconds(build, folder, env):
    out = subprocess.run([f"{build}/bench/large_history_bench", "--floor", folder], env=env, check=True,
                         capture_output=True, text=True).stdout
    def after(marker):
        return float(out[out.rindex(marker) + len(marker):].split()[0]) if marker in out else float("nan")
    return after("floor "), after("on-demand walk ")


def measure(build, size, first_launch):
    home = tempfile.mkdtemp(prefix="zelko-e2e-")
    program = None
    owner = None
    try:
        env = dict(os.environ, XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
                   XDG_CACHE_HOME=f"{home}/cache", XDG_RUNTIME_DIR="")
        folder = f"{home}/data/zelko"
        subprocess.run([f"{build}/bench/large_history_bench", "--make", folder, str(size)], env=env,
                       check=True, stderr=subprocess.DEVNULL)
        history = next(os.path.join(root, name) for root, _, names in os.walk(folder) for name in names
                       if name.endswith(".bin"))
        floor, floor_cpu = floor_milliseconds(build, folder, env)
        # Both retention limits off, as for a history this long: with the default limit of 500
        # items the program would cut the history down and save it at start.
        values = {"flushDataUnlimitedItems": {"type": "bool", "value": True},
                  "flushDataKeepForever": {"type": "bool", "value": True}}
        if not first_launch:
            values["zelko.app.hasLaunchedBefore"] = {"type": "bool", "value": True}
            values["KeyboardShortcuts_toggleClipboard"] = {"type": "string", "value": "Super+Shift+V"}
        os.makedirs(f"{home}/config/zelko")
        with open(f"{home}/config/zelko/settings.json", "w") as settings:
            json.dump({"version": 1, "values": values}, settings)

        launched = time.monotonic()
        program = subprocess.Popen([f"{build}/zelko"], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        start, cpu, run_time = wait_until_quiet(program.pid, launched)
        anon = status_kib(program.pid, "RssAnon") / 1024.0
        peak = status_kib(program.pid, "VmHWM") / 1024.0

        saved, owner = copy_until_saved(history, f"one new copy at {time.time()}")
        time.sleep(0.5)
        owner.terminate()
        owner.wait()
        saved_again, owner = copy_until_saved(history, f"another copy at {time.time()}")

        def beyond(seconds):
            return f"{seconds * 1000:6.0f} ms" if seconds is not None else "never"

        print(f"{size:7d} entries: start {start * 1000:8.0f} ms (CPU {cpu * 1000:.0f} ms, threads' run time "
              f"{run_time * 1000:.1f} ms), RssAnon {anon:6.1f} MiB (peak RSS {peak:.1f} MiB), floor {floor:.1f} ms (CPU {floor_cpu:.1f} ms), "
              f"copy until on disk {beyond(saved)} beyond the fixed delays, a second copy {beyond(saved_again)}",
              flush=True)
    finally:
        for process in (owner, program):
            if process and process.poll() is None:
                process.terminate()
                process.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    arguments = sys.argv[1:]
    first_launch = "--first-launch" in arguments
    arguments = [argument for argument in arguments if argument != "--first-launch"]
    build = arguments[0] if arguments else "build/release"
    sizes = [int(size) for size in arguments[1:]] or [0, 1000, 10000, 50000]
    with open("/proc/loadavg") as load:
        print("load average:", load.read().strip())
    print("first launch (welcome panel)" if first_launch else "a later launch")
    for size in sizes:
        measure(build, size, first_launch)


if __name__ == "__main__":
    main()
