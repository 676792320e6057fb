/*
 * Backs plain and glyph buttons with the same Qt push button and passes its clicks, by mouse or
 * key, to the control's Click. The control's constructor makes the widget as a child of the form's
 * window; later caption and glyph calls reach it through the peer.
 */
#include "platform/qt/button.h"

#include "platform/application.h"
#include "platform/glyphkey.h"
#include "platform/qt/bmp.h"
#include "platform/qt/form.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>

namespace platform {

TButton::TButton(TForm &owner)
    : TControl(owner, std::make_unique<qt::Button>(*this, qt::WindowOf(owner)))
{
}

TButton::TButton(TForm &owner, std::unique_ptr<Peer> peer)
    : TControl(owner, std::move(peer))
{
}

void TButton::SetCaption(std::string_view caption)
{
    qt::PeerOf<qt::Button>(*this).setText(qt::ToQString(caption));
}

TBitBtn::TBitBtn(TForm &owner)
    : TButton(owner, std::make_unique<qt::Button>(*this, qt::WindowOf(owner)))
{
}

void TBitBtn::SetGlyph(std::string_view resource)
{
    qt::Button &button = qt::PeerOf<qt::Button>(*this);
    // In 32 bits with an opaque alpha, the toolkit's own mask keys out the same pixels.
    const QImage image =
        qt::BuiltInImage(qt::ToQString(resource)).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        // A picture that cannot be read also removes any earlier glyph.
        button.setIcon(QIcon());
        return;
    }
    // The pixels are read as one run, which works because 32-bit rows have no padding: 16 pixels
    // take exactly 64 bytes.
    const QRgb background = GlyphKeyColour(
        reinterpret_cast<const std::uint32_t *>(image.constBits()), image.width(), image.height());
    QPixmap shown = QPixmap::fromImage(image);
    shown.setMask(QBitmap::fromImage(image.createMaskFromColor(background, Qt::MaskInColor)));
    button.setIcon(QIcon(shown));
    button.setIconSize(image.size());
}

namespace qt {

Button::Button(TButton &api, QWidget &parent)
    : QPushButton(&parent)
{
    setAutoDefault(false);
    // The control is still being constructed here, so only a reference is kept; Click is read at
    // each press.
    connect(this, &QPushButton::clicked, this, [&api] { Raise(api.Click, &api); });
}

void Button::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that bit is ignored; Shift+Enter still goes to Qt.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace qt
} // namespace platform
