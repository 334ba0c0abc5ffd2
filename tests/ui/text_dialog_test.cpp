/*
 * Feeds the text dialog typed characters, keys and pointer states one frame at a time, and checks
 * the edited text, the reply and the drawing. The text under edit lives in the context's request,
 * not in the dialog, so the tests read and reset it there.
 */
#include "ui/text_dialog.hpp"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

struct TextDialogTest : testing::Test {
    FakePlatform machine;
    Context context{machine.platform()};
    TextDialog dialog;
    // Needs the context above it, which in turn needs the machine; the order of declaration is the
    // order of set-up.
    RequestId id = context.ask_text({"Name?", "¿Nombre?", "名前？"}, "Player");

    /// One frame with this typed, the keys tapped and the pointer held or not at `at`.
    std::optional<TextReply> frame(std::string_view typed = "", std::initializer_list<Key> keys = {},
                                   std::optional<Vec2> at = std::nullopt) {
        Input& input = machine.input;
        input.typed = typed;
        for (const Key key : keys) {
            input.keys[key].report(true);
            input.keys[key].report(false);
        }
        if (at) input.touches[0].at = *at;
        // Leaving out `at` lifts the pointer where it last was, which is how a button gets its
        // release.
        input.touches[0].report(at.has_value());
        input.next_frame();
        return dialog.step(context);
    }
    [[nodiscard]] const std::string& text() const { return context.text_request->text; }
};

TEST_F(TextDialogTest, EditsTheDefaultTextByWholeCharacters) {
    EXPECT_FALSE(frame("\b\b\bé日"));
    // Three backspaces turn "Player" into "Pla". The next one removes 日 as a whole, though it
    // takes three bytes in UTF-8.
    EXPECT_EQ(text(), "Plaé日");
    EXPECT_FALSE(frame("\b"));
    EXPECT_EQ(text(), "Plaé");
    EXPECT_FALSE(frame("\b\b\b\b\b\b"));
    EXPECT_EQ(text(), "");

    // A paste keeps to one line of whole characters, holds no line break of the game's own, and stops
    // at 40 characters.
    EXPECT_FALSE(frame("a\nb#c\td\x7f\u0085\xff\xe6\x97" + std::string(50, 'x')));
    // The line break, the '#', the tab, the two control characters and the broken bytes drop out.
    // The four letters left and 36 of the 50 x make 40.
    EXPECT_EQ(text(), "abcd" + std::string(36, 'x'));

    const auto reply = frame("", {Key::Enter});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, id);
    EXPECT_EQ(reply->text, "abcd" + std::string(36, 'x'));
}

TEST_F(TextDialogTest, EscapeAndCancelGiveNoTextAndAcceptGivesTheText) {
    const auto escaped = frame("Ana", {Key::Escape});
    ASSERT_TRUE(escaped);
    // A reply without a text means cancelled; no reply at all means that the dialog is still open.
    EXPECT_EQ(escaped->text, std::nullopt);

    for (const auto& [button, answer] : {std::pair{kSmallDialog.first, std::optional<std::string>("Player")},
                                         {kSmallDialog.second, std::nullopt}}) {
        dialog = TextDialog();
        context.text_request->text = "Player";
        EXPECT_FALSE(frame("", {}, button.centre()));
        EXPECT_FALSE(frame("", {}, button.centre())) << "acts on release";
        const auto reply = frame();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->text, answer);
    }
}

TEST_F(TextDialogTest, ShowsThePromptTheTextAndABlinkingCaretAfterIt) {
    const auto caret_frames = [&] {
        int shown = 0;
        for (int step = 0; step < 26; ++step) {
            frame();
            FakeCanvas canvas;
            dialog.draw({canvas, Lang::Spanish}, *context.text_request);
            EXPECT_EQ(canvas.texts.at(canvas.texts.size() - 2).text, "¿Nombre?");
            EXPECT_EQ(canvas.texts.back().text, "Player");
            const Box caret = canvas.shapes.back().bounds;
            if (caret.width() < 5) {
                ++shown;
                // The text is centred on 960 at half size, so one 200 units wide ends at 960 + 50,
                // and the caret stands 3 further on, at 1013.
                EXPECT_NEAR(caret.left, 960 + canvas.text_width("Player") * 0.5 / 2 + 3, 1);
            }
        }
        return shown;
    };
    EXPECT_EQ(caret_frames(), 13);
}

}  // namespace
}  // namespace pockmire
