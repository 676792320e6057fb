#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QWidget;

namespace platform {

// Hands an exception from a handler to the running application object (a message box), so
// that it never unwinds through the toolkit's event dispatch.
void HandleException(std::exception_ptr error);

// Raises a component's event: runs its handlers and routes anything they throw to the
// application object.
template <class Handlers> void Raise(Handlers &&handlers) noexcept
{
    try {
        handlers();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

// The application object: prepares the toolkit, owns the main window and runs the message loop.
// An exception that escapes a handler ends up here; it is shown in a message box and the loop
// carries on, so one failed action never takes the window down.
class TApplication {
public:
    TApplication(int &argc, char **argv);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // Connects to the display. Where there is none, says so in one line on standard error and
    // ends the process with exit code 1.
    void Initialize();

    // Creates a form and keeps it in the given reference; the first form created is the main
    // window, shown by Run.
    template <class Form> void CreateForm(Form *&reference)
    {
        reference = new Form();
        Adopt(reference);
    }

    // Shows the main window and dispatches input until it closes; returns the exit code.
    int Run();

    QString Title() const { return title; }

    // Shows an error the way the message loop does: error icon, the title as caption.
    void ShowException(const QString &message);

    // Replaces the message box, for tests and for embedding.
    std::function<void(const QString &message)> OnException;

private:
    class Core;
    friend void HandleException(std::exception_ptr error);
    void Adopt(QWidget *form);
    void Report(std::exception_ptr error);

    int &argc;
    char **argv;
    // What the toolkit is given: the program's name alone, so that no option of the toolkit's
    // own (-reverse, -style, -qwindowgeometry ...) changes the window.
    int toolkitArgc = 1;
    char *toolkitArgv[2] = {nullptr, nullptr};
    QString title;
    std::unique_ptr<Core> core;
    std::vector<std::unique_ptr<QWidget>> forms; // the first is the main window
};

} // namespace platform
