/*
 * Downloads the leaderboard to a file, reads it into hs and shows it as a table. download_ decides
 * which of the two windows is active, and Refresh fills it again. The request ids live in
 * LeaderboardDownloads, outside the window, so a late file is still removed; a reply has to reach
 * the Leaderboard before it reaches them, or the file is gone before it is read.
 */
#include "online/leaderboard.hpp"

#include "online/services.hpp"
#include "online/usage_report.hpp"
#include "platform/utf8.hpp"

namespace pockmire {
namespace {

constexpr std::string_view kDownloadFile = "PMRHS.ini";

struct Column {
    Text header;
    double x;
    double width;
    double scale = 0.25;
    Align align = Align::Centre;
    // Follows x unless given, which works because x is declared earlier. The last column sets it
    // apart, as its cells are right-aligned at 1545 while its header stands at 1530.
    double header_x = x;
};

constexpr std::array<Column, 6> kColumns{{
    {{"Rank", "Rango", "ランク"}, 400, 70, 0.5},
    {{"Name", "Nombre", "名前"}, 690, 440},
    {{"Score", "Puntuación", "スコア"}, 1010, 180},
    {{"Time", "Tiempo", "タイム"}, 1190, 160},
    {{"Device", "Dispositivo", "デバイス"}, 1360, 130},
    {{"OS"}, 1545, 115, 0.25, Align::Right, 1530},
}};

/// "PC Device" reads "PC".
std::string short_device(const std::string& device) {
    constexpr std::size_t kSuffix = std::string_view(" Device").size();
    if (device == LeaderboardRow{}.device) return device;
    // Cuts seven characters off the end without checking what they are, and counts characters
    // rather than bytes. The maximum keeps the unsigned subtraction from wrapping: 9 - 7 leaves 2
    // for "PC Device", and a name of 4 gives 7 - 7 = 0, an empty cell.
    return first_characters(device, std::max(characters(device).size(), kSuffix) - kSuffix);
}

void draw_row(Canvas& canvas, int place, const LeaderboardRow& row) {
    const double y = 160 + 70 * place;
    // The cells must stand in the order of kColumns, since both are read with the same index.
    const std::array<std::string, kColumns.size()> cells{
        std::to_string(place),    row.name, std::to_string(row.score), clock_text(row.minutes, row.seconds),
        short_device(row.device), row.os};
    canvas.fill_box({360, y - 30, 1560, y + 30}, kCornerRadius, {kBlack, 0.5});
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        const Column& column = kColumns[cell];
        canvas.text(cells[cell], {column.x, y},
                    {.scale = column.scale, .align = column.align, .max_width = column.width});
    }
}

}  // namespace

void LeaderboardDownloads::on_web_reply(Files& files, const WebReply& reply) {
    // Ids that are not in the list belong to other requests and must not remove the file.
    if (std::erase(filehighscore, reply.id) > 0) files.remove(kDownloadFile);
}

bool Leaderboard::step(Context& context) {
    if (download_) {
        const auto result = download_->step(context, input_, [&] {
            const RequestId id =
                context.platform.web.download(server_url(kLeaderboardService), kDownloadFile);
            // Each attempt is recorded, a retry too, so that its file is removed even if the
            // window closes first.
            downloads_->add(id);
            return id;
        });
        // Still running keeps the window open; giving up closes the whole leaderboard, also when
        // the download was a refresh.
        if (result != OnlineAction::Result::Answered) return result == OnlineAction::Result::Abandoned;
        download_.reset();  // and the table takes the pointer in the frame that shows it first
    }
    const Answer answer = ask(context, input_, kTableDialog, kAcceptOrRefresh);
    if (answer == Answer::Second) download_ = start_online_action(context.global, kDownloadTexts);
    return answer == Answer::First;
}

void Leaderboard::on_web_reply(Context& context, const WebReply& reply, EventSwitches& events) {
    if (download_ && download_->on_web_reply(context, reply, &events)) {
        // A file that cannot be read counts as empty text. Until this point a refresh keeps the
        // old rows.
        hs = read_leaderboard(context.platform.files.read(kDownloadFile).value_or(""));
        HTTP_log(context, kLeaderboardLog);
    }
}

void Leaderboard::draw(const Painter& painter) const {
    if (download_) {
        draw_online_window(painter, kLeaderboardTitle, *download_, input_);
        return;
    }
    draw_window_panel(painter.canvas, kTableDialog);
    painter.text(kLeaderboardTitle, {960, 100}, {.scale = 0.75});
    for (const Column& column : kColumns) painter.text(column.header, {column.header_x, 180}, {.scale = 0.2});
    int place = 0;
    // Places count from 1, so the first row is centred at 230 and the tenth at 860.
    for (const LeaderboardRow& row : hs) draw_row(painter.canvas, ++place, row);
    draw_choices(painter, kTableDialog, kAcceptOrRefresh, input_);
}

}  // namespace pockmire
