#pragma once

class QString;
class QWidget;

namespace platform::qt {

// Tells a screen reader of something that happened where the person is: the control that has
// the focus in the window of `from` carries `text` as its accessible description, which a
// reader presents at once, until that control loses the focus and gets its own back. Nothing
// changes on screen.
void Announce(QWidget *from, const QString &text);

// Makes the window and the link labels known to readers as what they are: the window as a frame
// named by its caption whose hidden components are not presented, a label lying under the
// component it names (its buddy) presented through that component, a label with a link as a
// link that can be opened. Installed once, by the first window.
void InstallAccessibleInterfaces();

} // namespace platform::qt
