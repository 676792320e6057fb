#pragma once

// What the window tests share: a fresh window for each test, shown and active like a newly
// started program's; pressing keys, typing and choosing an entry with the mouse; the code a
// person expects; the nearest-neighbour stretch the preview must match; and a main that runs the
// tests under the program's own application object.

#include "checkdigits.h"
#include "code/tables.h"
#include "main/form1.h"
#include "nearest.h"
#include "platform/application.h"
#include "platform/qt/button.h"
#include "platform/qt/combobox.h"
#include "platform/qt/form.h"
#include "platform/qt/label.h"
#include "platform/qt/lmdedit.h"
#include "platform/qt/pictureview.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <memory>
#include <type_traits>
#include <vector>

namespace windowtest {

// The Qt backend's widget behind the window or one of its components.
inline QWidget *Widget(const platform::TForm &form)
{
    return &platform::qt::WindowOf(form);
}
inline platform::qt::ComboBox *Widget(const platform::TComboBox *control)
{
    return &platform::qt::PeerOf<platform::qt::ComboBox>(*control);
}
inline platform::qt::Edit *Widget(const platform::TLMDEdit *control)
{
    return &platform::qt::PeerOf<platform::qt::Edit>(*control);
}
inline platform::qt::Button *Widget(const platform::TButton *control)
{
    return &platform::qt::PeerOf<platform::qt::Button>(*control);
}
inline platform::qt::SimpleLabel *Widget(const platform::TLMDSimpleLabel *control)
{
    return &platform::qt::PeerOf<platform::qt::SimpleLabel>(*control);
}
inline platform::qt::Label *Widget(const platform::TLabel *control)
{
    return &platform::qt::PeerOf<platform::qt::Label>(*control);
}
inline platform::qt::PictureView *Widget(const platform::TPictureView *control)
{
    return &platform::qt::PeerOf<platform::qt::PictureView>(*control);
}

template <class W>
requires std::is_base_of_v<QWidget, W> W *Widget(W *widget)
{
    return widget;
}

// A decoded picture as an image, sharing its pixels.
inline QImage Image(const platform::TBitmap &bitmap)
{
    return QImage(reinterpret_cast<const uchar *>(bitmap.Pixels.data()), bitmap.Width,
                  bitmap.Height, bitmap.Width * 4, QImage::Format_RGB32);
}

inline std::unique_ptr<TForm1> Open()
{
    auto form = std::make_unique<TForm1>();
    form->Show();
    QApplication::setActiveWindow(Widget(*form));
    if (!QTest::qWaitForWindowActive(Widget(*form)))
        qFatal("the window did not become active");
    return form;
}

inline void ChooseWithMouse(platform::TComboBox *control, int position)
{
    platform::qt::ComboBox *selector = Widget(control);
    selector->showPopup();
    QAbstractItemView *list = selector->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QRect item = list->visualRect(list->model()->index(position, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!list->isVisible());
}

// The code a person expects for chosen entries, checked by digit sum as a receiver would.
inline QString ExpectedCode(const QString &pictureCode, const QString &soundCode)
{
    const QString digits = pictureCode + QLatin1Char('0') + soundCode;
    const char check = checkdigits::Character(checkdigits::Sum(digits.toStdString()));
    return QLatin1Char('(') + digits + QLatin1Char(check) + QLatin1Char(')');
}

inline QString PictureCode(int position)
{
    return QString::fromLatin1(code::PictureTable()[static_cast<std::size_t>(position)].Code);
}

inline QString SoundCode(int position)
{
    return QString::fromLatin1(code::SoundTable()[static_cast<std::size_t>(position)].Code);
}

// The picture as the preview must show it at a size (nearest.h).
inline QImage Stretched(const QImage &source, QSize size)
{
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const int sy = nearest::SourceUnder(y, size.height(), source.height());
        for (int x = 0; x < size.width(); ++x)
            out.setPixel(x, y,
                         source.pixel(nearest::SourceUnder(x, size.width(), source.width()), sy));
    }
    return out;
}

// Counts each raising of a component's event and keeps its sender, while the handler bound to
// the event still runs.
class EventSpy {
public:
    explicit EventSpy(platform::TNotifyEvent &event)
        : event(event)
        , bound(event)
    {
        event = [this](platform::TObject *sender) {
            senders.push_back(sender);
            if (bound)
                bound(sender);
        };
    }
    ~EventSpy() { event = bound; }
    EventSpy(const EventSpy &) = delete;
    EventSpy &operator=(const EventSpy &) = delete;

    int count() const { return static_cast<int>(senders.size()); }

    std::vector<platform::TObject *> senders;

private:
    platform::TNotifyEvent &event;
    platform::TNotifyEvent bound;
};

// Runs `then` each time an event is raised, after the handler bound to it.
inline void After(platform::TNotifyEvent &event, std::function<void()> then)
{
    event = [bound = event, then = std::move(then)](platform::TObject *sender) {
        if (bound)
            bound(sender);
        then();
    };
}

// A test object whose tests each open a fresh window; its cleanup closes it with form.reset().
class Fixture : public QObject {
protected:
    std::unique_ptr<TForm1> form;

    TForm1 &Open()
    {
        form = windowtest::Open();
        return *form;
    }

    static void Press(QWidget *widget, Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(widget, key);
    }

    static void Type(platform::TComboBox *selector, const QString &text)
    {
        Widget(selector)->setFocus();
        QTest::keyClicks(Widget(selector)->lineEdit(), text);
    }
};

// Runs a Qt Test object headless, under the program's application object (so that an exception
// in a handler is handled as in the program). onException, when given, replaces the message box.
inline int Run(QObject &tests, int argc, char *argv[],
               std::function<void(const QString &)> onException = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::TApplication Application(argc, argv);
    Application.Initialize();
    if (onException)
        Application.OnException = [onException = std::move(onException)](const std::string &text) {
            onException(QString::fromStdString(text));
        };
    return QTest::qExec(&tests, argc, argv);
}

} // namespace windowtest
