#include <winsock2.h>
// After winsock2.h, which must come first.
#include <windows.h>
//
#include <knownfolders.h>
#include <mmsystem.h>
#include <shlobj.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/build_settings.hpp"
#include "platform/sdl/game_home.hpp"
#include "platform/sdl/game_home_win32.hpp"
#include "platform/sdl/path_text.hpp"
#include "platform/sdl/wide_text_win32.hpp"

namespace pockmire {
namespace {

namespace fs = std::filesystem;

OwnedHandle owned(HANDLE handle) {
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, other calls with null; after this a
    // single test covers both.
    return OwnedHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

/// The user's roaming application data, whatever letters the user's name holds.
fs::path roaming_folder() {
    PWSTR path = nullptr;
    const HRESULT found = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &path);
    const fs::path folder = SUCCEEDED(found) ? fs::path(path) : fs::path();
    // The system's text must be freed even when the call failed, and only after the path has
    // copied it.
    CoTaskMemFree(path);
    if (folder.empty()) throw std::runtime_error("can't find the folder for the game's files");
    return folder;
}

fs::path own_folder() {
    std::vector<wchar_t> path(MAX_PATH);
    while (true) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A length equal to the buffer's size means the name was cut off, so the buffer doubles,
        // from 260 to 520 and on, until it fits.
        if (length < path.size()) return fs::path(path.data(), path.data() + length).parent_path();
        path.resize(path.size() * 2);
    }
}

/// Sockets for the wait on the server, given back when the wait is over.
struct Sockets {
    Sockets() { ready = WSAStartup(MAKEWORD(2, 2), &data) == 0; }
    ~Sockets() {
        // Only a successful WSAStartup may be paired with a WSACleanup.
        if (ready) WSACleanup();
    }
    Sockets(const Sockets&) = delete;
    Sockets& operator=(const Sockets&) = delete;

    WSADATA data{};
    bool ready = false;
};

/// Sleeps and waits of a millisecond, while the game runs, so that the frames keep their pace.
struct FineTimer {
    // The same period must be given to timeEndPeriod, and only if this call succeeded.
    FineTimer() { fine = timeBeginPeriod(1) == TIMERR_NOERROR; }
    ~FineTimer() {
        if (fine) timeEndPeriod(1);
    }
    FineTimer(const FineTimer&) = delete;
    FineTimer& operator=(const FineTimer&) = delete;

    bool fine = false;
};

}  // namespace

// Tries a real connection to this machine and drops it at once. Winsock must be started first, or
// the answer is false.
bool listening(int port) {
    const SOCKET probe = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (probe == INVALID_SOCKET) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    closesocket(probe);
    return connected;
}

void CloseHandleOf::operator()(void* handle) const {
    CloseHandle(handle);
}

fs::path game_folder_in(const fs::path& base) {
    const fs::path folder = base / L"Pockmire";
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && fs::is_directory(folder, error)) return folder;
    const std::string reason =
        error ? system_words(static_cast<unsigned long>(error.value())) : "a file stands in its place";
    throw std::runtime_error("can't make the folder for the game's files: " + utf8_name(folder) + " (" +
                             reason + ")");
}

std::optional<InstanceLock> InstanceLock::take(const fs::path& folder) {
    const fs::path file = folder / L"pockmire.lock";
    // Sharing nothing makes the open handle the lock: a second open fails while this one lives.
    // The system closes it even after a crash, so a lock file left behind blocks nobody.
    OwnedHandle held = owned(CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (held) return InstanceLock(std::move(held));
    const DWORD error = GetLastError();
    // Only this error means another holder; any other is thrown with the system's words.
    if (error == ERROR_SHARING_VIOLATION) return std::nullopt;
    throw std::runtime_error("can't lock the folder for the game's files: " + utf8_name(file) + " (" +
                             system_words(error) + ")");
}

fs::path stand_in_program(const fs::path& game_folder) {
    return game_folder / L"server" / L"pockmire-server.exe";
}

// Doesn't report failure by throwing: each early return leaves no process, so running() answers
// false and the game goes on without the server.
StandInServer::StandInServer(const fs::path& program, std::string_view port) {
    int number = 0;
    if (std::from_chars(port.data(), port.data() + port.size(), number).ec != std::errc{}) return;

    group_ = owned(CreateJobObjectW(nullptr, nullptr));
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    // The system ends the server when the last handle to the group closes, which also happens if
    // the game crashes. group_ must therefore live as long as the server is needed.
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!group_ || SetInformationJobObject(group_.get(), JobObjectExtendedLimitInformation, &limits,
                                           sizeof limits) == 0) {
        return;
    }

    // The state goes to a folder within the working folder, as on every system.
    std::wstring command = L"\"" + program.wstring() + L"\" server " + wide(port);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION started{};
    // Started suspended, so that it runs none of its code before it has joined the group. The
    // command is a buffer of its own because CreateProcessW may write to it.
    if (CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE,
                       CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &start, &started) == 0) {
        return;
    }
    process_ = owned(started.hProcess);
    const OwnedHandle thread = owned(started.hThread);
    // A server outside the group would outlive the game, so it never runs.
    if (AssignProcessToJobObject(group_.get(), process_.get()) == 0) {
        TerminateProcess(process_.get(), 1);
        process_.reset();
        return;
    }
    ResumeThread(thread.get());

    // The game asks for its configuration at once, so the server must be listening by then.
    const Sockets sockets;
    // At most 100 pauses of 10 ms, about a second, besides the time the connections take. The wait
    // ends early if the server has exited, and running out of tries is no error.
    for (int tries = 0; sockets.ready && tries < 100 && running() && !listening(number); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

bool StandInServer::running() const {
    // A wait of zero returns at once; a timeout means the process hasn't ended.
    return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

// Members are made from top to bottom, so the lock finds its folder ready, and destroyed in
// reverse, so the server's group closes before the lock is let go.
struct GameHome::Parts {
    FineTimer timer;
    fs::path folder = game_folder_in(roaming_folder());
    std::optional<InstanceLock> lock = InstanceLock::take(folder);
    // Stays empty until the constructor has changed the working folder.
    std::optional<StandInServer> server;
};

GameHome::GameHome() : parts_(std::make_unique<Parts>()) {
    // Comes before anything else, so a second game leaves without starting a server.
    if (!parts_->lock) throw AlreadyRunning();
    std::error_code error;
    fs::current_path(parts_->folder, error);
    if (error)
        throw std::runtime_error("can't open the folder for the game's files: " + utf8_name(parts_->folder) +
                                 " (" + system_words(static_cast<unsigned long>(error.value())) + ")");
    if (!kStandInPort.empty()) parts_->server.emplace(stand_in_program(own_folder()), kStandInPort);
}

GameHome::~GameHome() = default;

void tell_player(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // A game started from the desktop has no error output that anyone reads.
    const HANDLE output = GetStdHandle(STD_ERROR_HANDLE);
    // An error output sent to a file counts as one, so no box opens then. The box holds the caller
    // until the player closes it.
    if (output == nullptr || output == INVALID_HANDLE_VALUE)
        MessageBoxW(nullptr, wide(line).c_str(), L"Pockmire", MB_OK | MB_ICONERROR);
}

}  // namespace pockmire
