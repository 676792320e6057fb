#!/usr/bin/env python3
"""Turns the stored layout (a Qt Designer .ui file, catalogue already filled in) into the loader
the window is built from, at build time, the same for every backend:

  layout.py NAMES LAYOUT HEADER

NAMES is the table of the layout's property and event names and the component API's members
that take them (platform/layout.txt). HEADER gets an inline layout::Load(form) that names the
form's class, creates every component in the layout's order, calls the API member of each of its
properties, adds the entries of each list, then sets references between components, the tab
order, and binds each event to its handler with platform::Bind. Everything is a plain call, so a
member that the API does not declare, or a binding to a component, event or handler that does
not exist, fails to compile."""

import sys
import xml.etree.ElementTree as ET


def fail(message):
    sys.exit(f"layout.py: {message}")


def read_names(path):
    setters, events = {}, set()
    with open(path, encoding="UTF-8") as table:
        for number, line in enumerate(table, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if words[0] == "event" and len(words) == 2:
                events.add(words[1])
            elif len(words) == 3 and words[2] in ("value", "rect", "size", "component", "ignored"):
                setters[words[0]] = (words[1], words[2])
            else:
                fail(f"{path}:{number}: not a row of the table")
    return setters, events


def cpp_string(text):
    out = '"'
    for ch in text:
        if ch in '"\\':
            out += "\\" + ch
        elif 32 <= ord(ch) < 127:
            out += ch
        else:
            out += "".join(f"\\x{b:02x}" for b in ch.encode("utf-8")) + '""'
    return out + '"'


CURSORS = {"ArrowCursor": "platform::crDefault", "PointingHandCursor": "platform::crHandPoint"}


def value(prop):
    """A property's value as C++ arguments."""
    child = prop[0]
    tag = child.tag
    if tag in ("string", "cstring", "pixmap"):
        return cpp_string(child.text or "")
    if tag in ("number", "bool"):
        return child.text
    if tag == "font":
        family = child.findtext("family", "")
        points = child.findtext("pointsize", "8")
        underline = child.findtext("underline", "false")
        return f"platform::TFontSpec{{{cpp_string(family)}, {points}, {underline}}}"
    if tag == "color":
        rgb = ", ".join(child.findtext(k) for k in ("red", "green", "blue"))
        return f"platform::TColor{{{rgb}}}"
    if tag == "stringlist":
        return "{" + ", ".join(cpp_string(s.text or "") for s in child.iterfind("string")) + "}"
    if tag == "cursorShape":
        if child.text not in CURSORS:
            fail(f"property {prop.get('name')}: no pointer {child.text} in the component API")
        return CURSORS[child.text]
    fail(f"property {prop.get('name')}: no C++ form of <{tag}>")


def load(names, layout, header):
    setters, events = read_names(names)
    root = ET.parse(layout).getroot()
    form_class = root.findtext("class")
    top = root.find("widget")
    if form_class is None or top is None:
        fail(f"{layout}: no form class or top widget")
    widgets = [w for w in top.iter("widget") if w is not top]
    classes = {w.get("name"): w.get("class") for w in widgets}
    classes[top.get("name")] = top.get("class")

    body, references = [], []

    def properties(widget, target, is_form):
        for prop in widget.findall("property"):
            name = prop.get("name")
            row = setters.get(f"form:{name}") if is_form else None
            row = row or setters.get(name)
            if row is None:
                fail(f"{widget.get('name')}: property {name} is not in {names}")
            member, kind = row
            if kind == "ignored":
                continue
            if kind == "component":
                other = prop[0].text
                if other not in classes:
                    fail(f"{widget.get('name')}.{name}: no component {other}")
                references.append(f"    {target}->{member}(form.{other});")
                continue
            if kind in ("rect", "size"):
                rect = prop.find("rect")
                keys = ("x", "y", "width", "height") if kind == "rect" else ("width", "height")
                arguments = ", ".join(rect.findtext(k) for k in keys)
            else:
                arguments = value(prop)
            body.append(f"    {target}{'.' if is_form else '->'}{member}({arguments});")
        for item in widget.findall("item"):
            text = item.find("property[@name='text']")
            body.append(f"    {target}->AddItem({value(text)});")

    # First: the form's window is made under its class's name.
    body.append(f"    form.SetClassName({cpp_string(form_class)});")
    body.append(f"    form.SetName({cpp_string(top.get('name'))});")
    properties(top, "form", True)
    for widget in widgets:
        name = widget.get("name")
        body.append(f"    form.{name} = form.Add<{widget.get('class')}>({cpp_string(name)});")
        properties(widget, f"form.{name}", False)

    tabs = [t.text for t in root.iterfind("tabstops/tabstop")]
    for tab in tabs:
        if tab not in classes:
            fail(f"tab stop {tab}: no such component")
    if tabs:
        references.append("    form.SetTabOrder({" + ", ".join(f"form.{t}" for t in tabs) + "});")

    for connection in root.iterfind("connections/connection"):
        sender = connection.findtext("sender")
        event = connection.findtext("signal", "").split("(")[0]
        receiver = connection.findtext("receiver")
        slot = connection.findtext("slot", "").split("(")[0]
        if receiver != top.get("name"):
            fail(f"{sender}.{event} is bound to {receiver}, not to the form")
        if sender not in classes:
            fail(f"{sender}.{event}: no component {sender}")
        if event not in events:
            fail(f"{sender}.{event}: the event {event} is not in {names}")
        component = "form" if sender == top.get("name") else f"*form.{sender}"
        references.append(f"    platform::Bind(form, {component}, &{classes[sender]}::{event}, "
                          f"&{form_class}::{slot});")

    includes = sorted({c.findtext("header") for c in root.iterfind("customwidgets/customwidget")})
    out = ["// Made from the stored layout when building.", "#pragma once", ""]
    out += [f'#include "{h}"' for h in includes]
    out += ["", "namespace layout {", "", f"inline void Load({form_class} &form)", "{"]
    out += body + references + ["}", "", "} // namespace layout", ""]
    write(header, out)


def write(path, lines):
    # Written even when unchanged: Make runs this again at every build while its output is
    # older than the layout or this script.
    with open(path, "w", encoding="UTF-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        fail("usage: layout.py NAMES LAYOUT HEADER")
    load(*sys.argv[1:])
