#!/usr/bin/env python3
"""Turns the stored layout (a Qt Designer .ui file, catalogue already filled in) into what a
backend builds the window from, at build time.

  layout.py qt    LAYOUT UIC_COPY HEADER   the layout without its bindings, for uic, and a
                                           header whose Load() runs uic's setup, binds each
                                           component to its field and each event to its handler
  layout.py win32 LAYOUT HEADER            a header whose Load() creates every component from a
                                           table of its properties, then binds as above

Bindings are emitted as calls of platform::Bind with member pointers, so a binding to a
component, event or handler that does not exist fails to compile, on either backend."""

import os
import sys
import xml.etree.ElementTree as ET


def fail(message):
    sys.exit(f"layout.py: {message}")


def read(path):
    tree = ET.parse(path)
    root = tree.getroot()
    form_class = root.findtext("class")
    top = root.find("widget")
    if form_class is None or top is None:
        fail(f"{path}: no form class or top widget")
    return tree, root, form_class, top


def bindings(root, form_class, top):
    """The layout's connections as platform::Bind calls."""
    classes = {w.get("name"): w.get("class") for w in top.iter("widget")}
    lines = []
    for connection in root.iterfind("connections/connection"):
        sender = connection.findtext("sender")
        signal = connection.findtext("signal", "").split("(")[0]
        receiver = connection.findtext("receiver")
        slot = connection.findtext("slot", "").split("(")[0]
        if receiver != top.get("name"):
            fail(f"{sender}.{signal} is bound to {receiver}, not to the form")
        if sender not in classes:
            fail(f"{sender}.{signal}: no component {sender}")
        component = "form" if sender == top.get("name") else f"*form.{sender}"
        lines.append(f"    platform::Bind(form, {component}, &{classes[sender]}::{signal}, "
                     f"&{form_class}::{slot});")
    return lines


def children(top):
    return [w for w in top.iter("widget") if w is not top]


def qt(layout, uic_copy, header):
    tree, root, form_class, top = read(layout)
    bound = bindings(root, form_class, top)
    connections = root.find("connections")
    if connections is not None:
        root.remove(connections)
    os.makedirs(os.path.dirname(uic_copy) or ".", exist_ok=True)
    tree.write(uic_copy, encoding="UTF-8", xml_declaration=True)
    includes = sorted({c.findtext("header") for c in root.iterfind("customwidgets/customwidget")})
    out = ["// Made from the stored layout when building.", "#pragma once", ""]
    out += [f'#include "{h}"' for h in includes]
    out += ['#include "ui_form1.h"', "", "namespace layout {", "",
            f"inline void Load({form_class} &form)", "{",
            f"    Ui::{form_class} ui;", "    ui.setupUi(&form);"]
    out += [f"    form.{w.get('name')} = ui.{w.get('name')};" for w in children(top)]
    out += bound + ["}", "", "} // namespace layout", ""]
    write(header, out)


def write(path, lines):
    text = "\n".join(lines)
    try:
        with open(path, encoding="UTF-8") as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="UTF-8") as f:
        f.write(text)


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "qt":
        qt(*sys.argv[2:])
    else:
        fail("usage: layout.py qt LAYOUT UIC_COPY HEADER")
