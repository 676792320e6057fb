// Bare Qt windows of the program's size, to hold the program's start-up against (first_paint
// measures them all the same way, from outside):
//   startup_bare          an empty window
//   startup_bare_text     the same with one caption: what drawing any text costs (the fonts)
//   startup_bare_widgets  the same with the program's style, font and kinds of control, built the
//                         plain way: what those cost before anything of ours runs

#include <QApplication>
#include <QLabel>
#include <QWidget>

#ifdef PROBE_WIDGETS
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#endif

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
#ifdef PROBE_WIDGETS
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
#endif
    QWidget window;
    window.setFixedSize(405, 145);
#if defined(PROBE_TEXT) || defined(PROBE_WIDGETS)
    QLabel caption(QStringLiteral("Picture:"), &window);
#endif
#ifdef PROBE_WIDGETS
    QFont font(QStringLiteral("Liberation Sans"), 8);
    font.setStretch(96);
    window.setFont(font);
    caption.setGeometry(6, 16, 36, 13);
    QComboBox pictures(&window), sounds(&window);
    for (QComboBox *selector : {&pictures, &sounds})
        selector->setEditable(true);
    pictures.setGeometry(47, 13, 145, 21);
    sounds.setGeometry(47, 37, 145, 21);
    QLineEdit code(&window);
    code.setGeometry(83, 69, 108, 35);
    QPushButton play(QStringLiteral("Play"), &window);
    play.setGeometry(195, 39, 49, 17);
#endif
    window.show();
    return QApplication::exec();
}
