// Prints what the system's screen readers learn of each child window of the program's window,
// one line each: its class, its window text and the name its accessible object gives, as
// CLASS<TAB>TEXT<TAB>NAME in UTF-8. Run beside the program under wine by the window test.

#include <cstdio>
#include <oleacc.h>
#include <string>
#include <windows.h>

namespace {

std::string Utf8(const wchar_t *text, int length)
{
    if (length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

std::string AccessibleName(HWND window)
{
    IAccessible *accessible = nullptr;
    // __uuidof: MinGW's oleacc import library gives IID_IAccessible as the DLL's own export,
    // whose address is not the identifier.
    const HRESULT found =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void **>(&accessible));
    if (FAILED(found) || !accessible) {
        char error[48];
        std::snprintf(error, sizeof error, "(no accessible object: %08lx)",
                      static_cast<unsigned long>(found));
        return error;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string result;
    if (accessible->get_accName(self, &name) == S_OK && name) {
        result = Utf8(name, static_cast<int>(SysStringLen(name)));
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

BOOL CALLBACK Print(HWND window, LPARAM)
{
    wchar_t name[64];
    const int classLength = GetClassNameW(window, name, 64);
    wchar_t text[256];
    const int textLength = GetWindowTextW(window, text, 256);
    std::printf("%s\t%s\t%s\n", Utf8(name, classLength).c_str(), Utf8(text, textLength).c_str(),
                AccessibleName(window).c_str());
    return TRUE;
}

} // namespace

int main()
{
    // Found as other programs find it: by its window class, the form's, and its title.
    const HWND form = FindWindowW(L"TForm1", L"Plim-Sms codegenerator");
    if (!form) {
        std::printf("no window of class TForm1\n");
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    EnumChildWindows(form, Print, 0);
    CoUninitialize();
    return 0;
}
