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
// One text in Japanese too: the font has both scripts, and the space keeps the arrow as far from the word as
// in the other languages. Set in two pieces 100 units apart, the arrow touches 戻.
inline constexpr Text kBack{"< Back", "< Volver", "< 戻る"};
inline constexpr Text kCensored{"Censored", "Censurado", "検閲済み"};
inline constexpr Text kLimitedTime{"Limited Time", "Tiempo Limitado", "限られた時間のみ"};

/// "07:05"
std::string clock_text(long long minutes, long long seconds);

}  // namespace pockmire
