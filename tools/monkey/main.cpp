// Lets a random player loose on the whole game. Best built with the sanitize preset.

#include <fmt/format.h>

#include "monkey/monkey.hpp"

int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print(stderr, "usage: pockmire-monkey SEED FRAMES\n");
        return 2;
    }
    try {
        pockmire::Monkey monkey(std::stoull(arguments[1]));
        monkey.play(std::stoll(arguments[2]));
        fmt::print("seed {}: {} frames, {} different texts seen, nothing broke\n", arguments[1], arguments[2],
                   monkey.seen.size());
    } catch (const std::exception& error) {
        fmt::print(stderr, "seed {}: {}\n", arguments[1], error.what());
        return 1;
    }
}
