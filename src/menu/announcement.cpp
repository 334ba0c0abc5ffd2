/*
 * Shows one piece of news as a dialog with two choices, More Info and Accept. The topic picks the
 * text and the web page from one table. Each step turns the player's answer into a result for the
 * caller, and drawing uses the same dialog, choices and input state, so what is shown matches what
 * can be pressed.
 */
#include "menu/announcement.hpp"

#include <fmt/format.h>

#include "menu/prompt.hpp"
#include "online/services.hpp"

namespace pockmire {
namespace {

// A row of kContents, which is indexed by Topic, so the rows must keep the order of the
// enumerators. The empty last row serves UnknownEvent.
struct Content {
    Text body;
    std::string_view page;  // under the game's page on the website; empty for none
};

// By topic.
constexpr Content kContents[] = {
    {{"The game was updated, we have the#release notes available with all the#"
      "details of the update on our website.",
      "El juego se actualizó, tenemos las#notas de lanzamiento disponibles con#"
      "todos los detalles de la actualización#en nuestro sitio web.",
      "ゲームは更新され、当社のウェブサイト#の更新のすべての詳細が記載されたリリ#ースノートがあります。"},
     "releases"},
    {{"We are hosting a new event with#rewards for the top 10 players in#"
      "the leaderboard. The event will end#on Monday, September 30 of 2024.",
      "Estamos organizando un evento con#recompensas para los 10 mejores#"
      "jugadores de la clasificación. Acaba#el Lunes 30 de Septiembre del 2024.",
      "私たちは、分類において10人の最高のプ#レイヤーに報酬をもってイベントを開催#"
      "しています。2024年9月30日月曜日に終#了します。"},
     "event"},
    {{"  Limited time event, Who's Next.#  Support the goddess you like the#"
      "  most, so that she can join the#  game in the next version.",
      "Evento por tiempo limitado, Quien#Sigue. Apoya a la diosa que más te#"
      "guste para que pueda unirse al juego#en la próxima versión.",
      "期間限定イベント[次は誰ですか]。一番#好きな女神を応援して、次のバージョン#"
      "でゲームに参加してもらいましょう。"},
     ""},
    {},
};

constexpr ByLang<double> kBodyLeft{670, 670, 650};
constexpr Choices kMoreInfoOrAccept{Text{"More Info", "Más Info", "詳しくは"}, kAccept, false};

}  // namespace

Announcement Announcement::of_event(int eventmessage) {
    if (eventmessage == 1) return Announcement(Topic::LeaderboardEvent);
    // A number with no topic of its own, such as 3, still opens a dialog, without text or page.
    return Announcement(eventmessage == 2 ? Topic::VoteEvent : Topic::UnknownEvent);
}

Announcement::Result Announcement::step(const Context& context) {
    const Answer answer = ask(context, input_, kSmallDialog, kMoreInfoOrAccept);
    if (answer != Answer::First) return answer == Answer::Second ? Result::Accepted : Result::Open;
    // The vote has no page, so the caller has to act on this result.
    if (topic_ == Topic::VoteEvent) return Result::ToTheVote;
    const std::string_view page = kContents[index_of(topic_)].page;
    // The parts are joined with nothing between them, so any slash has to be in the constants. The
    // dialog stays open after the link, until Accept.
    if (!page.empty()) context.platform.system.open_link(fmt::format("{}{}{}", kWebsite, kGamePage, page));
    return Result::Open;
}

void Announcement::draw(const Painter& painter) const {
    draw_prompt(painter, kSmallDialog.panel, kContents[index_of(topic_)].body, kBodyLeft.in(painter.lang));
    draw_choices(painter, kSmallDialog, kMoreInfoOrAccept, input_);
}

}  // namespace pockmire
