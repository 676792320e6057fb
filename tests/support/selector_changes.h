// The selector's change contract, as plain data both backends' tests run: from a given entry,
// the steps a person takes in the sound selector, how many times Change is raised, and where
// the selector ends. Steps, comma-separated: "open" the list (F4 on Windows), or "press" its
// button with the mouse, pressed then released; "down", "up",
// "return", "escape" in the open list; "click N" on entry N of the open list; "hover N", the
// pointer moved over entry N of the open list; "field down" in the closed selector; "type" a
// character.
#pragma once

namespace selectorchanges {

struct Row {
    const char *name;
    int given; // the entry chosen before, -1 for none
    const char *steps;
    int changes;
    int position; // -1: no entry chosen
};

inline constexpr Row Rows[] = {
    {"another entry clicked in the list", 4, "click 3", 1, 3},
    {"the chosen entry clicked again in the list", 4, "click 4", 1, 4},
    {"Down in the open list chooses at once", 4, "open,down", 1, 5},
    {"each Down and Up in the open list", 4, "open,down,down,up", 3, 5},
    {"Down in the open list from no entry", -1, "open,down", 1, 0},
    {"Down in the list opened by its button from no entry", -1, "press,down", 1, 0},
    {"Return after Down chooses once more", 4, "open,down,return", 2, 5},
    {"Escape after Down keeps the choice", 4, "open,down,escape", 1, 5},
    {"the pointer over the open list only highlights", 4, "open,hover 7,escape", 0, 4},
    {"Down in the field moves on from the choice, not from the pointer's highlight", 4,
     "open,hover 7,escape,field down", 1, 5},
    {"Down past the last entry in the open list", 20, "open,down,escape", 0, 20},
    {"Down in the closed field", 4, "field down", 1, 5},
    {"Down past the last entry in the closed field", 20, "field down", 0, 20},
    {"typing", 4, "type", 1, -1},
};

} // namespace selectorchanges
