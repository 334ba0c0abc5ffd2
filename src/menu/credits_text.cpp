/*
 * Draws the credits as one column of lines whose places all follow from the title's height. Each
 * line names a form, which gives its distance from the line before, its scale and a pattern around
 * its text. Drawing walks the table from the top, adds up the distances and paints just the lines
 * near the screen, so the caller scrolls the whole column by changing one number.
 */
#include "menu/credits_text.hpp"

#include <fmt/format.h>

namespace pockmire {
namespace {

/// How a kind of line looks.
struct Form {
    // Measured between the positions of the two lines, whatever their scales, so a bigger scale
    // needs a bigger gap to keep the same space.
    double gap;  // to the line before
    double scale;
    Text pattern = {"{}"};
};

// With no gap, the title stands exactly at the height the caller passes.
constexpr Form kTitle{0, 0.8};
constexpr Form kHeading{500, 0.6, {"<{}>"}};
constexpr Form kName{150, 0.5, {"[{}]"}};
// For names that follow one another with no role between them: half the gap of kName, with the
// same brackets.
constexpr Form kNextName{75, 0.5, kName.pattern};
// English and Spanish give "-Programmer-" and "-Programador-", while the Japanese text stands
// without dashes.
constexpr Form kRole{75, 0.4, {"-{}-", "-{}-", "{}"}};
constexpr Form kRank{150, 0.5};
constexpr Form kResult{75, 0.4};
// One pattern serves all languages here, so the dashes stay in Japanese too, unlike in kRole.
constexpr Form kEngine{150, 0.5, {"-{}-"}};
constexpr Form kClosing{500, 0.7};

struct Line {
    // Refers to one of the constants above. They have static storage, which lets the constexpr
    // table hold references to them.
    const Form& form;
    // A single string, as for a proper name, is shown in all three languages.
    Text text;
};

// The roll has a fixed length, and these lines just fill it: a new one needs an old one's place.
constexpr Line kLines[] = {
    {kTitle, {"POCKMIRE", "POCKMIRE", "ポックマイア"}},

    {kHeading, {"DEVELOPER", "DESARROLLADOR", "デベロッパー"}},
    {kName, {"Halcyra"}},
    {kRole, {"Programmer", "Programador", "プログラマー"}},
    {kRole, {"Artist", "Artista", "アーティスト"}},
    {kRole, {"Animator", "Animador", "アニメーター"}},
    {kRole, {"Yembi's Design", "Diseño de Yembi", "イェンビのデザイン"}},
    {kRole, {"Yembi's Voice Lines", "Frases de Yembi", "イェンビのセリフ"}},
    {kRole, {"Yembi's Room", "Habitación de Yembi", "イェンビズルーム"}},
    {kRole, {"Main Elf Design", "Diseño de la Elfa Principal", "メインエルフのデザイン"}},

    {kHeading, {"SPECIAL THANKS", "AGRADECIMIENTOS ESPECIALES", "スペシャルサンクス"}},
    {kName, {"ZEFA"}},
    {kRole, {"The Goddess ZEFA", "La Diosa ZEFA", "女神ZEFA"}},
    {kRole, {"Original Game", "Juego Original", "オリジナルゲーム"}},
    {kName, {"M PLUS 1"}},
    {kRole, {"Typeface", "Tipografía", "フォント"}},
    {kName, {"Python"}},
    {kRole, {"Picture Tools", "Herramientas de Imagen", "画像ツール"}},
    {kRole, {"Sound Tools", "Herramientas de Sonido", "サウンドツール"}},
    {kName, {"SDL2_image, SDL2_ttf, SDL2_mixer"}},
    {kRole, {"Picture Loading", "Carga de Imágenes", "画像の読み込み"}},
    {kRole, {"Text Drawing", "Dibujo de Textos", "文字の描画"}},
    {kRole, {"Music Playback", "Reproducción de Música", "音楽の再生"}},
    {kRole, {"Sound Mixing", "Mezcla de Sonidos", "サウンドのミキシング"}},
    {kName, {"Flite slt, Carnegie Mellon University"}},
    {kRole, {"Goddesses' Voices", "Voces de las Diosas", "女神たちのボイス"}},
    {kName, {"librsvg"}},
    {kRole, {"Picture Rendering", "Renderizado de Imágenes", "画像のレンダリング"}},
    {kName, {"libcurl"}},
    {kRole, {"Online Services", "Servicios en Línea", "オンライン通信"}},
    {kName, {"fmt"}},
    {kRole, {"Text Formatting", "Formato de Textos", "テキストの整形"}},
    {kName, {"MinGW-w64, Wine"}},
    {kRole, {"Windows Build", "Versión para Windows", "Windows版のビルド"}},
    {kName, {"CMake, Ninja, GoogleTest"}},
    {kRole, {"Building and Testing", "Compilación y Pruebas", "ビルドとテスト"}},

    {kHeading, {"MUSIC", "MÚSICA", "音楽"}},
    {kName, {"Halcyra: Menu", "Halcyra: Menú", "Halcyra: メニュー"}},
    {kRole, {"Once Upon a Boot"}},
    {kName, {"Halcyra: Events", "Halcyra: Eventos", "Halcyra: イベント"}},
    {kRole, {"Sandcastle Parade"}},
    {kRole, {"Lantern Tiptoe"}},
    {kName, {"Halcyra: First Battle", "Halcyra: Primera Batalla", "Halcyra: 最初のバトル"}},
    {kRole, {"Small Feet, Quick Feet"}},
    {kName, {"Halcyra: Great Battles", "Halcyra: Grandes Batallas", "Halcyra: 大きなバトル"}},
    {kRole, {"The Shadow Lengthens"}},
    {kRole, {"Over the Rooftops"}},
    {kRole, {"Thunder in Her Stride"}},
    {kName, {"Halcyra: Giant Battle", "Halcyra: Batalla Gigante", "Halcyra: 巨大なバトル"}},
    {kRole, {"Mountains for Stairs"}},
    {kName, {"Halcyra: Last Battles", "Halcyra: Últimas Batallas", "Halcyra: 最後のバトル"}},
    {kRole, {"Head Above the Clouds / No Sky Left"}},

    {kHeading, {"SOUND EFFECTS", "EFECTOS DE SONIDO", "音響効果"}},
    {kName, {"SoX"}},
    {kNextName, {"FluidSynth"}},
    {kNextName, {"MuseScore General, S. Christian Collins"}},
    {kNextName, {"FluidR3, Frank Wen"}},

    // The tale's own runners and travelers hold the places.
    {kHeading,
     {"Leaderboard Event Top Players", "Mejores Jugadores del Evento en la Clasificación",
      "リーダーボードイベントベストプレーヤー"}},
    {kRank, {"1. Quarn"}},
    {kResult, {"Score: 1200 | Time: 21:40"}},
    {kRank, {"2. Wistrel"}},
    {kResult, {"Score: 1050 | Time: 19:55"}},
    {kRank, {"3. Kovra"}},
    {kResult, {"Score: 900 | Time: 18:10"}},
    {kRank, {"4. Jastro"}},
    {kResult, {"Score: 750 | Time: 16:25"}},
    {kRank, {"5. Guard A", "5. Guardia A", "5. ガード1"}},
    {kResult, {"Score: 600 | Time: 14:30"}},
    {kRank, {"6. Guard B", "6. Guardia B", "6. ガード2"}},
    {kResult, {"Score: 500 | Time: 12:45"}},
    {kRank, {"7. Guard C", "7. Guardia C", "7. ガード3"}},
    {kResult, {"Score: 400 | Time: 11:05"}},
    {kRank, {"8. Traveler A", "8. Viajero A", "8. 旅行者1"}},
    {kResult, {"Score: 300 | Time: 09:20"}},
    {kRank, {"9. Traveler B", "9. Viajero B", "9. 旅行者2"}},
    {kResult, {"Score: 200 | Time: 07:15"}},
    {kRank, {"10. Traveler C", "10. Viajero C", "10. 旅行者3"}},
    {kResult, {"Score: 150 | Time: 05:50"}},
    {kRank, {"11. Traveler D", "11. Viajero D", "11. 旅行者4"}},
    {kResult, {"Score: 100 | Time: 04:35"}},

    {kHeading, {"ENGINE", "MOTOR", "エンジン"}},
    {kEngine, {"SDL2"}},

    {kClosing,
     {"Thanks To Everyone For The Support!", "¡Gracias A Todos Por El Apoyo!",
      "応援してくださった皆様、ありがとうございました！"}},
};

}  // namespace

void draw_credits_text(const Painter& painter, double title_y) {
    // The margin of 60 keeps a line from popping in or out at the edge, since the test below looks
    // at its position only and not at its height.
    constexpr Box kInSight = kScreen.grown(60);
    // The chests' lanes are 1520 apart, at 200 and 1720, which is 100 more than the widest line
    // allowed here.
    constexpr double kBetweenChests = 1420;
    Vec2 at{kScreen.centre().x, title_y};
    for (const auto& [form, text] : kLines) {
        // Added before the test for sight, because a skipped line still pushes down those after
        // it. All gaps together come to 11375, so when the roll ends with the title at -11500, the
        // closing line is at -125. Adding one role of 75 would leave it at -50, still within the
        // margin, and the roll would end too early.
        at.y += form.gap;
        if (!kInSight.contains(at)) continue;
        // The pattern depends on the language, so fmt can't check it at compile time, and a
        // malformed one would throw when its line is drawn. The text goes in as an argument, so
        // braces in it would be shown as they are.
        painter.canvas.text(fmt::format(fmt::runtime(form.pattern.in(painter.lang)), text.in(painter.lang)),
                            at, {.scale = form.scale, .max_width = kBetweenChests});
    }
}

}  // namespace pockmire
