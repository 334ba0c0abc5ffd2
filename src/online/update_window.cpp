/*
 * Runs the version check from request to answer. While the state is Checking, each step() lets the
 * request cycle move on; on_web_reply() stores the parsed reply in announced_, and check() turns
 * the cycle's outcome and that reply into updatestep. From then on updatestep alone decides which
 * buttons there are, what is drawn and what an answer does.
 */
#include "online/update_window.hpp"

#include <fmt/format.h>

#include "online/configuration.hpp"
#include "online/services.hpp"
#include "online/usage_report.hpp"

namespace pockmire {
namespace {

constexpr Text kTitle{"Checking for Update", "Buscando Actualizaciones", "更新を確認しています"};
constexpr Text kUpToDate{"You have the latest update.", "Tienes la última actualización.",
                         "最新のアップデートがあります。"};
constexpr Text kUpdateFound{"An available update was found.", "Se encontró una actualización disponible.",
                            "利用可能なアップデートが見つかりました。"};
constexpr Text kCurrentVersion{"Current Version:", "Versión Actual:", "現行版"};
constexpr Text kNewVersion{"New Version:", "Versión Nueva:", "新しいバージョン"};
constexpr Text kDownload{"Download", "Descargar", "ダウンロード"};

constexpr TextStyle kLine{.scale = 0.58, .colour = kSilver, .max_width = kStandardDialog.text_width()};

void draw_versions(const Painter& painter, double new_ver) {
    // Each "#" ends a line, so the message has three lines, and a version of 1.5 shows as 1.50.
    const std::string message =
        fmt::format("{}#{} {:.2f}#{} {:.2f}", kUpdateFound.in(painter.lang), kCurrentVersion.in(painter.lang),
                    ver, kNewVersion.in(painter.lang), new_ver);
    draw_message(painter, kMenuMessage, std::string_view(message), kGreen);
}

}  // namespace

void UpdateWindow::check(const Context& context) {
    Web& web = context.platform.web;
    const auto outcome = cycle_.step(context, input_, [&] { return request_version_file(web); });
    if (outcome == OnlineRequestCycle::Outcome::Running) return;
    // A request that succeeded but brought no version counts as failed too, so new_ver holds a
    // value wherever it is dereferenced below.
    if (outcome == OnlineRequestCycle::Outcome::Failed || !announced_.new_ver) {
        updatestep = State::Failed;
    } else {
        updatestep = is_newer(*announced_.new_ver, ver) ? State::UpdateAvailable : State::UpToDate;
    }
}

bool UpdateWindow::step(Context& context) {
    if (updatestep == State::Checking) check(context);
    // The buttons that the check ends with take the pointer in the frame that shows them first.
    if (updatestep == State::Checking) return false;
    const Answer answer = ask(context, input_, kStandardDialog, choices(), SelectSound::Always);
    // First and Second follow the order in choices(): Second is Skip and closes the window, while
    // no answer yet keeps it open.
    if (answer != Answer::First) return answer == Answer::Second;
    if (updatestep == State::UpToDate) return true;
    // Opening the link leaves the window as it is. Only Failed reaches the other branch, where the
    // reset returns updatestep to Checking and drops the old reply, so the next step() begins a
    // new check.
    if (updatestep == State::UpdateAvailable) {
        context.platform.system.open_link(announced_.ver_url);
    } else {
        *this = {};
    }
    return false;
}

std::optional<int> UpdateWindow::on_web_reply(Context& context, const WebReply& reply,
                                              EventSwitches& events) {
    // Another window's reply must leave announced_ alone; the empty result also differs from 0,
    // which means a reply without a message.
    if (!cycle_.take(reply)) return std::nullopt;
    announced_ = take_version_reply(context, reply.body, &events);
    HTTP_log(context, kUpdateLog);
    return announced_.ev1m;
}

Choices UpdateWindow::choices() const {
    switch (updatestep) {
        case State::Failed: return {kRetry, kSkip};
        case State::UpToDate: return {kAccept};
        case State::UpdateAvailable: return {kDownload, kSkip};
        // No buttons while the check runs, which is why step() returns before it asks for an
        // answer.
        case State::Checking: break;
    }
    return {};
}

void UpdateWindow::draw_update_window(const Painter& painter) const {
    draw_dialog(painter, kStandardDialog, choices(), input_);
    draw_window_title(painter, kTitle, 0.8);
    switch (updatestep) {
        case State::Checking: cycle_.draw(painter, kVersionCheckTexts); break;
        case State::Failed: draw_warning(painter, kMenuMessage, kConnectionFailed); break;
        case State::UpToDate: painter.text(kUpToDate, {960, 520}, kLine); break;
        case State::UpdateAvailable: draw_versions(painter, announced_.new_ver.value_or(ver)); break;
    }
}

}  // namespace pockmire
