#include <windows.h>

#include "server/stop_signal.hpp"

namespace pockmire {
namespace {

HANDLE stopped() {
    static const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    return event;
}

BOOL WINAPI on_console_event(DWORD /*event*/) {
    SetEvent(stopped());
    // The system ends the process once this returns, so the wait is left a moment to return first.
    Sleep(1000);
    return TRUE;
}

}  // namespace

StopSignal::StopSignal() {
    stopped();
    SetConsoleCtrlHandler(on_console_event, TRUE);
}

void StopSignal::wait() {
    WaitForSingleObject(stopped(), INFINITE);
}

}  // namespace pockmire
