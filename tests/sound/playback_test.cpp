// The window's sound as heard through SDL's disk driver: Play plays the chosen clip; another
// sound entry, the same one chosen again or a click on the background stops it; "No Sound " or a
// press dragged off the window leaves it playing.

#include "main/form1.h"
#include "media/lmdwavelist.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/lmdedit.h"
#include "sound.h"
#include "window.h"

#include <QAbstractItemView>
#include <QtTest>
#include <SDL.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using windowtest::Widget;

using soundtest::Decoded;
using soundtest::Heard;
using soundtest::Samples;

// How far the written file may lag behind or run ahead of a moment: the driver's stdio buffer
// (2,048 samples) and a device buffer or two.
constexpr std::size_t Slack = 3072;

// The clip heard from the given sample on, for at least a fifth of a second.
bool Plays(const Samples &heard, std::size_t from, const Samples &clip)
{
    const std::size_t span = 11025 / 5;
    for (std::size_t offset = 0; offset + span < clip.size(); offset += 1) {
        if (from + span <= heard.size() &&
            std::equal(heard.begin() + static_cast<long>(from),
                       heard.begin() + static_cast<long>(from + span),
                       clip.begin() + static_cast<long>(offset)))
            return true;
    }
    return false;
}

bool SilentFrom(const Samples &heard, std::size_t from)
{
    return std::all_of(heard.begin() + static_cast<long>(std::min(from, heard.size())), heard.end(),
                       [](std::int16_t s) { return s == 0; });
}

} // namespace

class PlaybackTest : public windowtest::Fixture {
    Q_OBJECT

private:
    static Samples Clip(const TForm1 &w, int k) { return Decoded(w.wvl->Item(k)->Data()); }

    static void ChooseSound(TForm1 &w, int position)
    {
        Widget(w.ComboBox2)->setFocus();
        while (w.ComboBox2->ItemIndex() < position)
            QTest::keyClick(Widget(w.ComboBox2), Qt::Key_Down);
        while (w.ComboBox2->ItemIndex() > position)
            QTest::keyClick(Widget(w.ComboBox2), Qt::Key_Up);
    }

    // Lets the device play for a while and returns what it wrote.
    static Samples Listen(int ms)
    {
        QTest::qWait(ms);
        return Heard();
    }

private slots:
    void initTestCase() { std::remove(qgetenv("SDL_DISKAUDIOFILE").constData()); }

    void cleanup()
    {
        form->wvl->Item(0)->Stop(); // nothing carries over into the next case
        form.reset();
    }

    void playPlaysTheClipOfTheChosenEntry_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("clip");
        QTest::newRow("Yippi plays clip 0") << 1 << 0;
        QTest::newRow("Tada plays clip 3") << 4 << 3;
        QTest::newRow("Hmmm plays clip 19") << 20 << 19;
    }

    void playPlaysTheClipOfTheChosenEntry()
    {
        QFETCH(int, position);
        QFETCH(int, clip);
        TForm1 &w = Open();
        ChooseSound(w, position);
        QVERIFY(Widget(w.Button1)->isEnabled());
        const std::size_t before = Heard().size();
        QVERIFY(SilentFrom(Listen(300), before + Slack)); // choosing does not play
        const std::size_t pressed = Heard().size();
        QTest::mouseClick(Widget(w.Button1), Qt::LeftButton);
        QVERIFY(Plays(Listen(900), pressed + Slack, Clip(w, clip)));
    }

    void clipStopsAtOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("another sound chosen") << "another";
        QTest::newRow("the playing sound chosen again from the list") << "again";
        QTest::newRow("background clicked") << "background";
    }

    void clipStopsAtOnce()
    {
        QFETCH(QString, how);
        TForm1 &w = Open();
        ChooseSound(w, 4);
        const std::size_t pressed = Heard().size();
        QTest::mouseClick(Widget(w.Button1), Qt::LeftButton);
        QVERIFY(Plays(Listen(800), pressed + Slack, Clip(w, 3)));
        if (how == QLatin1String("background"))
            QTest::mouseClick(Widget(w)->windowHandle(), Qt::LeftButton, {}, QPoint(300, 2));
        else if (how == QLatin1String("again"))
            windowtest::ChooseWithMouse(w.ComboBox2, 4);
        else
            ChooseSound(w, 3);
        const std::size_t stopped = Heard().size() + Slack;
        QVERIFY(SilentFrom(Listen(600), stopped));
        QVERIFY(Widget(w.Button1)->isEnabled());
    }

    void noSoundLeavesTheClipPlaying()
    {
        TForm1 &w = Open();
        ChooseSound(w, 4);
        QTest::mouseClick(Widget(w.Button1), Qt::LeftButton);
        QTest::qWait(300);
        windowtest::ChooseWithMouse(w.ComboBox2, 0);
        QVERIFY(!Widget(w.Button1)->isEnabled());
        QCOMPARE(Widget(w.edit1)->text(), QStringLiteral("(00000)"));
        QTest::mouseClick(Widget(w)->windowHandle(), Qt::LeftButton, {}, QPoint(300, 2));
        const std::size_t after = Heard().size() + Slack;
        QVERIFY(Plays(Listen(800), after, Clip(w, 3)));
    }

    // A click is a press and a release inside the window: a press on the background dragged
    // off the window and released there is none, and the sound plays on.
    void pressReleasedOffTheWindowLeavesTheClipPlaying()
    {
        TForm1 &w = Open();
        ChooseSound(w, 4);
        QTest::mouseClick(Widget(w.Button1), Qt::LeftButton);
        QTest::qWait(300);
        QTest::mousePress(Widget(w)->windowHandle(), Qt::LeftButton, {}, QPoint(300, 2));
        QTest::mouseMove(Widget(w)->windowHandle(), QPoint(300, -40));
        QTest::mouseRelease(Widget(w)->windowHandle(), Qt::LeftButton, {}, QPoint(300, -40));
        const std::size_t after = Heard().size() + Slack;
        QVERIFY(Plays(Listen(800), after, Clip(w, 3)));
    }
};

int main(int argc, char *argv[])
{
    PlaybackTest tests;
    return windowtest::Run(tests, argc, argv);
}

#include "playback_test.moc"
