// The Windows side of the platform: the game's folder, its saves, one game at a time, links, the system,
// and the stand-in server that the game brings up.

#include <winsock2.h>
// After winsock2.h, which must come first.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/sdl/disk_files.hpp"
#include "platform/sdl/game_home_win32.hpp"
#include "platform/sdl/path_text.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "platform/sdl/wide_text_win32.hpp"

namespace pockmire {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A folder of the user's whose name holds letters beyond ASCII, as a user name may.
struct WideFolder : testing::Test {
    // The base member is set before this body runs, so the folder's name is ready here.
    WideFolder() { fs::create_directories(base); }
    // Takes the error code form of remove_all, because an exception that leaves a destructor ends
    // the whole test program.
    ~WideFolder() override {
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }

    // The process id keeps two runs at the same time out of each other's folder: process 4242 gets
    // a name that ends in 4242. Tests of one process share the name, so each must leave the folder
    // free to be removed.
    fs::path base =
        fs::path(wide(testing::TempDir())) / (L"Zoé 日本 " + std::to_wstring(GetCurrentProcessId()));
};

TEST(WideText, KeepsEveryLetter) {
    // The escapes give the expected letters by code point, so the right side doesn't depend on how
    // the compiler reads this source. The left side does need its literal to be UTF-8.
    EXPECT_EQ(wide("Zoé 日本"), L"Zo\u00e9 \u65e5\u672c");
    EXPECT_EQ(wide(""), L"");
}

TEST_F(WideFolder, TheGameFolderIsMadeOnceAndHoldsTheSave) {
    const fs::path folder = game_folder_in(base);
    EXPECT_EQ(folder, base / L"Pockmire");
    // The folder exists by now, and a second call must return the same path rather than fail.
    EXPECT_EQ(game_folder_in(base), folder);

    DiskFiles files(folder);
    ASSERT_TRUE(files.write("save", "first"));
    // The second write finds a file in its place and must replace it whole, leaving no draft
    // beside it.
    ASSERT_TRUE(files.write("save", "second"));
    EXPECT_EQ(files.read("save"), "second");
    EXPECT_TRUE(fs::is_regular_file(folder / L"save"));
    EXPECT_FALSE(files.exists("save.tmp"));
}

TEST_F(WideFolder, AFolderThatCantBeMadeIsNamedForThePlayerWithBackslashes) {
    // A file stands where the folder would go.
    ASSERT_TRUE(DiskFiles(base).write("Pockmire", "not a folder"));
    // Only a std::runtime_error is caught below; an exception of another type would leave the test
    // and fail it.
    try {
        game_folder_in(base);
        FAIL() << "no folder, and no word of it";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        // The message is the fixed words, the whole path in UTF-8, and then a reason in brackets.
        // The bracket opens here and is checked to close at the very end.
        EXPECT_TRUE(message.starts_with("can't make the folder for the game's files: " + utf8_name(base) +
                                        "\\Pockmire ("))
            << message;
        EXPECT_TRUE(message.ends_with(")")) << message;
        EXPECT_NE(message.find("Zoé 日本"), std::string::npos) << message;
        EXPECT_EQ(message.find('/'), std::string::npos) << message;
    }
}

TEST_F(WideFolder, AWriteThatCantReplaceTheFileLeavesTheOldOneAndNoDraft) {
    DiskFiles files(base);
    ASSERT_TRUE(files.write("save", "old"));
    {
        // Another program reads the save and lets nobody move it meanwhile.
        const OwnedHandle reader(CreateFileW((base / L"save").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        // If the file couldn't be opened, nothing would stand in the way of the write, and the
        // next check would fail for the wrong reason.
        ASSERT_NE(reader.get(), INVALID_HANDLE_VALUE);
        EXPECT_FALSE(files.write("save", "new"));
    }
    EXPECT_EQ(files.read("save"), "old");
    EXPECT_FALSE(files.exists("save.tmp"));

    // A write doesn't make the folder it is meant for; it reports failure.
    EXPECT_FALSE(DiskFiles(base / L"missing").write("save", "new"));
}

/// Another program, as a virus scanner or a sync tool, that holds the file open and shares it with no one.
OwnedHandle hold_alone(const fs::path& file) {
    // A share mode of 0 makes every other attempt to open the file fail with
    // ERROR_SHARING_VIOLATION until this handle is closed, so the caller must keep the returned
    // handle for as long as the file should stay held.
    return OwnedHandle(
        CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

/// Lets go of what another program holds after a moment, as a scanner does.
class LetGo {
public:
    // The thread keeps a reference to the caller's handle, so the handle must outlive this object,
    // and nobody else may touch it until the destructor has joined the thread.
    explicit LetGo(OwnedHandle& held)
        : thread_([&held] {
              // This must be longer than a first try takes and shorter than what Patience::AWhile
              // allows. Otherwise the file is free from the start, or the caller gives up before
              // it is.
              std::this_thread::sleep_for(300ms);
              held.reset();
          }) {}
    ~LetGo() { thread_.join(); }
    LetGo(const LetGo&) = delete;
    LetGo& operator=(const LetGo&) = delete;

private:
    std::thread thread_;
};

TEST_F(WideFolder, AFileHeldOpenByAnotherProgramIsReadOnceItIsLetGoOrElseRefusedWithTheSystemsWords) {
    DiskFiles files(base);
    ASSERT_TRUE(files.write("save", "whole"));
    {
        const OwnedHandle holder = hold_alone(base / L"save");
        ASSERT_NE(holder.get(), INVALID_HANDLE_VALUE);
        // With Patience::Once the refusal comes back from the first try, while the holder still
        // has the file.
        const FileRead refused = files.try_read("save", Patience::Once);
        EXPECT_FALSE(refused.content);
        ASSERT_TRUE(refused.refusal);
        // The refusal names the file by its whole path, not by the short name that was asked for.
        EXPECT_EQ(refused.refusal->file, utf8_name(base / L"save"));
        EXPECT_EQ(refused.refusal->reason, system_words(ERROR_SHARING_VIOLATION));
        EXPECT_TRUE(refused.refusal->may_pass());
        EXPECT_FALSE(refused.refusal->reason.empty());
        // The reason has no full stop at its end, so it can stand inside a longer sentence.
        EXPECT_NE(refused.refusal->reason.back(), '.');
    }
    OwnedHandle holder = hold_alone(base / L"save");
    FileRead read;
    {
        // Leaving this block joins the thread, so the handle is closed and free to use again
        // before the checks below.
        const LetGo letting_go(holder);
        read = files.try_read("save", Patience::AWhile);
    }
    EXPECT_EQ(read.content, "whole");
    EXPECT_FALSE(read.refusal);
    // A missing file must not be taken for one that is there but can't be read: only the second
    // carries a refusal.
    EXPECT_FALSE(files.try_read("missing", Patience::AWhile).refusal) << "a missing file is no refusal";
}

TEST_F(WideFolder, AReplaceThatAnotherProgramHoldsUpWorksOnceItIsLetGo) {
    DiskFiles files(base);
    ASSERT_TRUE(files.write("save", "old"));
    // It reads the save, and lets others read it too but not move it.
    const auto hold = [&] {
        // Without FILE_SHARE_DELETE in the share mode, Windows refuses to rename or replace the
        // file while this handle is open.
        return OwnedHandle(CreateFileW((base / L"save").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    };
    OwnedHandle holder = hold();
    ASSERT_NE(holder.get(), INVALID_HANDLE_VALUE);
    // try_write returns the refusal, or nothing when the write worked, so a true value here means
    // failure.
    const auto refused = files.try_write("save", "new", Patience::Once);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->may_pass());
    {
        const LetGo letting_go(holder);
        // False is the good outcome: the tries went on until the other handle was closed, and then
        // the replace worked.
        EXPECT_FALSE(files.try_write("save", "new", Patience::AWhile));
    }
    EXPECT_EQ(files.read("save"), "new");
    EXPECT_FALSE(files.exists("save.tmp"));
}

TEST_F(WideFolder, ASaveThatItsOwnerMadeReadOnlyIsNotWrittenOver) {
    DiskFiles files(base);
    ASSERT_TRUE(files.write("save", "old"));
    const fs::path save = base / L"save";
    ASSERT_NE(SetFileAttributesW(save.c_str(), FILE_ATTRIBUTE_READONLY), 0);
    // The patience changes nothing here, as a read-only file is not a refusal that time would
    // lift.
    const auto refusal = files.try_write("save", "new", Patience::AWhile);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->kind, Refusal::Kind::ReadOnly);
    EXPECT_EQ(files.read("save"), "old");
    // The attribute must still be set: the write may not clear it to get its way.
    EXPECT_NE(GetFileAttributesW(save.c_str()) & FILE_ATTRIBUTE_READONLY, 0U);
    EXPECT_FALSE(files.exists("save.tmp"));
    SetFileAttributesW(save.c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder can go

    const fs::path folder = base / L"HALCYdat.ini";
    // A folder now stands under the name of a file, which both reading and writing must report as
    // NotAFile.
    fs::create_directory(folder);
    const FileRead read = files.try_read("HALCYdat.ini", Patience::AWhile);
    ASSERT_TRUE(read.refusal);
    EXPECT_EQ(read.refusal->kind, Refusal::Kind::NotAFile);
    EXPECT_EQ(files.try_write("HALCYdat.ini", "new", Patience::AWhile)->kind, Refusal::Kind::NotAFile);
}

TEST_F(WideFolder, OnlyOneGameHoldsTheFolderAtATime) {
    auto first = InstanceLock::take(base);
    ASSERT_TRUE(first.has_value());
    // The lock counts within one process too: a second take is refused even though the same
    // program holds the first.
    EXPECT_FALSE(InstanceLock::take(base).has_value());
    // Destroying the lock is what gives the folder free, with no separate call.
    first.reset();
    EXPECT_TRUE(InstanceLock::take(base).has_value());
}

// Lies outside the test so that the lambda that fills it needs no capture.
std::vector<std::string> opened;

TEST(System, OpensOnlyWebAddressesAndHandsThemOverWhole) {
    SdlPads pads;
    SdlSystem system(pads, [](const std::string& url) { opened.push_back(url); });
    // The first five fail by their scheme, by having none, by a space, or by having no host. The
    // last has characters that a command shell would act on, and must come through unchanged.
    for (const char* url : {"file:///C:/Windows/win.ini", "javascript:alert(1)", "--help",
                            "https://example.com/a b", "https://", "https://example.com/a;b&c=%22"})
        system.open_link(url);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/a;b&c=%22"});
}

TEST(System, TellsWindowsItsVersionAndLanguage) {
    SdlPads pads;
    const SystemInfo info = SdlSystem(pads).info();
    EXPECT_EQ(info.code, PlatformCode::Windows);
    EXPECT_GE(info.version, 6);  // Windows 7 and every later one
    // The language is the two-letter code alone, as "en", without the region.
    EXPECT_EQ(info.language.size(), 2U) << info.language;
}

/// The folder of the test program, which is the game's too.
fs::path own_folder() {
    std::wstring path(MAX_PATH, L'\0');
    // GetModuleFileNameW returns the number of characters it wrote, without the closing null, so
    // the resize cuts the buffer down to the path itself.
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return fs::path(path).parent_path();
}

struct StandIn : WideFolder {
    StandIn() {
        WSADATA data{};
        // Winsock must be started before any socket call in the process, and each start needs its
        // own WSACleanup.
        WSAStartup(MAKEWORD(2, 2), &data);
        // The server makes its "server" folder in the current folder, so this keeps it inside the
        // one that is removed afterwards.
        fs::current_path(base);
    }
    ~StandIn() override {
        // Must come before WideFolder's destructor, which runs after this one: Windows doesn't
        // delete a folder that is the current one of a running process.
        fs::current_path(before);
        WSACleanup();
    }

    // Set before the constructor's body changes the current folder, so it holds the one to go back
    // to.
    fs::path before = fs::current_path();
    // Ranges from 40000 to 59999, so that runs side by side seldom meet on one port: process 24680
    // gets 44680.
    int port = 40000 + static_cast<int>(GetCurrentProcessId() % 20000);
};

TEST_F(StandIn, ListensOnceStartedAndEndsWithTheGame) {
    {
        const StandInServer server(stand_in_program(own_folder()), std::to_string(port));
        ASSERT_TRUE(server.running());
        // The port must answer as soon as the constructor is done, with no waiting here.
        EXPECT_TRUE(listening(port));
        EXPECT_TRUE(fs::is_directory(base / L"server"));
    }
    bool still = true;
    // The port may stay open for a moment after the server object has gone, so this asks up to 200
    // times, 10 ms apart, or about two seconds.
    for (int tries = 0; still && tries < 200; ++tries) {
        still = listening(port);
        if (still) std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(still);
}

TEST_F(StandIn, AMissingProgramLeavesTheGameWithoutAServer) {
    // The base folder holds no such program. The constructor must not throw, only leave the server
    // not running.
    const StandInServer server(stand_in_program(base), std::to_string(port));
    EXPECT_FALSE(server.running());
}

}  // namespace
}  // namespace pockmire
