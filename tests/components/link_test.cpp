// The author credit, a link: it opens through the desktop's opener, and turns off when there is
// none.

#include "platform/combobox.h"
#include "platform/lmdedit.h"
#include "platform/lmdsimplelabel.h"
#include "platform/qt/shell.h"
#include "window.h"

#include <QAccessible>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using windowtest::Widget;

class LinkTest : public windowtest::Fixture {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { form.reset(); }

    // The link's action is the click: it asks the desktop's opener, and turns the link off when
    // there is none.
    void theLinksActionOpensItAsAClickDoes()
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toUtf8());
        TForm1 &w = Open();
        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(Widget(w.LMDSimpleLabel1));
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        qputenv("PATH", path);
        QTRY_VERIFY(!w.LMDSimpleLabel1->Enabled());
        QVERIFY(link->state().disabled);
        QVERIFY(link->actionInterface()->actionNames().isEmpty());
        QCOMPARE(link->role(), QAccessible::Link);
    }

    // The credit opens its mail link with the desktop's opener, here a stand-in on PATH that
    // notes what it was given, waits until the test releases it, and answers with the status it
    // is told to. While it has not answered, more clicks start no other opener.
    void authorLinkAsksTheDesktopToOpenTheMailLink_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stillLinked");
        QTest::newRow("opened") << 0 << true;
        QTest::newRow("no handler for mail links") << 3 << false;
        QTest::newRow("opener crashed") << -1 << false;
        QTest::newRow("opener never answers") << -2 << true; // the window does not wait for it
    }

    void authorLinkAsksTheDesktopToOpenTheMailLink()
    {
        QFETCH(int, status);
        QFETCH(bool, stillLinked);
        QTemporaryDir bin;
        const QString noted = bin.filePath(QStringLiteral("opened"));
        const QString release = bin.filePath(QStringLiteral("release"));
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n"
                                    "while [ ! -e '%2' ]; do sleep 0.02; done\n%3\n")
                         .arg(noted, release,
                              status < 0 ? QStringLiteral("kill -SEGV $$")
                                         : QStringLiteral("exit %1").arg(status))
                         .toUtf8());
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Whatever happens below, the opener is let go and the PATH given back.
        struct Restore {
            QString release;
            QByteArray path = qgetenv("PATH");
            ~Restore()
            {
                QFile(release).open(QIODevice::WriteOnly);
                if (!QTest::qWaitFor([] { return !platform::qt::ShellOpening(); }, 5000))
                    qWarning("the stand-in opener did not answer");
                qputenv("PATH", path);
            }
        } restore{release};
        qputenv("PATH", bin.path().toUtf8() + ':' + restore.path);
        const auto openers = [&noted] {
            QFile file(noted);
            return file.open(QIODevice::ReadOnly)
                       ? QString::fromUtf8(file.readAll())
                             .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                       : QStringList();
        };
        const auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };

        TForm1 &w = Open();
        platform::TLMDSimpleLabel *label = w.LMDSimpleLabel1;
        const QString link = QString::fromStdString(label->Link());
        QVERIFY(link.startsWith(QStringLiteral("mailto:")));
        windowtest::EventSpy clicks(w.Click);
        QTest::mouseClick(Widget(label), Qt::LeftButton);
        QTRY_COMPARE(openers(), QStringList{link});
        QVERIFY(platform::qt::ShellOpening());
        const auto files = openFiles();
        for (int i = 0; i < 50; ++i)
            QTest::mouseClick(Widget(label), Qt::LeftButton);
        QCOMPARE(openFiles(), files);
        QCOMPARE(clicks.count(), 0);
        Press(Widget(w.ComboBox1), Qt::Key_Down, 6); // the window goes on meanwhile
        QCOMPARE(Widget(w.edit1)->text(), QStringLiteral("(44008)"));

        if (status != -2) {
            QVERIFY(QFile(release).open(QIODevice::WriteOnly));
            QTRY_VERIFY(!platform::qt::ShellOpening());
        }
        QCOMPARE(label->Enabled(), stillLinked);
        QCOMPARE(label->Link().empty(), !stillLinked);
        QCOMPARE(Widget(label)->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(Widget(label)->font().underline());
        QCOMPARE(Widget(label)->cursor().shape(), Qt::PointingHandCursor);
        if (status == -2)
            return;
        // Once answered, a click opens the link again, or falls through to the window.
        QTest::mouseClick(Widget(w)->windowHandle(), Qt::LeftButton, {}, Widget(label)->geometry().center());
        QCOMPARE(clicks.count(), stillLinked ? 0 : 1);
        QCOMPARE(platform::qt::ShellOpening(), stillLinked);
        if (stillLinked)
            QTRY_COMPARE(openers().size(), 2);
    }

    void authorLinkWithoutAnyOpenerTurnsOff()
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toUtf8());
        TForm1 &w = Open();
        QTest::mouseClick(Widget(w.LMDSimpleLabel1), Qt::LeftButton);
        qputenv("PATH", path);
        QTRY_VERIFY(!w.LMDSimpleLabel1->Enabled());
        QVERIFY(QString::fromStdString(w.LMDSimpleLabel1->Link()).isEmpty());
        QVERIFY(!platform::qt::ShellOpening());
    }
};

int main(int argc, char *argv[])
{
    LinkTest tests;
    return windowtest::Run(tests, argc, argv);
}

#include "link_test.moc"
