// Start-up probes: the program exactly as app/main.cpp starts it, and a bare Qt window of the
// same size, each reporting the moment its window was first painted and its peak memory once
// the window is idle: "<CLOCK_REALTIME ns at first paint> <peak resident KiB>".

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <string>
#include <time.h>

#ifdef PROBE_PROGRAM
#include "main/form1.h"
#include "platform/application.h"
#endif

namespace {

long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow() && !painted) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            painted = now.tv_sec * 1'000'000'000LL + now.tv_nsec;
            // Let it settle, then report as an idle window.
            QTimer::singleShot(500, [this] {
                std::printf("%lld %ld\n", painted, PeakResidentKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    long long painted = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    FirstPaint probe;
#ifdef PROBE_PROGRAM
    platform::TApplication Application(argc, argv);
    Application.Initialize();
    qApp->installEventFilter(&probe);
    Application.CreateForm(Form1);
    return Application.Run();
#else
    QApplication application(argc, argv);
    application.installEventFilter(&probe);
    QWidget window;
    window.setFixedSize(405, 145);
#ifdef PROBE_TEXT
    // The same bare window with one caption: what drawing any text costs (the font system).
    QLabel caption(QStringLiteral("Picture:"), &window);
#endif
    window.show();
    return QApplication::exec();
#endif
}
