#pragma once

// What the window tests share: a fresh window for each test, shown and active like a newly
// started program's; pressing keys, typing and choosing an entry with the mouse; the code a
// person expects; the nearest-neighbour stretch the preview must match; and a main that runs the
// tests under the program's own application object.

#include "checkdigits.h"
#include "code/tables.h"
#include "main/form1.h"
#include "platform/application.h"
#include "platform/combobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <memory>

namespace windowtest {

inline std::unique_ptr<TForm1> Open()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the window did not become active");
    return form;
}

inline void ChooseWithMouse(platform::TComboBox *selector, int position)
{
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

// Nearest-neighbour stretching as a person would do it by hand: each target pixel takes the
// source pixel under its centre.
inline QImage Stretched(const QImage &source, QSize size)
{
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const int sy = static_cast<int>((y + 0.5) * source.height() / size.height());
        for (int x = 0; x < size.width(); ++x) {
            const int sx = static_cast<int>((x + 0.5) * source.width() / size.width());
            out.setPixel(x, y, source.pixel(sx, sy));
        }
    }
    return out;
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
        selector->setFocus();
        QTest::keyClicks(selector->lineEdit(), text);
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
    Application.OnException = std::move(onException);
    return QTest::qExec(&tests, argc, argv);
}

} // namespace windowtest
