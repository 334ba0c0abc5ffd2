#pragma once

#include "online/request_cycle.hpp"
#include "ui/dialog.hpp"

namespace pockmire {

// What the online windows of the menu and of the run say alike.

inline constexpr Text kSkip{"Skip", "Saltar", "スキップ"};
inline constexpr Text kRefresh{"Refresh", "Actualizar", "リフレッシュ"};
inline constexpr Text kUploading{"Uploading data...", "Subiendo datos...", "データをアップロード中..."};
inline constexpr Text kSearching{"Searching for data...", "Buscando datos...", "データをチェック中..."};

inline constexpr CycleTexts kVersionCheckTexts{
    {"Checking connection...", "Comprobando la conexión...", "接続を確認しています..."},
    {"Connecting to the server...", "Conectando al servidor...", "サーバーに接続しています..."}};
inline constexpr CycleTexts kDownloadTexts{
    kSearching, {"Downloading data...", "Descargando datos...", "データをダウンロード中..."}};

inline constexpr Text kConnectionFailed{
    "Could not connect to the internet.#Please check your connection and try again.",
    "No se pudo conectar a internet.#Por favor, compruebe la#conexión y vuelva a intentarlo.",
    "インターネットに接続できませんでした。#接続を確認して、もう一度お試しください。"};
inline constexpr Text kUpdateRequired{
    "Unsupported game version.#You must update the game.",
    "Versión del juego no compatible.#Debes actualizar el juego.",
    "サポートされていないゲームのバージョン。#ゲームを更新する必要があります。"};

/// The heights and the size of a message's lines.
struct MessageLayout {
    std::array<double, 2> two_lines;
    std::array<double, 3> three_lines;
    double scale;
    double alpha;
};

inline constexpr MessageLayout kMenuMessage{{485, 555}, {450, 520, 590}, 0.58, 1};

/// A message of two or three lines, in silver but for the first.
void draw_message(const Painter& painter, const MessageLayout& layout, const Text& message,
                  Colour first_line);

/// The same with a first line that warns, in dark red. Dark red hardly shows on the dark panels, so
/// that line has a light edge.
void draw_warning(const Painter& painter, const MessageLayout& layout, const Text& message);
inline constexpr Colour kWarningEdge = kSilver;

/// The title of a large dialog.
void draw_window_title(const Painter& painter, const Text& title, double alpha = 1);

}  // namespace pockmire
