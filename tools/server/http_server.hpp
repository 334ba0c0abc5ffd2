#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace pockmire {

/// Serves the stand-in and its few pages on the loopback interface, for as long as it lives.
class HttpServer {
public:
    /// Port 0 takes any free one. Throws, with a message for the user, when the port or the folder can't be
    /// had.
    HttpServer(const std::filesystem::path& folder, int port);
    ~HttpServer();

    /// "http://127.0.0.1:47615"
    [[nodiscard]] const std::string& address() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace pockmire
