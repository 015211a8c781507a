#!/usr/bin/python3
# Stands in for a GTK application with text fields, for the accessibility tests: one window with a
# button (focused at start), an entry and a password entry, in that Tab order. It reports on
# standard output, one line each:
#   ready <X window id>          once the window is shown
#   active <0|1>                 the window gained or lost the keyboard
#   focus <button|entry|password>  a widget took the keyboard focus
#   text <entry|password> <percent-encoded text>  the field's whole text after every change
# A line "hang <seconds>" on standard input stops the main loop for that long, so the application
# answers no accessibility call meanwhile.
import sys
import time
import urllib.parse

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("GLib", "2.0")
from gi.repository import GLib, Gtk  # noqa: E402


def report(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


window = Gtk.Window(title="Zelko GTK fields")
window.set_default_size(400, 200)
box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL, spacing=4)
button = Gtk.Button(label="Button")
entry = Gtk.Entry()
password = Gtk.Entry()
password.set_visibility(False)
for name, widget in (("button", button), ("entry", entry), ("password", password)):
    box.pack_start(widget, False, False, 0)
    widget.connect("focus-in-event", lambda _w, _e, name=name: report("focus " + name) or False)
for name, widget in (("entry", entry), ("password", password)):
    widget.connect(
        "changed",
        lambda w, name=name: report("text %s %s" % (name, urllib.parse.quote(w.get_text(), safe=""))),
    )
window.add(box)
window.connect("destroy", Gtk.main_quit)
window.connect("notify::is-active", lambda w, _p: report("active %d" % (1 if w.is_active() else 0)))
window.show_all()
button.grab_focus()


def read_command(channel, _condition):
    line = channel.readline()
    if not line:
        Gtk.main_quit()
        return False
    words = line.split()
    if len(words) == 2 and words[0] == "hang":
        time.sleep(float(words[1]))
    return True


def announce():
    report("ready %d" % window.get_window().get_xid())
    return False


GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP, read_command)
GLib.idle_add(announce)
Gtk.main()
