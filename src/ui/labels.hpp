#pragma once

#include <string>

#include "gamedata/text.hpp"

namespace pockmire {

// Words that several screens share.
inline constexpr Text kAccept{"Accept", "Aceptar", "承認"};
inline constexpr Text kCancel{"Cancel", "Cancelar", "キャンセル"};
inline constexpr Text kYes{"Yes", "Sí", "はい"};
inline constexpr Text kNo{"No", "No", "いいえ"};
inline constexpr Text kRetry{"Retry", "Reintentar", "リトライ"};
inline constexpr Text kBack{"< Back", "< Volver", "< 戻る"};
inline constexpr Text kCensored{"Censored", "Censurado", "検閲済み"};
inline constexpr Text kLimitedTime{"Limited Time", "Tiempo Limitado", "限られた時間のみ"};

/// "07:05"
std::string clock_text(long long minutes, long long seconds);

}  // namespace pockmire
