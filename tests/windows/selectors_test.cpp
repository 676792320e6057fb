// The selectors in the real window: every way to choose, the change contract both backends'
// selectors keep, their height, each entry as the layout built it, and the open list.

#include "code/tables.h"
#include "driver.h"
#include "groups.h"
#include "platform/win32/text.h"
#include "selector_changes.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <string>

namespace formtest {

// Counts the selector's Change events from here on.
void CountChanges(Driver &d, platform::TComboBox *selector, int &changes)
{
    // The wrapper is installed on top of the form's own handler, so the window goes on reacting to
    // each change while it is being counted.
    d.OnMain([&] {
        platform::TNotifyEvent bound = selector->Change;
        // The earlier handler is captured by value because it must outlive this lambda's scope.
        // The counter is captured by reference, so the caller's variable must live as long as the
        // selector can still fire.
        selector->Change = [bound, &changes](platform::TObject *sender) {
            ++changes;
            bound(sender);
        };
    });
}

// The selector's change contract, the same table the Qt backend's selector is held to.
void SelectorChanges()
{
    for (const selectorchanges::Row &row : selectorchanges::Rows)
        OnFreshWindow(row.name, [&row](Driver &d) {
            platform::TComboBox *selector = d.form.ComboBox2;
            // Down moves from no entry (-1) to 0, so reaching position n takes n + 1 presses:
            // given 4 needs five, and given -1 needs none.
            for (int i = 0; i <= row.given; ++i)
                PerformOnSelector(d, selector, "field down");
            // The starting position is confirmed first, so a failed set-up is not mistaken for a
            // broken change contract.
            Check(selector->ItemIndex() == row.given,
                  std::string(row.name) + ": given " + std::to_string(row.given));
            int changes = 0;
            // Counting starts only now, which keeps the set-up's own changes out of the total.
            CountChanges(d, selector, changes);
            PerformOnSelector(d, selector, row.steps);
            const int at = selector->ItemIndex();
            Check(changes == row.changes && at == row.position,
                  std::string(row.name) + ": " + std::to_string(changes) + " changes, at " +
                      std::to_string(at) + "; expected " + std::to_string(row.changes) + ", at " +
                      std::to_string(row.position));
            // Position -1 has no table entry, so indexing with it would read outside the table.
            if (row.position >= 0)
                Check(selector->Text() == code::SoundTable()[row.position].Text,
                      std::string(row.name) + ": the selector shows \"" + selector->Text() + "\"");
            // Some steps may leave the list open. It is closed only after the checks, so the extra
            // key cannot affect what they compare.
            if (d.Dropped(selector))
                d.Key(VK_ESCAPE);
        });
}

// The closed selectors are as high as the layout has them, 21 px at 96 DPI.
void FieldHeights()
{
    OnFreshWindow("the selectors' height", [](Driver &d) {
        for (platform::TComboBox *selector : {d.form.ComboBox1, d.form.ComboBox2}) {
            RECT field{};
            // For a drop-down combo box this rectangle covers the closed field alone, since the
            // list is a window of its own.
            GetWindowRect(HandleOf(selector), &field);
            Check(field.bottom - field.top == 21,
                  "the selector is " + std::to_string(field.bottom - field.top) + " px high");
        }
    });
}

// Runs each case as set-up, counted steps and a comparison of the final state, then the shared
// change table and the height check. In the step strings p is the picture selector and s the sound
// selector; "down 6" repeats a key, while "click 5" names a zero-based position.
void Choosing()
{
    const struct {
        const char *name, *given, *steps;
        // Return in the open list adds a change of its own: four Downs and Return make 5. Escape
        // adds none, so three Downs and Escape make 3.
        int changes; // of the sound selector during the steps
        // Picture position, sound position and code, with -1 where no entry is chosen.
        State want;
    } cases[] = {
        {"arrows in the fields", "", "p down 6,s down 5", 5, {5, 4, "(4404C)"}},
        {"Up in the field", "", "p down 7,p up,s down 5", 5, {5, 4, "(4404C)"}},
        {"Down past the last entry", "s down 21", "s down", 0, {-1, 20, ExpectedCode(-1, 20)}},
        {"arrows in the open list, then Return",
         "p down,s down",
         "p open,p down 5,p return,s open,s down 4,s return",
         5,
         {5, 4, "(4404C)"}},
        {"Escape in the open list keeps what the arrows chose",
         "s down",
         "s open,s down 3,s escape",
         3,
         {-1, 3, ExpectedCode(-1, 3)}},
        {"the mouse in the open list", "", "p click 5,s click 4", 1, {5, 4, "(4404C)"}},
        {"another entry with the mouse", "s down 5", "s click 2", 1, {-1, 2, ExpectedCode(-1, 2)}},
        {"the chosen entry again with the mouse",
         "s down 5",
         "s click 4",
         1,
         {-1, 4, ExpectedCode(-1, 4)}},
        {"Return after Down in the open list",
         "s down 5",
         "s open,s down,s return",
         2,
         {-1, 5, ExpectedCode(-1, 5)}},
        {"typing leaves no entry chosen", "p down 6,s down 5", "s type x", 1, {5, -1, "(4408)"}},
        {"typing then Down", "s down 5", "s type ab,s down", 3, {-1, 0, ExpectedCode(-1, 0)}},
    };
    for (const auto &row : cases)
        OnFreshWindow(row.name, [&row](Driver &d) {
            Perform(d, row.given);
            int changes = 0;
            // Only the sound selector is counted, so "p down 6,s down 5" expects 5 changes and not
            // 11.
            CountChanges(d, d.form.ComboBox2, changes);
            Perform(d, row.steps);
            d.Settle();
            CheckState(d, row.name, row.want);
            Check(changes == row.changes, std::string(row.name) + ": " + std::to_string(changes) +
                                              " changes of the sound, " +
                                              std::to_string(row.changes) + " expected");
        });
    SelectorChanges();
    FieldHeights();
}

// Each selector's entries as the layout built them, and each one chosen gives its own code.
void EveryEntry()
{
    OnFreshWindow("every entry", [](Driver &d) {
        const auto entries = [&](platform::TComboBox *selector, auto table) {
            const HWND window = HandleOf(selector);
            // The count comes from the native control, not from the form's own view of it. An
            // error result of -1 becomes a huge unsigned number and fails the check below.
            const auto count = static_cast<std::size_t>(SendMessageW(window, CB_GETCOUNT, 0, 0));
            Check(count == table.size(), "the selector holds " + std::to_string(count) +
                                             " entries, the table " + std::to_string(table.size()));
            // Both bounds are needed: if the counts differ, neither the control nor the table is
            // read past its end.
            for (std::size_t i = 0; i < count && i < table.size(); ++i) {
                // CB_GETLBTEXT takes no buffer size, so an entry must fit in 127 characters and
                // the terminator.
                wchar_t text[128] = {};
                SendMessageW(window, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
                Check(platform::Narrow(text) == table[i].Text,
                      "entry " + std::to_string(i) + " is \"" + platform::Narrow(text) + "\"");
            }
        };
        entries(d.form.ComboBox1, code::PictureTable());
        entries(d.form.ComboBox2, code::SoundTable());
        const int pictures = static_cast<int>(code::PictureTable().size());
        const int sounds = static_cast<int>(code::SoundTable().size());
        // No sound has been chosen yet, so each picture's code is checked with the sound at -1.
        for (int picture = 0; picture < pictures; ++picture) {
            d.ChooseWithMouse(d.form.ComboBox1, picture);
            CheckState(d, "picture " + std::to_string(picture),
                       {picture, -1, ExpectedCode(picture, -1)});
        }
        // The picture loop must run first: it leaves the last picture chosen, which is why every
        // state here expects pictures - 1.
        for (int sound = 0; sound < sounds; ++sound) {
            d.ChooseWithMouse(d.form.ComboBox2, sound);
            CheckState(d, "sound " + std::to_string(sound),
                       {pictures - 1, sound, ExpectedCode(pictures - 1, sound)});
        }
    });
}

// The open list: eight rows, and wide enough for its longest entry.
void OpenList()
{
    OnFreshWindow("the open list", [](Driver &d) {
        for (platform::TComboBox *selector : {d.form.ComboBox1, d.form.ComboBox2}) {
            // F4 opens the list of the combo box that has the focus, so the focus has to be moved
            // first.
            d.FocusOn(selector);
            d.Key(VK_F4);
            const HWND list = d.List(selector);
            RECT area{};
            // A client rectangle starts at 0,0, so its right and bottom are the width and height
            // without the border.
            GetClientRect(list, &area);
            const auto row = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
            // Whole-number division ignores a partial row: with 13 px rows, heights from 104 to
            // 116 px count as eight. The test for row > 0 also keeps an error result out of the
            // division.
            Check(row > 0 && area.bottom / row == 8,
                  "the list shows " + std::to_string(row > 0 ? area.bottom / row : 0) + " rows");
            int widest = 0;
            const HDC dc = GetDC(list);
            // A fresh device context holds the system font, so the list's own font is selected to
            // get the widths it really draws.
            const HGDIOBJ old =
                SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
            const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                wchar_t text[128] = {};
                SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
                SIZE size{};
                GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
                widest = std::max<int>(widest, size.cx);
            }
            // The original font goes back before the context is released, so the list's font is
            // not left selected in it.
            SelectObject(dc, old);
            ReleaseDC(list, dc);
            RECT field{};
            GetWindowRect(HandleOf(selector), &field);
            RECT outside{};
            GetWindowRect(list, &outside);
            // The longest entry must fit, the list must be no narrower than the field, and it must
            // not be needlessly wide. With a 200 px entry and a 150 px field, the inside may be
            // 200 to 240 px.
            Check(area.right >= widest &&
                      outside.right - outside.left >= field.right - field.left &&
                      area.right <= std::max<int>(widest + 40, field.right - field.left),
                  "the list is " + std::to_string(area.right) +
                      " px wide inside, its longest entry " + std::to_string(widest));
            // This list is closed before the loop gives the other selector the focus.
            d.Key(VK_ESCAPE);
        }
    });
}

} // namespace formtest
