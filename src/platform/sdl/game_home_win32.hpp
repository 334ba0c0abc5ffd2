#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace pockmire {

/// Closes a handle of the system's.
struct CloseHandleOf {
    void operator()(void* handle) const;
};
using OwnedHandle = std::unique_ptr<void, CloseHandleOf>;

/// Whether something listens on the port of this machine. Needs the sockets started.
bool listening(int port);

/// The folder for the game's files within `base`, the user's roaming application data; made when missing.
/// Throws when it can't be made.
std::filesystem::path game_folder_in(const std::filesystem::path& base);

/// Held by one game at a time: a file in the game's folder, kept open without sharing. The system lets
/// go of it however the game ends.
class InstanceLock {
public:
    /// Nothing when another game holds it. Throws when the file can't be made.
    static std::optional<InstanceLock> take(const std::filesystem::path& folder);

private:
    explicit InstanceLock(OwnedHandle file) : file_(std::move(file)) {}
    OwnedHandle file_;
};

/// Where the stand-in server's program stands in the game's folder: in a folder of its own, so that a
/// player who looks for the game finds pockmire.exe alone beside its files.
std::filesystem::path stand_in_program(const std::filesystem::path& game_folder);

/// The stand-in server, with its state in the working folder, in a group of processes that the system
/// ends when the game lets go of it, even when the game is killed.
class StandInServer {
public:
    /// Starts the program and waits briefly for it to listen on the port. A program that can't be
    /// started leaves the game to play without its server, as it would without the network.
    StandInServer(const std::filesystem::path& program, std::string_view port);

    /// Whether the server's process still runs.
    [[nodiscard]] bool running() const;

private:
    OwnedHandle group_;
    OwnedHandle process_;
};

}  // namespace pockmire
