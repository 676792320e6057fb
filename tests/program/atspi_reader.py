#!/usr/bin/python3
# Reads the window as a screen reader does, through the accessibility bus: the tree it finds at
# the start, then, for each step a person takes with the keyboard, the events the reader is sent.
# Prints what is wrong and exits 1; silent when all is as a reader needs it.
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TITLE = "Plim-Sms codegenerator"
faults = []


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def find_frame():
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            for j in range(app.get_child_count() if app else 0):
                top = app.get_child_at_index(j)
                if top and top.get_name() == TITLE:
                    return top
        pump(0.1)
    return None


def describe(node):
    return (node.get_role_name(), node.get_name(), node.get_description())


frame = find_frame()
if frame is None:
    print(f'FAIL: no window named "{TITLE}" on the accessibility bus')
    sys.exit(1)

# The tree at the start: a frame holding only what is shown, each thing as what it is.
if frame.get_role_name() != "frame":
    faults.append(f"the window is a {frame.get_role_name()}, not a frame")
children = {}
for i in range(frame.get_child_count()):
    child = frame.get_child_at_index(i)
    children.setdefault(child.get_role_name(), []).append(child)
names = [c.get_name() for kind in children.values() for c in kind]
for hidden in ("00", "0"):
    if hidden in names:
        faults.append(f'the hidden label "{hidden}" is presented')
labels = [c.get_name() for c in children.get("label", [])]
if "No picture selected" in labels:
    faults.append('the caption under the preview is presented on its own')
images = children.get("image", [])
if [i.get_name() for i in images] != ["No picture selected"]:
    faults.append(f"preview: {[describe(i) for i in images]}")
links = children.get("link", [])
if [describe(l) for l in links] != [("link", "Program by K.Morvaan", "Write to the author")]:
    faults.append(f"links: {[describe(l) for l in links]}")
elif links[0].get_n_actions() != 1:
    faults.append("the author link has no action that opens it")
if len(children.get("filler", [])) != 0:
    faults.append(f"fillers: {[describe(f) for f in children['filler']]}")

# The steps, each with the events a reader must get: (type, role, name, what it carries).
steps = [
    ("Heart chosen with Down in the picture selector", ["Down"] * 6, [
        ("object:property-change:accessible-description", "combo box", None,
         "Code for SMS: (44008)"),
        ("object:property-change:accessible-name", "image", "Heart", None),
    ]),
    ("Tab to the sound selector, Tada with Down", ["shift+Tab"] + ["Down"] * 5, [
        ("object:property-change:accessible-description", "combo box", None,
         "Code for SMS: (4404C)"),
    ]),
    ("Tab on to the copy button, Return", ["Tab", "Tab", "Tab", "Tab", "Return"], [
        ("object:property-change:accessible-description", "push button", "Copy",
         "Copied (4404C)"),
    ]),
    ("the sound list opened, Oooh chosen in it, closed with Return",
     ["Tab", "alt+Down", "Up", "Return"], [
         ("object:property-change:accessible-description", "combo box", None,
          "Code for SMS: (4403B)"),
         ("object:state-changed:focused", "list item", "Oooh", 0),
         ("object:state-changed:focused", "combo box", "Oooh", 1),
     ]),
]

heard = []


def note(event):
    try:
        source = event.source
        if event.type.startswith("object:state-changed"):
            carried = event.detail1
        elif event.type.endswith("description"):
            carried = source.get_description()
        else:
            carried = source.get_name()
        heard.append((event.type, source.get_role_name(), source.get_name(), carried))
    except GLib.Error:
        pass


listener = Atspi.EventListener.new(note)
for kind in ("object:property-change:accessible-description",
             "object:property-change:accessible-name", "object:state-changed:focused"):
    listener.register(kind)
pump(0.3)

window = sys.argv[1]
for what, keys, expected in steps:
    heard.clear()
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)
    pump(1.0)
    for kind, role, name, carried in expected:
        if not any(h[0] == kind and h[1] == role and (name is None or h[2] == name) and
                   (carried is None or h[3] == carried) for h in heard):
            faults.append(f"{what}: no {kind} from {role} {name or ''} with {carried!r}; "
                          f"heard {heard}")

# Once the list is closed, nothing in it says it has the focus.
for i in range(frame.get_application().get_child_count()):
    top = frame.get_application().get_child_at_index(i)
    stack = [top]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.get_role_name() == "list item" and node.get_state_set().contains(
                Atspi.StateType.FOCUSED):
            faults.append(f'the closed list\'s entry "{node.get_name()}" is still focused')
        stack.extend(node.get_child_at_index(k) for k in range(node.get_child_count()))

for fault in faults:
    print("FAIL:", fault)
sys.exit(1 if faults else 0)
