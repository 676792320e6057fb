#include "platform/application.h"

#include "platform/texts.h"
#include "platform/win32/form.h"
#include "platform/win32/text.h"

namespace platform {

// The message loop, with the keyboard handling of a dialog box.
class TApplication::Core {
public:
    int Run(const TForm::Peer &form)
    {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            const HWND main = form.Handle(); // none once the window has been destroyed
            // The dialog manager gives Return to a dialog's default button, and this window has
            // none: Return presses the push button that has the focus, as Space does.
            if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && main &&
                IsChild(main, message.hwnd) &&
                (SendMessageW(message.hwnd, WM_GETDLGCODE, 0, 0) &
                 (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
                SendMessageW(message.hwnd, BM_CLICK, 0, 0);
                continue;
            }
            // The dialog manager moves the focus with Tab, as in a dialog box.
            if (main && IsDialogMessageW(main, &message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return 0;
    }
};

TApplication::TApplication(int &argc, char **argv)
    : argc(argc)
    , argv(argv)
    , core(std::make_unique<Core>())
{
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
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    title = TitleFromFileName(Narrow(path));
}

void TApplication::ShowException(const std::string &message)
{
    const HWND owner = forms.empty() ? nullptr : forms.front()->Native().Handle();
    MessageBoxW(owner, Wide(WithFullStop(message)).c_str(), Wide(title).c_str(),
                MB_OK | MB_ICONERROR);
}

int TApplication::Run()
{
    if (forms.empty())
        return 0;
    TForm &main = *forms.front();
    main.Show();
    return core->Run(main.Native());
}

} // namespace platform
