#include "platform/qt/lmdedit.h"

#include "platform/application.h"
#include "platform/caret.h"
#include "platform/qt/accessible.h"
#include "platform/qt/form.h"
#include "platform/words.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleHints>
#include <QStyleOption>
#include <qdrawutil.h>

namespace platform {

TLMDEdit::TLMDEdit(TForm &owner)
    : TControl(owner, std::make_unique<qt::Edit>(*this, qt::WindowOf(owner)))
{
}

std::string TLMDEdit::Text() const
{
    return qt::ToString(qt::PeerOf<qt::Edit>(*this).text());
}

void TLMDEdit::SetText(std::string_view text)
{
    qt::PeerOf<qt::Edit>(*this).SetText(qt::ToQString(text));
}

void TLMDEdit::SelectWord()
{
    qt::PeerOf<qt::Edit>(*this).SelectWord();
}

void TLMDEdit::CopyToClipboard()
{
    qt::PeerOf<qt::Edit>(*this).CopyToClipboard();
}

namespace qt {

namespace {

constexpr int BevelWidth = 2;

// Qt shows the caret of a field whose text gets selected, focus or not (a copy selects the code
// after the copy button took the focus); here a field without the focus has a caret of no width.
class CaretOnlyWithFocus : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        // The field asks with its own style option, which says whether it has the focus.
        if (metric == PM_TextCursorWidth && option && !(option->state & State_HasFocus))
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

Edit::Edit(TLMDEdit &api, QWidget &parent)
    : QLineEdit(&parent)
    , api(api)
    , desktopFlashTime(QGuiApplication::styleHints()->cursorFlashTime())
{
    auto *style = new CaretOnlyWithFocus;
    style->setParent(this);
    setStyle(style);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setContentsMargins(BevelWidth, BevelWidth, BevelWidth, BevelWidth);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    focused = colours;
    ShowSelection(false);
    setAutoFillBackground(true);
}

void Edit::SetText(const QString &text)
{
    if (text == this->text())
        return;
    setText(text);
    setCursorPosition(0);
    // A reader follows the focus: the control the person is at tells of the new text.
    if (window()->focusWidget() != this && !text.isEmpty())
        Announce(this, accessibleName().isEmpty() ? text
                                                  : accessibleName() + QStringLiteral(": ") + text);
}

void Edit::SelectWord()
{
    const QString content = text();
    const WordSpan word = WordAt(
        std::u16string_view(QStringView(content).utf16(), static_cast<std::size_t>(content.size())),
        static_cast<std::size_t>(cursorPosition()));
    if (word.Start == word.End) {
        deselect();
        return;
    }
    setSelection(static_cast<int>(word.Start), static_cast<int>(word.End - word.Start));
}

void Edit::CopyToClipboard()
{
    if (echoMode() != QLineEdit::Normal || !hasSelectedText())
        return;
    QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Clipboard);
    Announce(this, tr("Copied %1").arg(selectedText()));
}

void Edit::ShowSelection(bool shown)
{
    QPalette colours = focused;
    if (!shown) {
        colours.setColor(QPalette::Highlight, focused.color(QPalette::Base));
        colours.setColor(QPalette::HighlightedText, focused.color(QPalette::Text));
    }
    setPalette(colours);
}

Edit::~Edit()
{
    RestoreBlinkTime();
}

void Edit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
}

void Edit::focusInEvent(QFocusEvent *event)
{
    // Qt counts a whole on-and-off cycle; the blink time is the length of each half.
    QGuiApplication::styleHints()->setCursorFlashTime(2 * CaretBlinkMs);
    blinkChanged = true;
    ShowSelection(true);
    QLineEdit::focusInEvent(event);
}

void Edit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    RestoreBlinkTime();
    ShowSelection(false);
}

void Edit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Not Qt's own word selection, which splits "(4404C)" at its parentheses.
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    Raise(api.DblClick, &api);
    SelectWord();
    if (hasSelectedText() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
}

void Edit::RestoreBlinkTime()
{
    if (!blinkChanged)
        return;
    QGuiApplication::styleHints()->setCursorFlashTime(desktopFlashTime);
    blinkChanged = false;
}

} // namespace qt
} // namespace platform
