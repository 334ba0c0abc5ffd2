#include <windows.h>
// After windows.h, which it needs.
#include <objbase.h>
#include <shellapi.h>

#include "platform/sdl/sdl_system.hpp"
#include "platform/sdl/wide_text_win32.hpp"

namespace pockmire {

int system_version() {
    // The system's own kernel tells the truth, where GetVersionEx answers what the program was made for.
    using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    HMODULE kernel = GetModuleHandleW(L"ntdll.dll");
    const auto get_version = kernel != nullptr ? reinterpret_cast<GetVersion>(reinterpret_cast<void (*)()>(
                                                     GetProcAddress(kernel, "RtlGetVersion")))
                                               : nullptr;
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (get_version == nullptr || get_version(&version) != 0) return 0;
    return static_cast<int>(version.dwMajorVersion);
}

void open_in_browser(const std::string& url) {
    // The shell may hand the address to a handler that needs COM on this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    ShellExecuteW(nullptr, L"open", wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (SUCCEEDED(com)) CoUninitialize();
}

}  // namespace pockmire
