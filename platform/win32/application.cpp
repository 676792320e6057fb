#include "platform/win32/application.h"

#include "platform/texts.h"
#include "platform/win32/form.h"

namespace platform {

namespace {
TApplication *running = nullptr;
}

void HandleException(std::exception_ptr error)
{
    std::string message = "Unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &known) {
        message = known.what();
    } catch (...) {
    }
    if (running)
        running->ShowException(message);
}

TApplication::TApplication(int &, char **)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    title = TitleFromFileName(Narrow(path));
    running = this;
}

TApplication::~TApplication()
{
    forms.clear();
    running = nullptr;
}

void TApplication::Initialize()
{
    // The system's own controls need no set-up; the common controls (the tooltip) are loaded
    // when first needed.
}

void TApplication::ShowException(const std::string &message)
{
    const HWND owner = forms.empty() ? nullptr : forms.front()->Handle();
    MessageBoxW(owner, Wide(WithFullStop(message)).c_str(), Wide(title).c_str(),
                MB_OK | MB_ICONERROR);
}

int TApplication::Run()
{
    if (forms.empty())
        return 0;
    TForm &main = *forms.front();
    main.Show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The dialog manager gives Return to a dialog's default button, and this window has
        // none: Return presses the push button that has the focus, as Space does.
        if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && main.Handle() &&
            IsChild(main.Handle(), message.hwnd) &&
            (SendMessageW(message.hwnd, WM_GETDLGCODE, 0, 0) &
             (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
            SendMessageW(message.hwnd, BM_CLICK, 0, 0);
            continue;
        }
        // The dialog manager moves the focus with Tab, as in a dialog box.
        if (main.Handle() && IsDialogMessageW(main.Handle(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

} // namespace platform
