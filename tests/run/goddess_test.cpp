/*
 * Steps the goddess frame by frame and checks her landings, slides, rests, pursuit and bounces,
 * and then the lines she speaks. Tests write her position, state and counters straight into the
 * run, play frames and measure how long a state lasts, where the foot ends up and which sounds
 * were played. Several of her choices are random, so these tests repeat a situation many times and
 * compare shares, bounds or sets of results. The voice tests build on the same fixture but call
 * the lines directly, without playing frames.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "harness/run_script.hpp"
#include "run/voice_clips.hpp"

namespace pockmire {
namespace {

using enum GoddessAction;

/// A landed runner, and a goddess whose state each test puts where it needs her.
class Machine : public testing::Test, public Driver {
protected:
    pockmire::Run& start(int goddess = 0, bool screenshake = true) {
        start_landed(*this, [&](GlobalState& global) {
            const Item& item = ItemCatalogue::item(ItemKind::Goddess, goddess);
            global.progress.grant(item);
            global.progress.select(item);
            global.settings.screenshake = screenshake;
        });
        // Sounds made while the run was being set up must not count in the tests that look at what
        // was played.
        audio.played.clear();
        return run();
    }
    pockmire::Run& run() { return run_of(*this); }
    pockmire::Goddess& her() { return run().goddess; }
    /// Her stomp reaches the floor at `x` in the next frame.
    void land_at(double x) {
        // The foot is put on the floor and the state written directly, without `begin`, so no
        // raise or fall has to be played first. The next frame then handles the landing.
        her().foot.at = {x, kFloorY};
        her().eact = Stomp;
    }
    /// Frames until she is in `action`, this one included.
    int frames_until(GoddessAction action, int limit = 1000) {
        // A result of 1 means that she was in the state after the very next frame. A state she is
        // already in still costs one frame, since the check comes after the step.
        for (int count = 1; count <= limit; ++count) {
            frames();
            if (her().eact == action) return count;
        }
        // Records a failure without ending the test; the limit that is returned then usually
        // breaks the caller's comparison too.
        ADD_FAILURE() << "she never got there";
        return limit;
    }
    /// The gains of the fast-foot swishes since the list was cleared.
    std::vector<double> swishes() const {
        std::vector<double> gains;
        for (const auto& played : audio.played) {
            if (played.sound == Sound::fastMoveFoot) gains.push_back(played.gain);
        }
        return gains;
    }
};

TEST_F(Machine, ALandingRestsHalfTheTimeUnlessTheRunnerCampsOutsideTheMiddle) {
    struct Case {
        int playertrapt;  // before the frame of the landing, which counts one more
        double runner_x;
        DeathPhase death;
        std::optional<double> decoy_x;  // which she pursues in place of the runner
        double slide_left, rest, slide_right;
    };
    for (const auto& [playertrapt, runner_x, death, decoy_x, slide_left, rest, slide_right] : {
             Case{0, 1400, DeathPhase::Alive, {}, 0.25, 0.5, 0.25},
             Case{319, 1000, DeathPhase::Alive, {}, 0.25, 0.5, 0.25},  // 320 is not yet camping
             Case{320, 1000, DeathPhase::Alive, {}, 1, 0, 0}, Case{320, 2100, DeathPhase::Alive, {}, 0, 0, 1},
             Case{320, 2100, DeathPhase::Alive, 1000, 1, 0, 0},
             Case{320, 2100, DeathPhase::Alive, 1500, 0.25, 0.5, 0.25},
             Case{400, 1000, DeathPhase::AwaitLift, {}, 0.25, 0.5, 0.25},  // a crushed runner camps no more
         }) {
        start();
        run().death = death;
        run().runner.at.x = runner_x;
        std::map<GoddessAction, int> landings;
        constexpr int kLandings = 1000;
        for (int i = 0; i < kLandings; ++i) {
            if (decoy_x) {
                // The decoy is put back before each landing, so that no trial depends on what the
                // previous frame did to it.
                const Instance figure{.sprite = Sprite::skin_decoy, .at = {*decoy_x, run().runner.at.y}};
                run().decoy = {figure, DecoyKind::Normal, Lifetime()};
            }
            // Set again each time because the frame of the landing changes the count. From 319 it
            // reaches 320, which is still allowed, and from 320 it goes past the limit.
            her().playertrapt = playertrapt;
            land_at(1800);
            frames();
            ++landings[her().eact];
        }
        // The factor 1.0 keeps the division from being done in integers. An action that never came
        // up is added to the map with a count of 0, so it can be asked for as well. With 1000
        // landings a share of one half strays by about 0.016, well within the tolerance of 0.05.
        const auto share = [&](GoddessAction action) { return 1.0 * landings[action] / kLandings; };
        SCOPED_TRACE(testing::Message()
                     << playertrapt << " at " << runner_x << ", decoy " << decoy_x.value_or(0));
        EXPECT_NEAR(share(SlideLeft), slide_left, 0.05);
        EXPECT_NEAR(share(Rest), rest, 0.05);
        EXPECT_NEAR(share(SlideRight), slide_right, 0.05);
    }
}

TEST_F(Machine, ACamperIsSweptToTheEdgeOfHisSideOnceTheShakeIsOver) {
    struct Case {
        double runner_x;
        double landing_x;
        GoddessAction slide;
        double stop_x;  // the first 10-unit step at or beyond the camping edge, 644 - 100 or 2364 + 100
        bool screenshake;
    };
    for (const auto& [runner_x, landing_x, slide, stop_x, screenshake] :
         {Case{1000, 1800, SlideLeft, 540, true}, Case{2100, 1400, SlideRight, 2470, false}}) {
        start(0, screenshake);
        run().runner.at.x = runner_x;
        // Exactly at the limit; the frame of the landing adds the one that makes him a camper.
        her().playertrapt = kCampingLimit;
        land_at(landing_x);
        frames();
        ASSERT_EQ(her().eact, slide);
        bool shook = false;
        // The foot has to stand still for 20 frames after the landing. The wait is the same with
        // the shake turned off in the settings: then the offset stays at zero, but the time still
        // passes.
        for (int frame = 1; frame <= 20; ++frame) {
            shook = shook || run().shake.offset().x != 0 || run().shake.offset().y != 0;
            frames();
            EXPECT_EQ(her().foot.at.x, landing_x) << frame;
        }
        EXPECT_EQ(shook, screenshake);
        EXPECT_FALSE(run().shake.running());

        // Steps of 10 to the edge, whatever the slide's timer says, and the end in the frame of the turn.
        const int steps = static_cast<int>(std::abs(stop_x - landing_x) / 10);
        EXPECT_EQ(frames_until(Rest), steps + 1);
        EXPECT_EQ(her().foot.at.x, stop_x);
        EXPECT_FALSE(run().alive());  // the sweep went over him
    }
}

TEST_F(Machine, AnOrdinarySlideTurnsAtItsEndPointAndEndsByItsTimer) {
    struct Case {
        int side_move;
        double side_speed;
        int least_frames, most_frames;  // timer steps of 0.1 to 0.3 past 4 x move / 100
    };
    // The timer has to pass 4 for a move of 100 and 44 for one of 1100. At 0.3 a frame the latter
    // takes 44 / 0.3 = 146.7, so at least 147 frames, and at 0.1 a frame 440.
    for (const auto& [side_move, side_speed, least_frames, most_frames] :
         {Case{100, 10, 14, 40}, Case{1100, 21, 147, 440}}) {
        start();
        constexpr double kStop = 1700;
        for (int trial = 0; trial < 20; ++trial) {
            run().runner.at.x = 1320;  // in the middle, so no camping
            her().enemy_side_move = side_move;
            her().enemy_side_speed = side_speed;
            // The centre of the slide; the end points lie `enemy_side_move` to either side of it,
            // at 1600 and 1800 for a move of 100.
            her().xstop = kStop;
            her().foot.at = {kStop, kFloorY};
            her().begin(SlideLeft);
            double leftmost = kStop;
            double rightmost = kStop;
            int count = 0;
            // The cap ends the loop even if the slide doesn't, and the count of 1000 then fails
            // the upper bound below.
            while (her().eact != Rest && count < 1000) {
                frames();
                ++count;
                leftmost = std::min(leftmost, her().foot.at.x);
                rightmost = std::max(rightmost, her().foot.at.x);
            }
            SCOPED_TRACE(testing::Message() << side_move << ", trial " << trial);
            EXPECT_GE(count, least_frames);
            EXPECT_LE(count, most_frames);
            EXPECT_LE(leftmost, kStop - side_move);
            // She has to reach the end point but may overshoot it by less than one step: with a
            // move of 100 and a speed of 10 the leftmost place lies above 1590 and at most at
            // 1600. On the right only the overshoot is limited, because the timer may end the
            // slide before she gets there.
            EXPECT_GT(leftmost, kStop - side_move - side_speed);
            EXPECT_LT(rightmost, kStop + side_move + side_speed);
        }
    }
}

TEST_F(Machine, TheRestWaitsForTheShakeToo) {
    for (const bool screenshake : {true, false}) {
        start(0, screenshake);
        run().runner.at.x = 1400;
        // An ordinary landing turns into a slide about half the time, so it is repeated until it
        // ends in Rest. `land_at` overwrites a slide that has already begun.
        do {
            land_at(1800);
            frames();
        } while (her().eact != Rest);
        for (int frame = 1; frame <= 20; ++frame) {
            frames();
            EXPECT_EQ(her().eactt, 0) << frame;
        }
        // The timer of the rest stands at 0 through the 20 frames of the shake and moves for the
        // first time in frame 21, whether or not the shake is visible.
        frames();
        EXPECT_GT(her().eactt, 0);
        EXPECT_GE(frames_until(Lift), 13);
    }
}

TEST_F(Machine, OverItsTargetThePursuitRaisesHalfTheTimeEachFrameAndTheFootFallsInFifteen) {
    struct Case {
        int goddess;
        double divider;  // of every sound but the warning that a stomp begins
    };
    for (const auto& [goddess, divider] : {Case{0, 1}, Case{6, 3}}) {
        start(goddess);
        // The full loudness of a swish. For goddess 6 the swishes of the pursuit have a third of
        // it, while the one that announces the stomp keeps it whole.
        const double swish = 0.2 * global().settings.svol;
        int at_once = 0;
        constexpr int kTrials = 200;
        for (int trial = 0; trial < kTrials; ++trial) {
            run().runner.at.x = 1500;
            // She starts right above the runner, with nothing left to cover, so only the random
            // choice decides when the foot is raised.
            her().foot.at = {1500, 1132};
            her().foot.image_angle = 0;
            her().begin(Pursue);
            audio.played.clear();
            const int waited = frames_until(Raise, 50);
            at_once += waited == 1;

            const std::vector<double> gains = swishes();
            // One swish for each frame of waiting and the warning on top in the last of them. If
            // she raises in the third frame there are four sounds: three at the divided gain and a
            // final one at the full gain.
            ASSERT_EQ(std::ssize(gains), waited + 1);
            for (int i = 0; i < waited; ++i) EXPECT_DOUBLE_EQ(gains[i], swish / divider);
            EXPECT_DOUBLE_EQ(gains.back(), swish);
            // The first five trials are played on to the floor; the others only add to the share
            // of immediate raises, which needs many trials but no fall.
            if (trial >= 5) continue;

            // The raise, then a fall that follows a fleeing target in its first 12 frames only.
            EXPECT_EQ(frames_until(Stomp), 15);
            // The raise takes 15 frames but moves the foot in 14 of them, by 15 each, which leaves
            // it at 1132 - 210 = 922.
            EXPECT_EQ(her().foot.at.y, 1132 - 14 * 15);
            const double spup = her().enemy_spup;
            // The target is moved 500 away just as the fall begins, far enough to show how long
            // the foot follows it. At 10 plus `enemy_spup` a frame, twelve frames of following
            // give the distance expected below.
            run().runner.at.x = 2000;
            int falling = 0;
            for (; her().eact == Stomp && falling < 30; ++falling) frames();
            EXPECT_EQ(falling, 15);
            EXPECT_TRUE(run().shake.running());
            EXPECT_NEAR(her().foot.at.x, 1500 + 12 * (10 + spup), 0.1);
        }
        EXPECT_NEAR(1.0 * at_once / kTrials, 0.5, 0.1);
    }
}

TEST_F(Machine, AShieldUnderHerSoleBouncesHerCrushingNothingAndTheBounceEndsInAGrowthCheck) {
    for (const bool shield_power : {true, false}) {
        start();
        SCOPED_TRACE(shield_power ? "the shield power" : "an invulnerable decoy");
        constexpr double kLanding = 1800;
        if (shield_power) {
            run().runner.at.x = kLanding;
            run().powers.powershield.start();
        } else {
            // The runner stands 400 away from the landing, so here it is the decoy alone that
            // turns the foot back.
            run().runner.at.x = 1400;
            const Instance figure{.sprite = Sprite::skin_shield_decoy, .at = {kLanding, run().runner.at.y}};
            run().decoy = {figure, DecoyKind::Invulnerable, Lifetime()};
        }
        // A chest right under the foot shows that a bounce spares what a stomp at the same place
        // could crush.
        run().chests.emplace_back(chest_kinds()[0], Vec2{kLanding, kStandingY});
        run().score.pointchest = 30;  // enough for her first tier
        land_at(kLanding);
        frames();
        EXPECT_EQ(her().eact, BounceRise);
        EXPECT_TRUE(run().alive());
        EXPECT_NE(run().chests[0].state(), ChestState::Crushed);
        EXPECT_TRUE(run().pickups.empty());
        EXPECT_TRUE(run().shake.running());
        EXPECT_EQ(heard(Sound::Atomic), 1);
        EXPECT_EQ(heard(Sound::Stomp), 0);
        // Up 50 a frame to 932 at once, with no wait for the shake, then down 10 a frame to 1131.
        EXPECT_EQ(frames_until(BounceFall), 12);
        EXPECT_EQ(frames_until(GrowthFlashRise), 22);
        // The 30 chests were there before the landing, but the tier comes from the check that ends
        // the bounce, after the foot has gone up and come down again.
        EXPECT_EQ(her().enemy_bt, 1);
    }
}

/// What a goddess says, one call at a time: the sound, or nothing for a silence.
class Voice : public Machine {
protected:
    std::vector<std::optional<Sound>> say(int times, void (GoddessVoice::*line)(Context&)) {
        std::vector<std::optional<Sound>> said;
        for (int i = 0; i < times; ++i) {
            // Emptied before each call, so the one sound that may be there afterwards belongs to
            // this call and an empty list means silence.
            audio.played.clear();
            (run().voice.*line)(context());
            EXPECT_LE(audio.played.size(), 1U);
            said.push_back(audio.played.empty() ? std::nullopt : std::optional(audio.played[0].sound));
        }
        return said;
    }
    static std::set<Sound> sounds_of(std::initializer_list<Clip> clips) {
        std::set<Sound> sounds;
        for (const Clip clip : clips) {
            // A clip number without a sound is left out, so the expected set holds only what can
            // really be heard.
            if (const auto sound = clip_sound(clip)) sounds.insert(*sound);
        }
        return sounds;
    }
};

TEST_F(Voice, EachLineIsDrawnFromHerListAndNeverFollowsItself) {
    using Line = void (GoddessVoice::*)(Context&);
    struct Case {
        int goddess;
        Line line;
        std::set<Sound> clips;
        bool silences;
    };
    const Line stomp = &GoddessVoice::say_stomp_line;
    const Line escape = &GoddessVoice::say_escape_line;
    const Line power = &GoddessVoice::say_power_line;
    for (const auto& [goddess, line, clips, silences] : {
             Case{0, stomp, sounds_of({89, 91}), true},
             Case{0, escape, sounds_of({92}), true},
             Case{3, stomp, {}, true},
             Case{3, escape, sounds_of({93, 94}), true},
             Case{4, stomp, sounds_of({21, 13, 11, 28}), false},
             Case{4, escape, sounds_of({19, 18, 16, 15, 14, 27, 29}), false},
             Case{4, power, sounds_of({17, 20}), false},
             Case{15, power, sounds_of({36, 37}), false},
             Case{6, stomp, sounds_of({73, 78}), true},
             Case{6, escape, sounds_of({72, 74, 75}), true},
             Case{17, escape, sounds_of({72, 74, 86}), true},
             Case{6, power, sounds_of({80, 79, 77}), false},
             Case{17, power, sounds_of({85, 80, 79, 77}), false},
             Case{7, stomp, sounds_of({60, 42, 38, 55, 50, 63, 47}), false},
             Case{7, escape, sounds_of({39, 68, 45, 49, 62, 66, 46, 48, 54, 70}), false},
         }) {
        start(goddess);
        // The longest list has ten clips, so 400 calls leave hardly any chance that one of them
        // stays unheard.
        const auto said = say(400, line);
        // Within this test the name hides the `heard()` that counts sounds in the other tests.
        std::set<Sound> heard;
        bool silent = false;
        for (std::size_t i = 0; i < said.size(); ++i) {
            if (said[i]) heard.insert(*said[i]);
            silent = silent || !said[i];
            // Only neighbouring calls are compared and silences are passed over, so two silences
            // in a row, or the same clip on both sides of one, are accepted.
            if (i > 0 && said[i]) {
                EXPECT_NE(said[i], said[i - 1]) << "call " << i;
            }
        }
        SCOPED_TRACE(testing::Message() << "goddess " << goddess);
        // Equality works in both directions: a clip from another list fails the test, and so does
        // one of hers that was never drawn.
        EXPECT_EQ(heard, clips);
        EXPECT_EQ(silent, silences);
    }
}

TEST_F(Voice, AfterHerGrowingLaughSheLaughsAtEachStompUntilTheNextEscape) {
    start(7);
    const Sound kPowerLaugh = *clip_sound(71);
    const Sound kStompLaugh = *clip_sound(50);
    const Sound kEscapeLaugh = *clip_sound(70);
    // The condition does all the work: it draws power lines until the laugh comes up, giving up
    // after 100 draws.
    for (int i = 0; i < 100 && say(1, &GoddessVoice::say_power_line)[0] != kPowerLaugh; ++i) {
    }
    using Said = std::vector<std::optional<Sound>>;
    // The stomp laugh is also one of her ordinary lines, so what proves the laughing state is the
    // strict change between laugh and silence, which fits the rule that no sound follows itself.
    EXPECT_EQ(say(4, &GoddessVoice::say_stomp_line), (Said{kStompLaugh, {}, kStompLaugh, {}}));
    // This escape still gets its laugh and at the same time ends the state, so the stomps after it
    // draw from the ordinary list again.
    EXPECT_EQ(say(1, &GoddessVoice::say_escape_line), Said{kEscapeLaugh});
    // The laugh is over: her ordinary lines, which never leave her silent.
    const auto stomps = say(20, &GoddessVoice::say_stomp_line);
    EXPECT_TRUE(std::ranges::none_of(stomps, [](const auto& sound) { return !sound; }));
    EXPECT_NE(say(1, &GoddessVoice::say_escape_line)[0], std::nullopt);
}

}  // namespace
}  // namespace pockmire
