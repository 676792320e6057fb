#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class TForm;

// Hands an exception from a handler to the application object (a message box).
void HandleException(std::exception_ptr error);

// Raises a component's event: runs its handlers and routes anything they throw to the
// application object, so that nothing unwinds through the system's window procedures.
template <class Handlers> void Raise(Handlers &&handlers) noexcept
{
    try {
        handlers();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

// The application object: owns the main window and runs the message loop. An exception that
// escapes a handler is shown in a message box with the error icon and the loop carries on.
class TApplication {
public:
    TApplication(int &argc, char **argv);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    void Initialize();

    template <class Form> void CreateForm(Form *&reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        forms.push_back(std::move(form));
    }

    int Run();

    std::string Title() const { return title; }
    void ShowException(const std::string &message);

private:
    std::string title;
    std::vector<std::unique_ptr<TForm>> forms; // the first is the main window
};

} // namespace platform
