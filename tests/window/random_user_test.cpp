// Thousands of random actions on the real window, as a restless person would make them, and
// after every one the rules that must always hold. PLIMSMS_RANDOM_ACTIONS sets how many (a few
// thousand by default), PLIMSMS_RANDOM_SEED the seed, which a failure prints.

#include "checkdigits.h"
#include "code/tables.h"
#include "main/form1.h"
#include "media/lmdlimage.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/label.h"
#include "platform/lmdedit.h"
#include "window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <random>

using windowtest::Widget;

// Plays a seeded run of random input against one open window and compares the outcome with a small
// model of its own: which selectors have changed and which picture was chosen last. The test opens
// the window, hooks both selectors' Change events and then loops over Act(), which sends one
// action and lets the hooks run inside it. The hooks compare the code field with Expected(); the
// loop compares the Play button, the preview and the selector positions after the action. Check()
// keeps the first broken rule in failure, which ends the loop.
class RandomUserTest : public QObject {
    Q_OBJECT

private:
    // The source of the random choices, seeded before the first draw. A draw added, removed or
    // moved shifts what later actions do, so a seed noted from an earlier run then replays
    // something else.
    std::mt19937 random;
    std::unique_ptr<TForm1> form;
    QString failure;             // the first rule broken, with the action that broke it
    QString action;              // what was just done
    bool pictureTouched = false; // the code labels hold "00" and "0" until their selector changes
    bool soundTouched = false;
    // The entry the preview should show. It starts at 0, the entry expected before a picture is
    // chosen, and keeps its value when the picture selector goes to -1.
    int shownPicture = 0;

    // Gives 0 to below - 1, both included, so Pick(2) is a coin toss and Pick(3) is non-zero two
    // times in three. below must be at least 1, or the range is invalid.
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    // length counts picked characters, not UTF-16 units: the last entry of the list takes two
    // units, so a text of length 4 can have a size() of up to 8.
    QString RandomText(int length)
    {
        static const QStringList characters = [] {
            QStringList list;
            for (QChar c : QStringLiteral(
                     " ()0123456789ABCKabcxyz-_.,!?\t\u00e9\u00fc\u00df\u20ac\u6f22\u5b57"))
                list.append(QString(c));
            list.append(QString::fromUcs4(U"\U0001F600", 1)); // beyond 16 bits
            return list;
        }();
        QString text;
        for (int i = 0; i < length; ++i)
            text += characters.at(Pick(static_cast<int>(characters.size())));
        return text;
    }

    // Types text as a keyboard would, characters outside ASCII included.
    static void Type(QWidget *widget, const QString &text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A surrogate pair goes out as one key event, since half a pair is no character. For
            // "a", an emoji and "b", size() is 4: i visits 0, then 1 with a length of 2, is moved
            // on to 2, and the loop's own step takes it to 3.
            const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
            const QString character = text.mid(i, length);
            i += length - 1;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }

    // Keeps the first broken rule and ignores later ones, which may merely follow from it. It
    // stops nothing itself: the loop in the test looks at failure after the action.
    void Check(bool rule, const QString &what)
    {
        if (!rule && failure.isEmpty())
            failure = QStringLiteral("%1 (after: %2)").arg(what, action);
    }

    // What the field must hold right after a selector changed.
    QString Expected() const
    {
        const int picture = form->ComboBox1->ItemIndex(), sound = form->ComboBox2->ItemIndex();
        // An untouched selector counts with its starting code, so the first change of one selector
        // is checked against the other's "00" or "0".
        const QString pictureCode =
            pictureTouched ? QString::fromLatin1(
                                 code::PictureLookup(picture).Code.data(),
                                 static_cast<qsizetype>(code::PictureLookup(picture).Code.size()))
                           : QStringLiteral("00");
        const QString soundCode =
            soundTouched
                ? QString::fromLatin1(code::SoundLookup(sound).data(),
                                      static_cast<qsizetype>(code::SoundLookup(sound).size()))
                : QStringLiteral("0");
        // The sound enters the sum by its position, not by the characters of its code, and -1
        // counts as 0. With picture code "44" and sound position 4 the sum is 4 + 4 + 4 = 12,
        // whose character is C; with sound code "4" the field must read (4404C).
        const int n = checkdigits::Sum(pictureCode.toStdString()) + std::max(sound, 0);
        return QLatin1Char('(') + pictureCode + QLatin1Char('0') + soundCode +
               QLatin1Char(checkdigits::Character(n)) + QLatin1Char(')');
    }

