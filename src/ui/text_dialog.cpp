/*
 * Runs the dialog for the text request in the context: typed characters edit its text in place,
 * and Enter, Escape or the two buttons end it. The reply carries the text on confirming and no
 * text on cancelling; while the dialog stays open there is no reply. A request must exist before
 * step is called, because it is dereferenced unchecked. The same input_ serves step and draw, so
 * the buttons show the press that step tracks.
 */
#include "ui/text_dialog.hpp"

#include "platform/utf8.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

constexpr Choices kChoices{kAccept, kCancel};
constexpr Box kField{600, 480, 1320, 590};
constexpr std::size_t kLongestText = 40;
constexpr int kBlinkFrames = 13;

/// Not a control character nor a broken one, both of which a paste can carry in.
bool printable(char32_t code) {
    return code >= U' ' && !(code >= 0x7f && code < 0xa0) && code != U'\uFFFD';
}

void type(std::string& text, std::string_view typed) {
    for (const std::string_view character : characters(typed)) {
        // Split anew for each character, since the one before may have changed the text.
        const auto present = characters(text);
        if (character == "\b") {
            // Removes the last character with all its bytes: 戻 takes three in UTF-8, and cutting
            // one would leave a broken string.
            if (!present.empty()) text.resize(text.size() - present.back().size());
        } else if (printable(code_point(character)) && character != "#" && present.size() < kLongestText) {
            // The limit counts characters, not bytes, so 40 kana may fill 120 bytes. Characters
            // beyond it are dropped, while a backspace still works.
            text += character;
        }
    }
}

}  // namespace

std::optional<TextReply> TextDialog::step(Context& context) {
    const Input& input = context.platform.input;
    TextRequest& request = *context.text_request;
    type(request.text, input.typed);
    // Typing restarts the blink, so the caret stays visible while keys come in.
    idle_frames_ = input.typed.empty() ? idle_frames_ + 1 : 0;

    bool confirmed = input.keys[Key::Enter].pressed;
    bool cancelled = input.keys[Key::Escape].pressed;
    // Polled even when a key has already decided, which keeps the press state up to date.
    input_.poll(context, [&](PointerPass& pointer) {
        confirmed |= pointer.released(HitArea{.box = kSmallDialog.first, .silent = true});
        cancelled |= pointer.released(HitArea{.box = kSmallDialog.second, .silent = true});
    });
    // Confirming wins if both happen in one frame.
    if (confirmed) return TextReply{request.id, request.text};
    if (cancelled) return TextReply{request.id, std::nullopt};
    return std::nullopt;
}

void TextDialog::draw(const Painter& painter, const TextRequest& request) const {
    constexpr double kScale = 0.5;
    constexpr double kWidest = kField.width() - 50;
    Canvas& canvas = painter.canvas;
    canvas.cover(kBlack, 0.7);
    canvas.fill_box(kSmallDialog.panel, kCornerRadius, {kDarkGrey, 1});
    draw_choices(painter, kSmallDialog, kChoices, input_);
    painter.text(request.prompt, {960, 410}, {.scale = 0.66, .alpha = 0.9});

    canvas.fill_box(kField, kCornerRadius, {kBlack, 0.6});
    canvas.outline_box(kField, kCornerRadius, kOutlineWidth, {kSilver, 0.8});
    canvas.text(request.text, kField.centre(), {.scale = kScale, .max_width = kWidest});
    // Shown for idle frames 0 to 12, hidden for 13 to 25, and so on.
    if (idle_frames_ / kBlinkFrames % 2 == 0) {
        // Capped like the text itself: at the widest, 670, the caret stands at 960 + 335 + 5 =
        // 1300, still inside the field that ends at 1320.
        const double width = std::min(canvas.text_width(request.text) * kScale, kWidest);
        canvas.fill_box(Box::around(kField.centre() + Vec2{width / 2 + 5, 0}, 2, 28), 0, {kWhite, 0.9});
    }
}

}  // namespace pockmire
