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


def value(prop):
    """A property's value as C++ arguments."""
    child = prop[0]
    tag = child.tag
    if tag in ("string", "cstring"):
        return cpp_string(child.text or "")
    if tag == "number":
        return child.text
    if tag == "bool":
        return child.text
    if tag == "rect":
        return ", ".join(child.findtext(k) for k in ("x", "y", "width", "height"))
    if tag == "font":
        family = child.findtext("family", "")
        points = child.findtext("pointsize", "8")
        underline = child.findtext("underline", "false")
        return f"platform::TFontSpec{{{cpp_string(family)}, {points}, {underline}}}"
    if tag == "color":
        return ", ".join(child.findtext(k) for k in ("red", "green", "blue"))
    if tag == "stringlist":
        return "{" + ", ".join(cpp_string(s.text or "") for s in child.iterfind("string")) + "}"
    if tag == "pixmap":
        return cpp_string(child.text or "")
    if tag == "cursorShape":
        if child.text != "PointingHandCursor":
            fail(f"pointer {child.text} has no Win32 counterpart here")
        return "platform::crHandPoint"
    fail(f"property {prop.get('name')}: no Win32 form of <{tag}>")


# The layout's properties and the setters of the Win32 components that take them. Qt's own
# accessibility properties and buddies have no counterpart among the system's controls here.
SETTERS = {
    "geometry": "SetBounds", "text": "SetCaption", "Text": "SetText", "toolTip": "SetHint",
    "enabled": "SetEnabled", "visible": "SetVisible", "font": "SetFont",
    "FontColor": "SetFontColor", "cursor": "SetCursor", "Link": "SetLink",
    "GraphicList": "SetGraphicList", "ListIndex": "setListIndex", "Items": "setItems",
    "Captions": "setCaptions",
    "GlyphFile": "SetGlyph", "windowTitle": "SetCaption", "Left": "SetLeft", "Top": "SetTop",
    "IconFiles": "SetIconFiles", "ActiveControl": "SetActiveControl",
}
IGNORED = {"accessibleName", "accessibleDescription", "buddy"}
# The components the form paints, which have a window only to carry their name to readers.
GRAPHIC = {"platform::TLabel", "platform::TLMDSimpleLabel", "media::TLMDLImage"}


def properties(widget, target, top):
    lines = []
    for prop in widget.findall("property"):
        name = prop.get("name")
        # A picture button shows its glyph alone (BS_BITMAP); its window text is the name the
        # system's screen readers give it.
        if name == "accessibleName" and widget.get("class") == "platform::TBitBtn":
            lines.append(f"    {target}->SetCaption({value(prop)});")
            continue
        if name == "accessibleName" and widget.get("class") in GRAPHIC:
            lines.append(f"    {target}->SetAccessibleName({value(prop)});")
            continue
        if name in IGNORED:
            continue
        if name not in SETTERS:
            fail(f"{widget.get('name')}: property {name} has no Win32 setter")
        setter = SETTERS[name]
        if top and name == "geometry":
            rect = prop.find("rect")
            setter = "SetClientSize"
            lines.append(f"    {target}.{setter}({rect.findtext('width')}, "
                         f"{rect.findtext('height')});")
            continue
        lines.append(f"    {target}{'.' if top else '->'}{setter}({value(prop)});")
    for item in widget.findall("item"):
        text = item.find("property[@name='text']")
        lines.append(f"    {target}->AddItem({value(text)});")
    return lines


def win32(layout, header):
    tree, root, form_class, top = read(layout)
    includes = sorted({c.findtext("header") for c in root.iterfind("customwidgets/customwidget")})
    out = ["// Made from the stored layout when building.", "#pragma once", ""]
    out += [f'#include "{h}"' for h in includes]
    out += ["", "namespace layout {", "", f"inline void Load({form_class} &form)", "{"]
    out += properties(top, "form", True)
    for widget in children(top):
        name = widget.get("name")
        out.append(f"    form.{name} = form.Add<{widget.get('class')}>({cpp_string(name)});")
        out += properties(widget, f"form.{name}", False)
    # A painted control without a name of its own is named by the label that stands for it.
    classes = {w.get("name"): w.get("class") for w in children(top)}
    for widget in children(top):
        buddy = widget.findtext("property[@name='buddy']/cstring")
        text = widget.find("property[@name='text']")
        if buddy and text is not None and classes.get(buddy) in GRAPHIC:
            out.append(f"    form.{buddy}->SetLabelText({value(text)});")
    tabs = [t.text for t in root.iterfind("tabstops/tabstop")]
    if tabs:
        out.append("    form.SetTabOrder({" + ", ".join(f"form.{t}" for t in tabs) + "});")
    out += bindings(root, form_class, top)
    out += ["}", "", "} // namespace layout", ""]
    write(header, out)


def write(path, lines):
    # Written even when unchanged: Make runs this again at every build while its output is
    # older than the layout or this script.
    with open(path, "w", encoding="UTF-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "qt":
        qt(*sys.argv[2:])
    elif len(sys.argv) == 4 and sys.argv[1] == "win32":
        win32(*sys.argv[2:])
    else:
        fail("usage: layout.py qt LAYOUT UIC_COPY HEADER | layout.py win32 LAYOUT HEADER")
