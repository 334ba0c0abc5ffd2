/*
 * Converts text between UTF-8 and UTF-16 and puts the system's error codes into words. Each
 * conversion asks the system twice, first for the length and then for the text, so the string has
 * exactly the right size.
 */
#include "platform/sdl/wide_text_win32.hpp"

#include <windows.h>

#include <fmt/format.h>

namespace pockmire {

std::wstring wide(std::string_view utf8) {
    // The system's function treats a size of 0 as an error.
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), length);
    return text;
}

std::string utf8(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

std::string system_words(unsigned long error) {
    wchar_t* words = nullptr;
    // The system allocates the buffer itself and writes its address into words, hence the cast.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    // On failure words stays null and the length 0. The text is copied before the buffer is freed.
    std::wstring text(words != nullptr ? words : L"", length);
    LocalFree(words);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' ||
                             text.back() == L'.' || text.back() == L'\x3002')) {
        text.pop_back();
    }
    return text.empty() ? fmt::format("system error {}", error) : utf8(text);
}

}  // namespace pockmire
