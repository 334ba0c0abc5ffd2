/*
 * Walks a new player to the tutorial through yes-or-no questions and pointed-out buttons. The
 * tutorial setting holds the place: a value with a row in kGuidedSteps waits for that row's
 * button, and a value without one is handled as a question. step() moves the setting and returns
 * the Wish that the host has to carry out; draw() picks its picture by the same lookup, so both
 * agree on what is being asked. Only the end reached through the second question is saved here.
 */
#include "menu/tutorial_offer.hpp"

#include "menu/main_menu.hpp"
#include "menu/play_setup_layout.hpp"
#include "menu/prompt.hpp"

namespace pockmire {
namespace {

using Wish = TutorialOffer::Wish;

constexpr Text kOffer{"Welcome, it seems like you're new here.#Would you like to try the tutorial?",
                      "Bienvenido, parece que eres nuevo aquí.#¿Te gustaría probar el tutorial?",
                      "ようこそ、ここに来たのは初めてのようで#すね。チュートリアルを試してみませんか?"};
constexpr Text kConfirmSkip{
    "You are not interested in trying the#tutorial. Do you at least want to read#the game information?",
    "No estás interesado en probar el tutorial.#¿Quieres al menos leer la información del#juego?",
    "チュートリアルを試すことに興味がないよ#うです。せめてゲーム情報だけでも読みた#いですか？"};
constexpr Choices kYesOrNo{kYes, kNo};

/// A step that waits for one button of the screen underneath.
struct GuidedStep {
    Tutorial step;
    // Serves both as the area in which a release counts and as what the arrow points at, so it has
    // to match the button on the screen underneath.
    Box button;
    // Stored in the setting in the same step that returns leads_to.
    Tutorial next;
    Wish leads_to;
    Box panel;
    Text body;
};

// The first panel is 260 high for three lines of text, the other two 290 for four. The last row
// names itself as next, so its press leaves the setting at Start.
constexpr GuidedStep kGuidedSteps[] = {
    {Tutorial::ReadInfo,
     kMainInformation.box,
     Tutorial::InfoOpen,
     Wish::Information,
     {130, 340, 930, 600},
     {"Very well, the first thing is to read the#game information. Whenever you need#"
      "information you can enter here.",
      "Muy bien, lo primero es leer la info del#juego. Siempre que necesites información#"
      "puedes ingresar aquí.",
      "そうですね、まずはゲーム情報を読むこと#です。情報が必要なときはいつでもここで#入手できます。"}},
    {Tutorial::OpenSetup,
     kMainPlay.box,
     Tutorial::Start,
     Wish::PlaySetup,
     {1100, 340, 1900, 630},
     {"If you ever need to read the information#again you can do it from the main menu#"
      "or the pause menu. Now we are going#to open the play menu.",
      "Si alguna vez necesitas volver a leer la#información podrás hacerlo desde el menú#"
      "principal o el menú de pausa. Ahora vamos#a abrir el menú de jugar.",
      "情報を再度読む必要がある場合は、メインメ#ニューまたは一時停止メニューから行うこと#"
      "ができます。次に、ゲームルームのメニュー#を開きます。"}},
    {Tutorial::Start,
     kSetupTutorial.box,
     Tutorial::Start,
     Wish::TutorialRun,
     {560, 340, 1360, 630},
     {"Perfect, we are ready to start the#tutorial. Whenever you need to repeat#"
      "the tutorial you just have to enter#here. Now let's get started.",
      "Perfecto, ya estamos listos para comenzar#el tutorial. Siempre que necesites repetir#"
      "el tutorial solo tienes que entrar aquí.#Ahora comencemos.",
      "さて、チュートリアルを開始する準備がで#きました。チュートリアルを繰り返す必要#"
      "がある場合は、ここに入力するだけです。#さあ始めましょう。"}},
};

constexpr double kBodyIndent = 70;
constexpr int kBobFrames = 20;  // each way; one frame of rest at the top completes the cycle

// Null for a value without a row, which step() and draw() take for a question. InfoOpen and
// Finished have no row either, so with them the second question would show; the offer must not be
// run in those states.
const GuidedStep* guided_step(Tutorial tutorial) {
    const auto* found = std::ranges::find(kGuidedSteps, tutorial, &GuidedStep::step);
    return found == std::end(kGuidedSteps) ? nullptr : found;
}

}  // namespace

Wish TutorialOffer::step(Context& context) {
    Tutorial& tutorial = context.global.settings.tutorial;
    const GuidedStep* guided = guided_step(tutorial);
    if (guided == nullptr) return step_question(context);

    // Counts from 0 to 40 and then returns to 0, a cycle of 41 frames. It moves only in guided
    // steps, as the questions have no arrow.
    bob_frames_ = bob_frames_ < 2 * kBobFrames ? bob_frames_ + 1 : 0;
    bool followed = false;
    input_.poll(context, [&](PointerPass& pointer) { followed = pointer.released(guided->button); });
    if (!followed) return Wish::None;
    tutorial = guided->next;
    return guided->leads_to;
}

Wish TutorialOffer::step_question(Context& context) {
    const Answer answer = ask(context, input_, kSmallDialog, kYesOrNo);
    if (answer == Answer::None) return Wish::None;
    const bool yes = answer == Answer::First;
    Tutorial& tutorial = context.global.settings.tutorial;
    // Yes goes straight to the first guided step, no to the second question. This class shows both
    // itself, so the host gets no Wish.
    if (tutorial == Tutorial::Offer) {
        // Not saved: whoever leaves before the tutorial's end is offered it again.
        tutorial = yes ? Tutorial::ReadInfo : Tutorial::ConfirmSkip;
        return Wish::None;
    }
    // Either answer to the second question ends the offer and is saved; yes differs only in
    // opening the information.
    tutorial = Tutorial::Finished;
    context.save_settings({&Settings::tutorial});
    return yes ? Wish::Information : Wish::MainMenu;
}

void TutorialOffer::draw(const Painter& painter, Tutorial tutorial) const {
    const GuidedStep* guided = guided_step(tutorial);
    if (guided == nullptr) {
        draw_prompt(painter, kSmallDialog.panel, tutorial == Tutorial::Offer ? kOffer : kConfirmSkip,
                    kSmallDialog.panel.left + kBodyIndent);
        draw_choices(painter, kSmallDialog, kYesOrNo, input_);
        return;
    }
    // The text starts 70 inside the panel, so at 130 + 70 = 200 for the first step.
    draw_prompt(painter, guided->panel, guided->body, guided->panel.left + kBodyIndent);
    draw_pointing_arrow(painter.canvas, guided->button);
    if (tutorial == Tutorial::ReadInfo) {
        draw_button(painter.canvas, kMainInformation, input_);
    } else {
        draw_button(painter, tutorial == Tutorial::OpenSetup ? kMainPlay : kSetupTutorial, input_,
                    {.label_alpha = 1});
    }
}

void TutorialOffer::draw_pointing_arrow(Canvas& canvas, const Box& button) const {
    // Goes from 0 to 10 and back: frame 10 gives 5, frame 20 gives 10, frame 30 gives 5 and frame
    // 40 gives 0. The tip thus moves between 60 and 50 above the button.
    const double tutotexy = 0.5 * (kBobFrames - std::abs(kBobFrames - bob_frames_));
    const Vec2 tip{button.centre().x, button.top - 60 + tutotexy};
    // The shaft ends at -59 and the head begins at -60, an overlap of 1 that keeps the two joined.
    canvas.fill_box(Box{-22, -150, 22, -59}.moved(tip), 0, {kWhite});
    canvas.fill_triangle({tip, tip + Vec2{-50, -60}, tip + Vec2{50, -60}}, {kWhite});
}

}  // namespace pockmire
