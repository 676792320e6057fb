/*
 * Draws a centred line edit inside a sunken bevel and gives its caret a fixed blink rate. The rate
 * is a setting of the whole application, so it is changed on gaining focus and put back on losing
 * it.
 */
#include "platform/lmdedit.h"

#include "platform/application.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>
#include <qdrawutil.h>

namespace platform {

namespace {
constexpr int BevelWidth = 2;
}

TLMDEdit::TLMDEdit(QWidget *parent)
    : QLineEdit(parent)
    , desktopFlashTime(QGuiApplication::styleHints()->cursorFlashTime())
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    // Keeps the text clear of the bevel, which is painted over the widget's edge.
    setContentsMargins(BevelWidth, BevelWidth, BevelWidth, BevelWidth);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
}

TLMDEdit::~TLMDEdit()
{
    // A field destroyed while it has the focus would otherwise leave its rate behind.
    restoreBlinkTime();
}

void TLMDEdit::paintEvent(QPaintEvent *event)
{
    // The base class paints first, or its background could cover the bevel.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
}

void TLMDEdit::focusInEvent(QFocusEvent *event)
{
    // Qt counts a whole on-and-off cycle; the blink time is the length of each half.
    QGuiApplication::styleHints()->setCursorFlashTime(2 * CaretBlinkTime);
    blinkChanged = true;
    QLineEdit::focusInEvent(event);
}

void TLMDEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    restoreBlinkTime();
}

void TLMDEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    // Qt has selected a word by now, so a handler can replace that selection.
    Raise([this] { emit DblClick(this); });
}

void TLMDEdit::restoreBlinkTime()
{
    if (!blinkChanged)
        return;
    QGuiApplication::styleHints()->setCursorFlashTime(desktopFlashTime);
    blinkChanged = false;
}

} // namespace platform
