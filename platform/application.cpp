#include "platform/application.h"

namespace platform {

TApplication *TApplication::running = nullptr;

void TApplication::Report(std::exception_ptr error)
{
    std::string message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        message = e.what();
    } catch (...) {
        message = "Unknown error";
    }
    if (OnException)
        OnException(message);
    else
        ShowException(message);
}

void HandleException(std::exception_ptr error)
{
    if (TApplication::running) {
        TApplication::running->Report(error);
        return;
    }
    // Without an application object there is no loop to carry on with.
    std::rethrow_exception(error);
}

void Raise(const TNotifyEvent &event, TObject *sender) noexcept
{
    if (!event)
        return;
    try {
        event(sender);
    } catch (...) {
        HandleException(std::current_exception());
    }
}

} // namespace platform
