/*
 * Runs a question about the save file through three phases: asking, a spell of visible work, and a
 * report. `step` takes the answers and moves the phase on, `work` counts frames and then converts
 * or deletes the file within one of them, and `draw` picks its wording by the matter. The same
 * `choices()` feeds input and drawing, so the buttons on show are the ones that can be pressed.
 * Yes leads to the work; No ends the game or, for an erase, hands control back to the caller.
 * Accept after success restarts the game.
 */
#include "windows/data_window.hpp"

#include "gamedata/conversion.hpp"

namespace pockmire {
namespace {

// The ring turns this long before the file is touched: calls 1 to 99 of `work` just animate, and
// the 100th does the job.
constexpr int kWorkingFrames = 100;

constexpr Text kDataCheck{"Data Check", "Comprobación de Datos", "データチェック"};
constexpr Text kGameData{"Game Data", "Datos del Juego", "ゲームデータ"};

constexpr Text kOlderQuestion{
    "We've detected data from an older#version. If you convert the data it#"
    "will not be compatible with previous#versions of the game. Do you want to#"
    "convert the data to this version?",
    "Hemos detectado datos de una versión#anterior. Si conviertes los datos#"
    "no serán compatibles con versiones#anteriores del juego. ¿Quieres convertir#"
    "los datos a esta versión del juego?",
    "古いバージョンのデータが検出さ#れました。データを変換すると、以#前のバージョンのゲームと互換性が#"
    "なくなります。データをこのバー#ジョンのゲームに変換しますか？"};
constexpr Text kNewerQuestion{
    "We've detected data from a newer#version. These data are not compatible#"
    "with this version of the game.#Do you want to delete the data?",
    "Hemos detectado datos de una versión#posterior. La versión actual del juego#"
    "no es compatible con estos datos.#¿Quieres eliminar los datos?",
    "新しいバージョンからのデータが検出#されました。このデータはこのバージ#"
    "ョンのゲームと互換性がありません。#データを削除しますか？"};
constexpr Text kCorruptedQuestion{
    "We have detected corrupted#data of the game progress.#Do you want to delete all data?",
    "Hemos detectado datos corruptos#del progreso en el juego.#¿Quieres eliminar todos los datos?",
    "ゲームの進行状況に関する破損#したデータが検出されました。#データを削除しますか？"};
constexpr Text kEraseQuestion{"Are you sure you want#to delete all game data?",
                              "¿Estás seguro de que quieres#eliminar todos los datos del juego?",
                              "すべてのゲームデータを削#除してもよろしいですか?"};

struct Job {
    Text working;
    Text done;
};

constexpr Job kConverting{{"Converting data...", "Convirtiendo datos...", "データの変換..."},
                          {"The data has been successfully#converted, now we can continue.",
                           "Los datos se han convertido con#éxito, ahora podemos continuar.",
                           "データは正常に変換されました。#続行できます。"}};
constexpr Job kDeleting{{"Deleting data...", "Eliminando datos...", "データの削除..."},
                        {"The data has been successfully#deleted, now the game will restart.",
                         "Los datos se han eliminado con#éxito, ahora el juego se reiniciará.",
                         "データは正常に削除されました。#ゲームが再起動されます。"}};

// What one matter says in all three phases. The three matters that delete share one job text, so
// they differ just in title and question.
struct Wording {
    Text title;
    Text question;
    // 380 for the older version and 415 for the rest: its question runs to five lines, the others
    // to four at most, so it sits 35 higher, half the line spacing of 70.
    double question_y;
    Job job;
};

/// By DataMatter.
constexpr Wording kWordings[] = {
    {kDataCheck, kOlderQuestion, 380, kConverting},
    {kDataCheck, kNewerQuestion, 415, kDeleting},
    {kDataCheck, kCorruptedQuestion, 415, kDeleting},
    {kGameData, kEraseQuestion, 415, kDeleting},
};

}  // namespace

// Yes must stay first, because `step` reads `Answer::First` as consent. While the work runs the
// list is empty, so there is no button to draw or to press.
Choices DataWindow::choices() const {
    if (datastep == Phase::Question) return {kYes, kNo};
    return datastep == Phase::Done ? Choices{kAccept} : Choices{};
}

void DataWindow::work(Context& context) {
    ring_.step();
    if (++frames_worked_ < kWorkingFrames) return;
    Files& files = context.platform.files;
    if (matter_ == DataMatter::OlderVersion) {
        // A conversion that is done moves on to the report. One that couldn't be written passes
        // its own message to `fail`, and the phase doesn't reach Done.
        const Converted converted = gamedataupdate(files, context.global);
        if (converted.outcome == Conversion::Done) {
            datastep = Phase::Done;
        } else if (converted.outcome == Conversion::NotWritten) {
            context.fail(converted.told);
        } else {
            context.room_change = RoomChange::End;  // the plausibility test ends it without a word
        }
        return;
    }
    // Success is judged by whether the file is still there, not by what `remove` says, so a save
    // file that was already absent counts as deleted. If it remains, the window is rebuilt whole:
    // the frame count returns to 0, and another Yes waits the full 100 frames again.
    files.remove(kSaveFile);
    if (files.exists(kSaveFile)) {
        // The disk refused: ask again, and claim no success.
        context.play(Sound::menu_cancel);
        *this = DataWindow(matter_);
    } else {
        datastep = Phase::Done;
    }
}

bool DataWindow::step(Context& context) {
    if (datastep == Phase::Working) {
        work(context);
        // The data check leaves the pointer alone while it works, so a press held meanwhile is still free
        // to take the Accept that follows.
        if (matter_ == DataMatter::OlderVersion || matter_ == DataMatter::NewerVersion) return false;
    }
    const Answer answer = ask(context, input_, kStandardDialog, choices(), SelectSound::Always);
    if (answer == Answer::None) return false;
    // Tested before `First`, since an answer in this phase means Accept and must not start the
    // work again.
    if (datastep == Phase::Done) {
        context.room_change = RoomChange::Restart;
    } else if (answer == Answer::First) {
        datastep = Phase::Working;
    } else if (matter_ == DataMatter::Erase) {
        return true;
    } else {
        context.room_change = RoomChange::End;
    }
    return false;
}

void DataWindow::draw(const Painter& painter) const {
    constexpr double kWidest = kStandardDialog.text_width() - 40;
    constexpr TextStyle kBody{.scale = 0.66, .alpha = 0.8, .max_width = kWidest};
    // The matter's position in the enum picks the row, so `kWordings` must keep the order of
    // `DataMatter`: Erase, the fourth value, takes the fourth row.
    const Wording& wording = kWordings[index_of(matter_)];
    draw_dialog(painter, kStandardDialog, choices(), input_);
    painter.text(wording.title, {960, 295}, {.scale = 0.76, .alpha = 0.8, .max_width = kWidest});
    switch (datastep) {
        case Phase::Question: painter.lines(wording.question, {970, wording.question_y}, 70, kBody); break;
        case Phase::Working: ring_.draw(painter, wording.job.working); break;
        // Both reports have two lines in all three languages, so one height serves them and
        // `question_y` isn't used.
        case Phase::Done: painter.lines(wording.job.done, {970, 415}, 70, kBody); break;
    }
}

}  // namespace pockmire
