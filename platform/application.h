#pragma once

#include "platform/component.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class TForm;

// Hands an exception from a handler to the running application object (a message box), so that
// it never unwinds through the toolkit's or the system's event dispatch.
void HandleException(std::exception_ptr error);

// Raises a component's event: runs its handler, if one is bound, and routes anything it throws
// to the application object.
void Raise(const TNotifyEvent &event, TObject *sender) noexcept;

// The application object: prepares the toolkit, owns the main window and runs the message loop.
// An exception that escapes a handler ends up here; it is shown in a message box with the error
// icon and the program's title, and the loop carries on, so one failed action never takes the
// window down.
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
        auto form = std::make_unique<Form>();
        reference = form.get();
        forms.push_back(std::move(form));
    }

    // Shows the main window and dispatches input until it closes; returns the exit code.
    int Run();

    // The executable's file name as a title (see TitleFromFileName).
    std::string Title() const { return title; }

    // Shows an error the way the message loop does.
    void ShowException(const std::string &message);

    // Replaces the message box, for tests.
    std::function<void(const std::string &message)> OnException;

    class Core; // the backend's side of it

private:
    friend void HandleException(std::exception_ptr error);
    void Report(std::exception_ptr error);

    static TApplication *running; // the application object of this process, set by the backend

    int &argc;
    char **argv;
    std::string title;
    std::unique_ptr<Core> core;
    std::vector<std::unique_ptr<TForm>> forms; // the first is the main window
};

} // namespace platform
