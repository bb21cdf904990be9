"""What a screen reader sees of one running program, through the AT-SPI bus.

  atspi_probe.py tree PID          every object of the program: role, tab, name, tab, showing (0/1)
  atspi_probe.py press PID NAME    invokes the press action of the push button named NAME
  atspi_probe.py listen PID SECS   for SECS seconds, the name, description, showing and focus
                                   changes the program announces: event type, tab, the object's
                                   name, tab, role, and a tab and the description if it has one;
                                   and the words it asks to have announced: event type, tab, words

Debian's own python3-pyatspi, on the bus AT_SPI_BUS_ADDRESS names (the one
the session bus names without it). A failure is told on the standard error,
with that bus; every call is bounded by the caller.
"""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

BUS = os.environ.get("AT_SPI_BUS_ADDRESS") or "the session bus's"
# Long enough for a registry busy with the program, within the caller's bound.
SECONDS = 20
# A call the program does not answer in time gives nothing, no error: a
# child reads as None, a walk leaves it out. AT-SPI's own 0.8 s is too short
# for a loaded machine.
pyatspi.setTimeout(10000, 15000)


def fail(why):
    sys.exit("%s, on the AT-SPI bus at %s" % (why, BUS))


def application(pid, deadline):
    # The program registers with the bus a moment after its window shows.
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        if time.monotonic() > deadline:
            fail("no accessible application with process id %d answered" % pid)
        time.sleep(0.2)


def objects(root):
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        children = list(node)
        if None in children:
            raise LookupError("a child of %r went unread" % node.name)
        stack.extend(reversed(children))


def walked(pid, read):
    """What read gives of every object, from a walk that went through whole:
    one may meet an object the program has just dropped, and fail part-way."""
    deadline = time.monotonic() + SECONDS
    while True:
        try:
            return [read(node) for node in objects(application(pid, deadline))]
        except Exception as error:
            if time.monotonic() > deadline:
                fail("every walk failed part-way, the last with %s: %s" % (type(error).__name__, error))
        time.sleep(0.2)


def role(node):
    # By the role's number, which AT-SPI keeps: its names change between
    # releases (at-spi2-core 2.56 calls a push button "button").
    value = node.getRole()
    if value == pyatspi.ROLE_PUSH_BUTTON:
        return "push button"
    return value.value_nick.replace("-", " ")


def showing(node):
    return int(node.getState().contains(pyatspi.STATE_SHOWING))


def tree(pid):
    for line in walked(pid, lambda node: "%s\t%s\t%d" % (role(node), node.name, showing(node))):
        print(line)


def press(pid, name):
    # Pressed once, the walk's failures retried before it: a press twice would move twice.
    buttons = walked(pid, lambda node: node if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name else None)
    buttons = [button for button in buttons if button is not None]
    if not buttons:
        fail("no push button named %r" % name)
    action = buttons[0].queryAction()
    for index in range(action.nActions):
        if action.getName(index) == "Press":
            action.doAction(index)
            print("pressed")
            return
    fail("%s has no press action" % name)


def listen(pid, seconds):
    application(pid, time.monotonic() + SECONDS)

    def heard(event):
        source = event.source
        if source is not None and source.get_process_id() == pid and event.type == "object:announcement":
            print("%s\t%s" % (event.type, event.any_data), flush=True)
        elif source is not None and source.get_process_id() == pid:
            described = "\t" + source.description if source.description else ""
            print("%s\t%s\t%s%s" % (event.type, source.name, role(source), described), flush=True)

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description",
                                           "object:state-changed:showing", "object:state-changed:focused",
                                           "object:announcement")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    command, pid = sys.argv[1], int(sys.argv[2])
    try:
        if command == "tree":
            tree(pid)
        elif command == "press":
            press(pid, sys.argv[3])
        elif command == "listen":
            listen(pid, float(sys.argv[3]))
        else:
            fail("unknown command " + command)
    except Exception as error:
        fail("%s: %s" % (type(error).__name__, error))
