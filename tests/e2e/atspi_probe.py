"""What a screen reader sees of one running program, through the AT-SPI bus.

  atspi_probe.py tree PID          every object of the program: role, tab, name, tab, showing (0/1)
  atspi_probe.py press PID NAME    invokes the press action of the push button named NAME
  atspi_probe.py listen PID SECS   for SECS seconds, the name, description, showing and focus
                                   changes the program announces: event type, tab, the object's
                                   name, tab, role, and a tab and the description if it has one;
                                   and the words it asks to have announced: event type, tab, words

Debian's own python3-pyatspi; every call is bounded by the caller.
"""
import sys
import time

import pyatspi
from gi.repository import GLib


def application(pid):
    # The program registers with the bus a moment after its window shows.
    deadline = time.monotonic() + 15
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        if time.monotonic() > deadline:
            sys.exit("no accessible application with process id %d" % pid)
        time.sleep(0.2)


def objects(root):
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        stack.extend(reversed([child for child in node if child is not None]))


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
    for node in objects(application(pid)):
        print("%s\t%s\t%d" % (role(node), node.name, showing(node)))


def press(pid, name):
    for node in objects(application(pid)):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name:
            action = node.queryAction()
            for index in range(action.nActions):
                if action.getName(index) == "Press":
                    action.doAction(index)
                    print("pressed")
                    return
            sys.exit("%s has no press action" % name)
    sys.exit("no push button named %r" % name)


def listen(pid, seconds):
    application(pid)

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
    if command == "tree":
        tree(pid)
    elif command == "press":
        press(pid, sys.argv[3])
    elif command == "listen":
        listen(pid, float(sys.argv[3]))
    else:
        sys.exit("unknown command " + command)
