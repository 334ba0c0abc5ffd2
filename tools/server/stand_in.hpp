#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/ini.hpp"
#include "platform/sdl/disk_files.hpp"

namespace pockmire {

/// The game's web services, answered from readable files in one folder. The files are read anew for
/// every request, so an edit counts at once. Their names are fixed: none comes from a request.
class StandIn {
public:
    using Query = std::multimap<std::string, std::string>;

    /// Fills a new folder with the default files. Throws when it can't.
    explicit StandIn(const std::filesystem::path& folder);

    // Each returns the reply's body, which is an error text for a bad request.
    [[nodiscard]] std::string version_file(const Query& query, const std::string& own_address) const;
    [[nodiscard]] std::string leaderboard() const;
    std::string upload(const Query& query);
    std::string vote(const Query& query);
    std::string redeem(const Query& query);
    /// Appends the report as one line to the log file.
    std::string log(std::string_view file, const Query& query);

private:
    [[nodiscard]] Ini read(std::string_view file) const { return Ini(files_.read(file).value_or("")); }

    std::filesystem::path folder_;
    DiskFiles files_;
};

}  // namespace pockmire
