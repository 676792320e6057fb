#pragma once

// What the window tests share: a fresh window for each test, shown and active like a newly
// started program's; choosing an entry with the mouse; the nearest-neighbour stretch the preview
// must match; and a main that runs the tests under the program's own application object.

#include "main/form1.h"
#include "platform/application.h"
#include "platform/combobox.h"
#include "tests/nearest.h"

#include <QAbstractItemView>
#include <QApplication>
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

// A test object whose tests each open a fresh window; its cleanup closes it with form.reset().
class Fixture : public QObject {
protected:
    std::unique_ptr<TForm1> form;

    TForm1 &Open()
    {
        form = windowtest::Open();
        return *form;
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
