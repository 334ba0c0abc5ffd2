#pragma once

#include <string>
#include <string_view>

#include "platform/build_settings.hpp"

namespace pockmire {

// The server's services. Servers in use rely on these paths: never change one.
inline constexpr std::string_view kVersionService = "/PHP/updates_check.php";
inline constexpr std::string_view kRedeemService = "/PHP/redeem_check.php";
inline constexpr std::string_view kLeaderboardService = "/Pockmire/highscore.ini";
inline constexpr std::string_view kUploadService = "/PHP/Pockmire/pockmire_highscore_storage.php";
inline constexpr std::string_view kVoteService = "/PHP/Pockmire/pockmire_whosnext_storage.php";
inline constexpr std::string_view kOpenLog = "/PHP/Pockmire/pockmire_open_log.php";
inline constexpr std::string_view kUpdateLog = "/PHP/Pockmire/pockmire_update_log.php";
inline constexpr std::string_view kRedeemLog = "/PHP/Pockmire/pockmire_redeem_log.php";
inline constexpr std::string_view kLeaderboardLog = "/PHP/Pockmire/pockmire_leaderboard_log.php";

// What the version service and the redeem service are asked for.
inline constexpr std::string_view kVersionFileName = "Pockmire/pockmire_ver.txt";
inline constexpr std::string_view kCodePrefix = "Pockmire/Redeem/";
inline constexpr std::string_view kCodeSuffix = ".txt";

/// The only reply that confirms an upload.
inline constexpr std::string_view kUploadAccepted = R"({"Message":"Submitted Successfully."})";

/// The game's page on the website.
inline constexpr std::string_view kGamePage = "/games/pockmire/";

inline std::string server_url(std::string_view service, std::string_view query = "") {
    return std::string(kServer).append(service).append(query.empty() ? "" : "?").append(query);
}

}  // namespace pockmire
