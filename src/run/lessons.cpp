/*
 * Holds the words of the tutorial's message boxes in three languages and shows them in one wide
 * dialog with a single button. An open box goes through two functions that share the dialog's
 * layout, its choices and the caller's input: step_lesson asks for the player's answer and hands
 * an acceptance to accept_lesson, while draw_lesson looks up the text for a tutorial step and
 * paints it. No state is kept here between frames, so the caller has to say which step is showing.
 */
#include "run/lessons.hpp"

namespace pockmire {
namespace {

// Ties a tutorial step to its message. The step is searched for and not used as an index, so the
// order of the table is free and steps without a box can be left out.
struct Lesson {
    // The search key. If two entries had the same step, the first would be shown and the second
    // never reached.
    TutorialStep step;
    // English, Spanish and Japanese, in that order, with # between lines. The lines are broken by
    // hand, so the languages needn't agree on their number: StaminaLesson has three, four and
    // three.
    Text text;
};

// Adjacent literals join into one string, so a lost # would run two lines together, and a lost
// comma would merge two languages into one. The texts also tell the player rules of the game, such
// as what a long stay in a corner brings; when such a rule changes, three translations have to
// follow it here.
constexpr Lesson kLessons[] = {
    {TutorialStep::WelcomeLesson,
     {"Welcome to Pockmire! This tutorial will show#"
      "you the basic moves, and what to watch out#"
      "for if you want to survive.#"
      "First, keep your eye on the heel and see#"
      "which way it starts to move.",
      "¡Te damos la bienvenida a Pockmire! Aquí verás#"
      "los movimientos básicos y lo que debes tener#"
      "en cuenta para sobrevivir.#"
      "Primero, fíjate bien en el tacón y mira hacia#"
      "dónde empieza a moverse.",
      "ポックマイアへようこそ！#"
      "このチュートリアルでは、基本の動きと#"
      "生き残るためのコツを学びます。#"
      "まずは、かかとがどちらへ動き出すか#"
      "よく見てみましょう。"}},
    {TutorialStep::KeepLeftLesson,
     {"She is moving to the right, so the safe#"
      "side is her left.#"
      "Walk over to the arrow and stay just behind#"
      "her heel. Keep that close to her until she#"
      "decides to stomp.",
      "Se mueve hacia la derecha, así que el lado#"
      "seguro es el izquierdo.#"
      "Camina hasta la flecha y ponte justo detrás#"
      "del tacón. Quédate así de cerca hasta que#"
      "se decida a pisar.",
      "女神は右へ動いています。#"
      "安全なのは左側です。#"
      "矢印まで歩いて、かかとのすぐ後ろにつき、#"
      "女神が踏みつけようとするまで#"
      "そばを離れないでください。"}},
    {TutorialStep::SprintLesson,
     {"She took the bait! Now head left, and sprint#"
      "to get clear before her foot comes down.#"
      "Don't relax once it has landed, though:#"
      "she may slide her heel along the floor,#"
      "and it crushes anyone it catches.",
      "¡Ha picado! Ahora ve a la izquierda y corre#"
      "para alejarte antes de que baje el pie.#"
      "Pero no te confíes después del pisotón:#"
      "puede deslizar el tacón por el suelo#"
      "y aplastar a quien alcance.",
      "うまく引っかかりました！#"
      "足が落ちてくる前に、左へ走って逃げましょう。#"
      "ただし、踏みつけの後も油断は禁物です。#"
      "かかとを床に滑らせてくることがあり、#"
      "巻き込まれると、ひとたまりもありません。#"
      "気をつけて！"}},
    {TutorialStep::CornerLesson,
     {"She has moved right again, so you can't get#"
      "across to that side just yet.#"
      "Still, go a little to the right to leave the#"
      "corner. Stay there too long, and she will#"
      "crush you with her punishment move.",
      "Ha vuelto a ir a la derecha, así que todavía#"
      "no puedes cruzar a ese lado.#"
      "Aun así, avanza un poco para salir de la#"
      "esquina. Si te quedas demasiado en ella,#"
      "te aplastará con su ataque de castigo.",
      "女神はまた右へ動いたので、#"
      "まだ右側へは抜けられません。#"
      "それでも、少し右へ進んで隅から出ましょう。#"
      "隅に長くいると、おしおき攻撃で#"
      "つぶされてしまいます。"}},
    {TutorialStep::StaminaLesson,
     {"Here it comes! Head back left to escape it.#"
      "Sprinting uses stamina, so spend it with care:#"
      "if it runs out, you will be exhausted.",
      "¡Ahí viene! Vuelve a la izquierda para#"
      "esquivar el pisotón.#"
      "Correr gasta resistencia, así que úsala con#"
      "cuidado: si se acaba, te quedarás sin aliento.",
      "来ます！左へ戻ってかわしましょう。#"
      "走るとスタミナを使います。#"
      "使い切るとバテるので、大切に使いましょう。"}},
    {TutorialStep::CrossLesson,
     {"This time she went left. Here is your chance!#"
      "Get over to the right as fast as you can,#"
      "but don't use up all your stamina.",
      "Esta vez se ha ido a la izquierda.#"
      "¡Es tu oportunidad! Cruza a la derecha#"
      "tan rápido como puedas, pero sin gastar#"
      "toda tu resistencia.",
      "今度は左へ動きました。チャンスです！#"
      "できるだけ速く右へ抜けましょう。#"
      "ただし、スタミナは使い切らないように。"}},
    {TutorialStep::LastStompLesson,
     {"She is about to stomp!#"
      "Speed up and keep going to the right.#"
      "Once this attack is over, you will have#"
      "time to collect some supplies.",
      "¡Está a punto de pisar!#"
      "Acelera y sigue hacia la derecha.#"
      "Cuando termine este ataque tendrás#"
      "tiempo para recoger suministros.",
      "踏みつけが来ます！#"
      "スピードを上げて、右へ逃げましょう。#"
      "この攻撃が終われば、物資を集められます。"}},
    {TutorialStep::ChestLesson,
     {"That is a supply chest. Go and get it!#"
      "The goddess takes no notice of the traveller,#"
      "who drops chests as the carriage rolls by.#"
      "The more of them you collect, the more#"
      "valuable they become.",
      "Eso es un cofre de suministros. ¡Recógelo!#"
      "La diosa no hace caso del viajero, que va#"
      "soltando cofres al pasar con su carruaje.#"
      "Cuantos más recojas, más valiosos#"
      "serán los siguientes.",
      "あれは物資の宝箱です。取りに行きましょう！#"
      "女神は旅人には目もくれません。#"
      "旅人は通りすがりに宝箱を落としてくれます。#"
      "たくさん集めるほど、宝箱の価値が上がります。"}},
    {TutorialStep::PunishmentLesson,
     {"That was her punishment move. There is no#"
      "escaping it, so never stay in a corner#"
      "for long.#"
      "Luckily, this one was only a demonstration.",
      "Ese era su ataque de castigo. No hay forma#"
      "de escapar de él, así que nunca te quedes#"
      "mucho tiempo en una esquina.#"
      "Por suerte, solo ha sido una demostración.",
      "今のが、おしおき攻撃です。#"
      "この攻撃からは逃げられないので、#"
      "隅に長くとどまらないようにしましょう。#"
      "今回は、ただのお手本でした。"}},
    {TutorialStep::PowerUpLesson,
     {"When she crushes a closed chest, a power-up#"
      "may fall out. Grab them whenever you can,#"
      "starting with that one!#"
      "Upgrade your stamina in the store to unlock#"
      "the dash. You won't get far without it.",
      "Si aplasta un cofre cerrado, puede salir un#"
      "potenciador. Recógelos siempre que puedas.#"
      "¡Empieza por ese!#"
      "Mejora tu resistencia en la tienda para#"
      "desbloquear el impulso: es imprescindible.",
      "閉じた宝箱が踏まれると、パワーアップが#"
      "出ることがあります。できるだけ拾いましょう。#"
      "ストアでスタミナを強化すると、#"
      "生き残りに欠かせないダッシュが使えます。"}},
    {TutorialStep::FarewellLesson,
     {"One last tip: don't shelter under the arch of#"
      "her heel until she is at least twice this size.#"
      "Upgrade your stats first, and then stock up#"
      "on decoys and totems.#"
      "Good luck!",
      "Un último consejo: no te refugies bajo el arco#"
      "del tacón hasta que doble su tamaño.#"
      "Mejora primero tus atributos y después#"
      "compra señuelos y tótems.#"
      "¡Buena suerte!",
      "最後のアドバイスです。女神が2倍以上の大きさに#"
      "なるまでは、かかとの下に隠れてはいけません。#"
      "まずは能力を強化して、#"
      "それからおとりやトーテムを買いましょう。#"
      "幸運を祈ります！"}},
};

// With a single choice, a lesson can be accepted but not declined. Stepping and drawing must use
// the same list, or the button that reacts would not match the one on the screen.
constexpr Choices kChoices{kAccept};
// Kept free on both sides of the text: it is added once to the panel's left edge and taken twice
// from its width.
constexpr double kMargin = 70;

}  // namespace

// An answer other than First changes nothing, so the box waits until the player accepts it. The
// input must be the same object from frame to frame, because a press and its release can fall in
// different frames.
void step_lesson(Run& run, Context& context, PressReleaseInput& input) {
    if (ask(context, input, kWideDialog, kChoices) == Answer::First) accept_lesson(run, context);
}

// Precondition: `step` has an entry in kLessons. The result of the search is used without a test
// for the end of the table, so a new step that opens a box needs its text there first.
void draw_lesson(const Painter& painter, TutorialStep step, const PressReleaseInput& input) {
    const Box& panel = kWideDialog.panel;
    draw_dialog(painter, kWideDialog, kChoices, input);
    // Six lines, as in the Japanese SprintLesson, are the most at present: with 55 between them
    // the last is at 380 + 5 * 55 = 655. A longer text has to be checked against the button below
    // it.
    painter.lines(std::ranges::find(kLessons, step, &Lesson::step)->text, {panel.left + kMargin, 380}, 55,
                  {.scale = 0.5, .align = Align::Left, .max_width = panel.width() - 2 * kMargin});
}

}  // namespace pockmire
