// Loaded into the game by the refused-save test (LD_PRELOAD): from the Nth open of the save file on, with N
// in $POCKMIRE_REFUSE_FROM, every open of it fails with EACCES, as when the system takes the file away from
// the game while it runs. Every other file is opened as usual.

#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

std::atomic<long> opens{0};

bool is_the_save(const char* path) {
    constexpr std::string_view name = "HALCYdat.ini";
    const std::string_view file = path == nullptr ? std::string_view() : std::string_view(path);
    return file == name || (file.ends_with(name) && file[file.size() - name.size() - 1] == '/');
}

/// Whether this open is refused; each open of the save counts, refused or not.
bool refused(const char* path) {
    if (!is_the_save(path)) return false;
    const char* from = std::getenv("POCKMIRE_REFUSE_FROM");
    const long first = from == nullptr ? 0 : std::strtol(from, nullptr, 10);
    const long count = ++opens;
    if (first <= 0 || count < first) return false;
    errno = EACCES;
    return true;
}

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// The mode that follows the flags, which is there only when a file may be made.
mode_t mode_of(int flags, va_list arguments) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    static const auto next = real<int (*)(const char*, int, ...)>("open");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    return refused(path) ? -1 : next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    static const auto next = real<int (*)(const char*, int, ...)>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    return refused(path) ? -1 : next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    return refused(path) ? -1 : next(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    return refused(path) ? -1 : next(folder, path, flags, mode);
}

FILE* fopen(const char* path, const char* mode) {
    static const auto next = real<FILE* (*)(const char*, const char*)>("fopen");
    return refused(path) ? nullptr : next(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    static const auto next = real<FILE* (*)(const char*, const char*)>("fopen64");
    return refused(path) ? nullptr : next(path, mode);
}

}  // extern "C"