    // Sends one action chosen at random. action is set before the input goes out, because the
    // Change hooks run while the input is handled and put it in their message. Arrow keys and
    // clicks on the window have two of the twelve numbers each, the other kinds one.
    void Act()
    {
        TForm1 &w = *form;
        QWidget *window = Widget(w);
        switch (Pick(12)) {
        case 0:
        case 1: {
            platform::TComboBox *selector = Pick(2) ? w.ComboBox1 : w.ComboBox2;
            // Down is twice as likely as Up, so the selector tends to move on through its entries
            // instead of staying near the first.
            const Qt::Key key = Pick(3) ? Qt::Key_Down : Qt::Key_Up;
            action = QStringLiteral("%1 in %2")
                         .arg(key == Qt::Key_Down ? "Down" : "Up", Widget(selector)->objectName());
            Widget(selector)->setFocus();
            QTest::keyClick(Widget(selector), key);
            break;
        }
        case 2: {
            platform::TComboBox *selector = Pick(2) ? w.ComboBox1 : w.ComboBox2;
            const QString text = RandomText(1 + Pick(4));
            action = QStringLiteral("typed \"%1\" into %2").arg(text, Widget(selector)->objectName());
            Widget(selector)->setFocus();
            Type(Widget(selector)->lineEdit(), text);
            break;
        }
        case 3: {
            platform::TComboBox *selector = Pick(2) ? w.ComboBox1 : w.ComboBox2;
            action = QStringLiteral("Backspace in %1").arg(Widget(selector)->objectName());
            Widget(selector)->setFocus();
            QTest::keyClick(Widget(selector)->lineEdit(), Qt::Key_Backspace);
            break;
        }
        case 4: {
            // Two times in three a short text of 1 to 20 characters, otherwise 2000 to 4999, far
            // longer than a code.
            const QString text = RandomText(Pick(3) ? 1 + Pick(20) : 2000 + Pick(3000));
            QWidget *target = Pick(2) ? static_cast<QWidget *>(Widget(w.edit1))
                                      : static_cast<QWidget *>(Widget(w.ComboBox1)->lineEdit());
            action = QStringLiteral("pasted %1 characters into %2")
                         .arg(text.size())
                         .arg(target == Widget(w.edit1) ? "the code field" : "the picture selector");
            QGuiApplication::clipboard()->setText(text);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            break;
        }
        case 5: {
            const QString text = RandomText(1 + Pick(6));
            action = QStringLiteral("typed \"%1\" into the code field").arg(text);
            Widget(w.edit1)->setFocus();
            // The caret goes anywhere from before the first character to after the last. The + 1
            // includes that end place and keeps Pick() valid for an empty field.
            Widget(w.edit1)->setCursorPosition(Pick(static_cast<int>(Widget(w.edit1)->text().size()) + 1));
            Type(Widget(w.edit1), text);
            break;
        }
        case 6:
        case 7: {
            // A point within the 405 x 145 window. The click goes to the window's handle, not to a
            // chosen widget, so Qt finds what lies there.
            const QPoint at(Pick(405), Pick(145));
            const bool twice = Pick(4) == 0;
            action = QStringLiteral("%1 at %2,%3")
                         .arg(twice ? "double-click" : "click")
                         .arg(at.x())
                         .arg(at.y());
            if (twice)
                QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
            else
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
            break;
        }
        case 8:
            action = QStringLiteral("copy");
            QTest::mouseClick(Widget(w.BitBtn1), Qt::LeftButton);
            break;
        case 9:
            action = QStringLiteral("play");
            // Sent whatever the sound position, so also while Play should be disabled.
            QTest::mouseClick(Widget(w.Button1), Qt::LeftButton);
            break;
        case 10: {
            action = QStringLiteral("double-click in the code field");
            QTest::mouseDClick(Widget(w.edit1), Qt::LeftButton, {},
                               QPoint(Pick(Widget(w.edit1)->width()), Pick(Widget(w.edit1)->height())));
            break;
        }
        default: {
            action = QStringLiteral("Tab");
            // With no focused widget the key goes to the window itself.
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            QTest::keyClick(focus, Qt::Key_Tab, Pick(3) ? Qt::NoModifier : Qt::ShiftModifier);
            break;
        }
        }
        // A popup opened by a click goes away again, as a person would close it.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

private slots:
    void cleanupTestCase() { form.reset(); } // while the application object is still there

    void restlessPersonBreaksNoRule()
    {
        const int actions = qEnvironmentVariableIsSet("PLIMSMS_RANDOM_ACTIONS")
                                ? qEnvironmentVariableIntValue("PLIMSMS_RANDOM_ACTIONS")
                                : 3000;
        const unsigned seed =
            qEnvironmentVariableIsSet("PLIMSMS_RANDOM_SEED")
                ? static_cast<unsigned>(qEnvironmentVariableIntValue("PLIMSMS_RANDOM_SEED"))
                : 20261222u;
        random.seed(seed);

        form = windowtest::Open();
        TForm1 &w = *form;
        // Runs after the window's own handler, so it sees what the handler left.
        for (platform::TComboBox *selector : {w.ComboBox1, w.ComboBox2}) {
            // The flag is set before Expected() reads it. The field is compared here and not after
            // every action, because typing or pasting into it may leave other text there until a
            // selector next changes.
            windowtest::After(selector->Change, [this, selector, &w] {
                (selector == w.ComboBox2 ? soundTouched : pictureTouched) = true;
                // A position of -1 leaves the model alone: after entry 5 and then -1, the preview
                // must still show entry 5.
                if (w.ComboBox1->ItemIndex() >= 0)
                    shownPicture = w.ComboBox1->ItemIndex();
                Check(Widget(w.edit1)->text() == Expected(),
                      QStringLiteral("the code field holds \"%1\", not \"%2\"")
                          .arg(Widget(w.edit1)->text(), Expected()));
            });
        }

        for (int i = 0; i < actions && failure.isEmpty(); ++i) {
            Act();
            // Positions -1 and 0 both leave Play disabled; it is enabled from position 1 on.
            Check(Widget(w.Button1)->isEnabled() == (w.ComboBox2->ItemIndex() > 0),
                  QStringLiteral("Play is %1 at sound position %2")
                      .arg(Widget(w.Button1)->isEnabled() ? "enabled" : "disabled")
                      .arg(w.ComboBox2->ItemIndex()));
            Check(w.image1->ListIndex() == shownPicture,
                  QStringLiteral("the preview shows entry %1, not %2")
                      .arg(w.image1->ListIndex())
                      .arg(shownPicture));
            Check(w.ComboBox1->ItemIndex() >= -1 && w.ComboBox1->ItemIndex() < 12 &&
                      w.ComboBox2->ItemIndex() >= -1 && w.ComboBox2->ItemIndex() < 21,
                  QStringLiteral("a selector position out of range"));
            // Done inside the loop, while i is still the number of the action that broke the rule,
            // counted from 0. It happens once at most, since a non-empty failure ends the loop.
            if (!failure.isEmpty())
                failure = QStringLiteral("action %1 of seed %2: %3").arg(i).arg(seed).arg(failure);
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        qInfo("%d random actions with seed %u", actions, seed);
    }
};

int main(int argc, char *argv[])
{
    QString error;
    RandomUserTest tests;
    // The callback stores the message of an error raised in a handler. It is looked at apart from
    // the result, so the program ends with 1 even if the tests themselves passed.
    const int result =
        windowtest::Run(tests, argc, argv, [&error](const QString &message) { error = message; });
    if (!error.isEmpty()) {
        qCritical("a handler raised: %s", qPrintable(error));
        return 1;
    }
    return result;
}

#include "random_user_test.moc"
