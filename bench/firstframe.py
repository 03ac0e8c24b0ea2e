#!/usr/bin/python3
"""Time from exec to the first painted frame of a program's top-level window.

Usage: firstframe.py [--settled QUIET_MS] COMMAND [ARGS...]
       (DISPLAY must name an otherwise idle X server)

Watches the root window for new top-level windows, puts an X DAMAGE monitor on
each as soon as it is created, starts COMMAND and prints the milliseconds from
just before the exec to the first damage report, which is the first time the
program draws into one of its windows (Qt creates its windows without a
background, so mapping alone reports nothing). A program that paints its
controls one by one shows that first frame unfinished: with --settled it also
prints, on the same line, the milliseconds to the last damage report before
QUIET_MS without any, when its windows have stopped changing. It then asks that window to
close (WM_DELETE_WINDOW, as the close box does) unless the program has already
quit by itself, and waits for it. The program's own exit status is returned.
"""
import ctypes
import os
import select
import subprocess
import sys
import time

TIMEOUT_SECONDS = 20
EXIT_GRACE_SECONDS = 5
CREATE_NOTIFY = 16
CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_NON_EMPTY = 3
# Offsets in Xlib's event structures on LP64: type, serial, send_event, display, then
# the first window field at 32 (CreateNotify: parent; DamageNotify: drawable) and the
# second at 40 (CreateNotify: window).
FIRST_WINDOW_OFFSET = 32
SECOND_WINDOW_OFFSET = 40  # DamageNotify: the damage object


class XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


def load_xlib():
    x11 = ctypes.CDLL("libX11.so.6")
    damage = ctypes.CDLL("libXdamage.so.1")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                             ctypes.POINTER(ctypes.c_int)]
    damage.XDamageCreate.restype = ctypes.c_ulong
    damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
    damage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                       ctypes.c_ulong]
    return x11, damage


# A window may be gone before its monitor is created; such errors are expected.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)


def ask_to_close(x11, dpy, window):
    message = XClientMessage()
    message.type = CLIENT_MESSAGE
    message.window = window
    message.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    message.format = 32
    message.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(dpy, window, 0, 0, ctypes.byref(message))
    x11.XFlush(dpy)


def main(argv):
    quiet_ms = None
    if len(argv) > 2 and argv[1] == "--settled":
        quiet_ms = float(argv[2])
        argv = argv[:1] + argv[3:]
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    x11, damage = load_xlib()
    x11.XSetErrorHandler(ERROR_HANDLER)
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        print("firstframe: cannot open the display", file=sys.stderr)
        return 2
    event_base, error_base = ctypes.c_int(), ctypes.c_int()
    if not damage.XDamageQueryExtension(dpy, ctypes.byref(event_base), ctypes.byref(error_base)):
        print("firstframe: the X server has no DAMAGE extension", file=sys.stderr)
        return 2
    root = x11.XDefaultRootWindow(dpy)
    x11.XSelectInput(dpy, root, SUBSTRUCTURE_NOTIFY_MASK)
    x11.XFlush(dpy)

    event = ctypes.create_string_buffer(192)  # sizeof(XEvent)
    fd = x11.XConnectionNumber(dpy)
    start = time.monotonic()
    child = subprocess.Popen(argv[1:])
    painted = None
    first_ms = last_ms = 0.0

    def elapsed_ms():
        return (time.monotonic() - start) * 1000

    def done():
        return painted is not None and (quiet_ms is None or elapsed_ms() - last_ms >= quiet_ms)

    while not done() and time.monotonic() - start < TIMEOUT_SECONDS:
        if not x11.XPending(dpy):
            if child.poll() is not None:
                break
            select.select([fd], [], [], 0.01)
            continue
        x11.XNextEvent(dpy, event)
        kind = ctypes.c_int.from_buffer(event, 0).value
        first = ctypes.c_ulong.from_buffer(event, FIRST_WINDOW_OFFSET).value
        if kind == CREATE_NOTIFY and first == root:
            window = ctypes.c_ulong.from_buffer(event, SECOND_WINDOW_OFFSET).value
            damage.XDamageCreate(dpy, window, DAMAGE_REPORT_NON_EMPTY)
            x11.XFlush(dpy)
        elif kind == event_base.value:
            last_ms = elapsed_ms()
            if painted is None:
                painted = first
                first_ms = last_ms
            # Reported again at the next drawing.
            damage.XDamageSubtract(dpy, ctypes.c_ulong.from_buffer(event, SECOND_WINDOW_OFFSET).value,
                                   0, 0)
            x11.XFlush(dpy)
    if painted is not None:
        settled = f" {last_ms:.1f}" if quiet_ms is not None else ""
        print(f"{first_ms:.1f}{settled}", flush=True)
    if painted is None:
        print("firstframe: no frame was painted", file=sys.stderr)
        child.kill()
        child.wait()
        return 1
    try:
        return child.wait(timeout=0.2)
    except subprocess.TimeoutExpired:
        ask_to_close(x11, dpy, painted)
    try:
        return child.wait(timeout=EXIT_GRACE_SECONDS)
    except subprocess.TimeoutExpired:
        print("firstframe: the program did not close", file=sys.stderr)
        child.kill()
        child.wait()
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
