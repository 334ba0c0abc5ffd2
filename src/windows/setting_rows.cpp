/*
 * Describes the rows of each settings tab as data: a label, a control and whether it can be used.
 * Switches and sliders hold a pointer to their member of `Settings`, so the settings window can
 * show, change and save them without knowing which field it has. The lists are built afresh on
 * each call, so they follow the platform and the current switches. Their order is the order on the
 * screen.
 */
#include "windows/setting_rows.hpp"

#include "windows/language_window.hpp"

namespace pockmire {
namespace {

using Rows = std::vector<SettingRow>;
using Switch = SettingRow::Switch;
using Slider = SettingRow::Slider;
using Opener = SettingRow::Opener;

Rows general_rows() {
    return {
        {{"Language", "Idioma", "言語"}, Opener{SubWindow::Language, kLanguageName}},
        {{"HighScore Auto-Share", "Auto-Compartir Puntuación", "ハイスコア自動共有"},
         Switch{&Settings::autoshare}},
        {{"Check for Updates", "Búsqueda de Actualizaciones", "更新を確認する"},
         Switch{&Settings::checkupdate}},
        {{"Game Data", "Datos del Juego", "ゲームデータ"},
         Opener{SubWindow::EraseData, {"Delete", "Eliminar", "削除します"}}},
    };
}

Rows audio_rows() {
    return {
        {{"Music Volume", "Volumen de Música", "音楽の音量"}, Slider{&Settings::mvol}},
        {{"Sound Volume", "Volumen de Sonido", "効果音の音量"}, Slider{&Settings::svol}},
        {{"Voice Volume", "Volumen de Voz", "声のボリューム"}, Slider{&Settings::vvol}},
    };
}

Rows gameplay_rows(const GlobalState& global) {
    const SettingRow touch{{"Touch buttons", "Botones Táctiles", "タッチボタン"}, Switch{&Settings::tb_on}};
    // Usable only while the touch buttons are on. The value is read as the list is built, so a
    // list made before a toggle is out of date.
    const SettingRow movement{
        {"Movement", "Movimiento", "動き"}, SettingRow::MovementChoice{}, global.settings.tb_on};
    // Device vibration here and gamepad vibration below share the field `gp_vib`. Only the gamepad
    // row depends on `gp_on`, as mobile has no switch for the pad.
    if (global.mobile()) {
        return {
            {{"Device Vibration", "Vibración de Dispositivo", "デバイスの振動"}, Switch{&Settings::gp_vib}},
            touch,
            movement,
        };
    }
    return {
        touch,
        movement,
        {{"Gamepad", "Mando", "コントローラ"}, Switch{&Settings::gp_on}},
        {{"Gamepad Vibration", "Vibración de Mando", "ゲームパッドの振動"},
         Switch{&Settings::gp_vib},
         global.settings.gp_on},
    };
}

// One field, `sfullscreen`, serves both platforms under two labels: stretching on mobile, full
// screen elsewhere.
Rows graphics_rows(const GlobalState& global) {
    constexpr Text kFullScreen{"Full Screen", "Pantalla Completa", "全画面表示"};
    constexpr Text kStretched{"Stretched Screen", "Pantalla Estirada", "拡張画面"};
    return {
        {global.mobile() ? kStretched : kFullScreen, Switch{&Settings::sfullscreen}},
        {{"Screen Shakes", "Temblor de Pantalla", "画面が揺れる"}, Switch{&Settings::screenshake}},
        {{"Transparent Store", "Tienda Transparente", "ストアの透過"}, Switch{&Settings::transp_wins}},
        {{"Graphic Censures", "Censuras Gráficas", "グラフィック検閲"},
         Opener{SubWindow::Censures, {"Edit", "Editar", "編集"}}},
    };
}

}  // namespace

// Graphics is what remains after the other three, so a tab added to the enum would show the
// graphics rows until it has a branch here.
std::vector<SettingRow> setting_rows(SettingsTab tab, const GlobalState& global) {
    if (tab == SettingsTab::General) return general_rows();
    if (tab == SettingsTab::Audio) return audio_rows();
    return tab == SettingsTab::Gameplay ? gameplay_rows(global) : graphics_rows(global);
}

}  // namespace pockmire
