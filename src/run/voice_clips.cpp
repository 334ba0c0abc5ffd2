/*
 * Holds the tables behind the goddesses' voices: which sound each clip number plays, which numbers
 * belong to a line's voice set, and which clips a goddess may draw on each occasion. A repertoire
 * names clips by number only; clip_sound turns a number into a sound when it is played.
 * stop_voices goes the other way, from a range of numbers to the sounds to cut off. A new clip
 * therefore needs a recording, and a place inside its set's range if it is to be stopped with the
 * others.
 */
#include "run/voice_clips.hpp"

namespace pockmire {
namespace {

using enum Sound;

struct Recording {
    Clip clip;
    Sound sound;
};

// The numbers needn't be contiguous, as they are searched for and not used as an index: 90 has no
// row, and clip_sound gives nothing for it, just as for the negative silences.
constexpr Recording kRecordings[] = {
    {10, Yembiko_Ew},
    {11, Yembiko_Runorsquish},
    {12, Yembiko_Victory},
    {13, Yembiko_ItsTimeToDDDDie},
    {14, Yembiko_Runrunrun},
    {15, Yembiko_Wow},
    {16, Yembiko_Notgonna},
    {17, Yembiko_YouTiny},
    {18, Yembiko_How},
    {19, Yembiko_Huh},
    {20, Yembiko_LookHowTiny},
    {21, Yembiko_Bwaaam},
    {22, Yembiko_Uwu},
    {23, Yembiko_Well},
    {24, Yembiko_WGA},
    {25, Yembiko_TinyLittleBug},
    {26, Yembiko_Mant},
    {27, Yembiko_WillGetYou},
    {28, Yembiko_BetterRunFromBoom},
    {29, Yembiko_IGonnaGetYou},
    {30, Yembiko_Time},
    {31, Yembiko_Yuck},
    {32, Yembiko_Yucky},
    {33, Yembiko_TrickTreat},
    {34, Yembiko_ImAWitch},
    {35, Yembiko_WitchBootStompingTime},
    {36, Yembiko_WitchShrinkingMagic},
    {37, Yembiko_UltimateWitchMagic},
    {38, ZEFA_Scared},
    {39, ZEFA_Goahead},
    {40, ZEFA_Finally},
    {41, ZEFA_Dreamsbecometrue},
    {42, ZEFA_Paralyzed},
    {43, ZEFA_Festivalon},
    {44, ZEFA_Controlit},
    {45, ZEFA_Isee},
    {46, ZEFA_Notmytime},
    {47, ZEFA_Dontthinkso},
    {48, ZEFA_Againsthim},
    {49, ZEFA_Lookstired},
    {50, ZEFA_Laugh},
    {51, ZEFA_Laugh2},
    {52, ZEFA_Laugh3},
    {53, ZEFA_Rest},
    {54, ZEFA_Myspine},
    {55, ZEFA_Willsoon},
    {56, ZEFA_Thismoment},
    {57, ZEFA_Newworld},
    {58, ZEFA_Understand},
    {59, ZEFA_Followme},
    {60, ZEFA_Enough},
    {61, ZEFA_Power},
    {62, ZEFA_Struggle},
    {63, ZEFA_Hopeless},
    {64, ZEFA_Theone},
    {65, ZEFA_Nomoreholding},
    {66, ZEFA_Struggledream},
    {67, ZEFA_Welcomenightmare},
    {68, ZEFA_Hope},
    {69, ZEFA_Swallowme},
    {70, ZEFA_Laugh4},
    {71, ZEFA_Laugh5},
    {72, Oressa_StopSquirming},
    {73, Oressa_StayStill},
    {74, Oressa_Stop},
    {75, Oressa_GettingBored},
    {76, Oressa_Disgusting},
    {77, Oressa_NoChance},
    {78, Oressa_Scum},
    {79, Oressa_YouCantSurvive},
    {80, Oressa_NoMoreGames},
    {81, Oressa_LetGet},
    {82, Oressa_Hmm},
    {83, Oressa_AmILate},
    {84, Oressa_Hmm2},
    {85, Oressa_SpookyTime},
    {86, Oressa_RunningCandy},
    {87, Oressa_Yuck},
    {88, Laugh},
    {89, Elf_Hup},
    {91, Elf_There},
    {92, Elf_Nimble},
    {93, Rhosa_Hmph},
    {94, Rhosa_ComeBack},
};

struct VoiceSet {
    GoddessLine line;
    Clip first;
    Clip last;
};

// Both ends are included. The sets meet without a gap from 10 to 87; clip 88 and the Elf and Rhosa
// clips after it lie outside, so stop_voices leaves them playing.
constexpr VoiceSet kVoiceSets[] = {
    {GoddessLine::Yembi, 10, 37}, {GoddessLine::ZEFA, 38, 71}, {GoddessLine::Oressa, 72, 87}};

// The stomp, escape and kill lists are shared by the variants; only the opening and the power
// lines differ.
Repertoire yembi(Clips opening, Clips power) {
    return {std::move(opening),
            {21, 13, 11, 28},
            {19, 18, 16, 15, 14, 27, 29},
            std::move(power),
            {12, 22, 10, 30, 32, 31}};
}

// The own_power clip joins a fixed 80. Passing 80 again fills two of the four places with it,
// while passing 85 gives four different clips.
Repertoire oressa(Clips opening, Clip own_escape, Clip own_power) {
    return {std::move(opening),
            {-2, 73, 78, -1},
            {72, -2, 74, own_escape, -1},
            {own_power, 80, 79, 77},
            {78, 84, 76, 87}};
}

}  // namespace

// The result refers to a static table that lives until the program ends, which is why GoddessVoice
// may keep its address.
const Repertoire& repertoire(const pockmire::Item& goddess) {
    // Read by the index of the line, so the rows must follow the order of GoddessLine. An occasion
    // that a row leaves out gets an empty list, and GoddessVoice says nothing on it.
    static const Repertoire kByLine[] = {
        {.stomp = {89, -1, 91}, .escape = {-1, -2, -3, 92}, .kill = {88}},
        {.escape = {-1, -2, -3, 93, 94}},
        yembi({23, 24, 25, 26}, {17, 20}),
        oressa({81, 82, 75, 82}, 75, 80),
        {.opening = {43, 59, 64, 67, 69, 40},
         .stomp = {60, 42, 38, 55, 50, 63, 47},
         .escape = {39, 68, 45, 49, 62, 66, 46, 48, 54, 70},
         .power = {71, 61, 65, 57, 44, 41},
         .kill = {51, 52, 53, 40, 58, 56}},
    };
    static const Repertoire kSummerOressa = oressa({81, 82, 83, 83}, 75, 80);
    static const Repertoire kHalloweenYembi = yembi({33, 34, 35, 36}, {36, 37});
    static const Repertoire kHalloweenOressa = oressa({81, 82, 85, 86}, 86, 85);
    // These three items are told by their index first; by their line alone they would get the
    // common repertoire.
    switch (goddess.index) {
        case 11: return kSummerOressa;
        case 15: return kHalloweenYembi;
        case 17: return kHalloweenOressa;
        default: return kByLine[index_of(goddess.line)];
    }
}

std::optional<Sound> clip_sound(Clip clip) {
    for (const Recording& recording : kRecordings) {
        if (recording.clip == clip) return recording.sound;
    }
    return std::nullopt;
}

void stop_voices(Audio& audio, std::optional<GoddessLine> line) {
    for (const VoiceSet& set : kVoiceSets) {
        // Without a line no set is skipped. A line that has no set matches none, so the call stops
        // nothing.
        if (line && *line != set.line) continue;
        for (const auto& [clip, sound] : kRecordings) {
            if (clip >= set.first && clip <= set.last) audio.stop(sound);
        }
    }
}

}  // namespace pockmire
