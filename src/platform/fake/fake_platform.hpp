#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "platform/fake/fake_canvas.hpp"
#include "platform/platform.hpp"

namespace pockmire {

/// Records what is played. Music plays until stopped, every other sound for kSoundFrames.
class FakeAudio final : public Audio {
public:
    struct Played {
        Sound sound;
        double gain;
        int frames = 0;  // since it started
    };
    static constexpr int kSoundFrames = 10;

    std::vector<Played> played;  // every start since the list was last cleared
    std::vector<Played> playing;

    void next_frame() {
        std::erase_if(playing,
                      [](Played& p) { return !sound_info(p.sound).music && ++p.frames > kSoundFrames; });
    }
    void play(Sound sound, double gain) override {
        if (sound_info(sound).music)
            std::erase_if(playing, [](const Played& p) { return sound_info(p.sound).music; });
        played.push_back({sound, gain});
        playing.push_back({sound, gain});
    }
    void set_gain(Sound sound, double gain) override {
        for (auto& instance : playing) {
            if (instance.sound == sound) instance.gain = gain;
        }
    }
    void stop(Sound sound) override {
        std::erase_if(playing, [&](const Played& p) { return p.sound == sound; });
    }
    [[nodiscard]] bool is_playing(Sound sound) const override {
        return std::any_of(playing.begin(), playing.end(), [&](const Played& p) { return p.sound == sound; });
    }
    void stop_all() override { playing.clear(); }
};

class FakeFiles final : public Files {
public:
    std::map<std::string, std::string, std::less<>> contents;
    std::set<std::string, std::less<>> unreadable;  // there, but the system won't give them
    std::set<std::string, std::less<>> unwritable;  // the system won't replace or make them
    std::set<std::string, std::less<>> read_only;   // their owner made them so
    int writes = 0;
    std::optional<int> writes_until_full;  // after so many writes the disk is full
    mutable int reads = 0;                 // of files that are there
    std::optional<int> refused_from_read;  // from this read on (the first is 1), every read is refused
    mutable std::optional<std::map<std::string, std::string, std::less<>>>
        at_first_refusal;           // the files then
    mutable int patient_tries = 0;  // reads and writes that may wait a while
    std::string folder;             // what a whole path puts before the name

    [[nodiscard]] bool exists(std::string_view name) const override { return contents.contains(name); }
    [[nodiscard]] FileRead try_read(std::string_view name, Patience patience) const override {
        if (patience == Patience::AWhile) ++patient_tries;
        const auto file = contents.find(name);
        if (file == contents.end()) return {};
        ++reads;
        if (unreadable.contains(name) || (refused_from_read && reads >= *refused_from_read)) {
            if (!at_first_refusal) at_first_refusal = contents;
            return {std::nullopt, Refusal{shown_name(name), "Permission denied"}};
        }
        if (file->second.size() > kLargestFile)
            return {std::nullopt, too_large(shown_name(name), file->second.size())};
        return {file->second, std::nullopt};
    }
    std::optional<Refusal> try_write(std::string_view name, std::string_view content,
                                     Patience patience) override {
        if (patience == Patience::AWhile) ++patient_tries;
        if (content.size() > kLargestFile) return too_large(shown_name(name), content.size());
        if (read_only.contains(name) && contents.contains(name))
            return Refusal{shown_name(name), "it is read-only", Refusal::Kind::ReadOnly};
        if (unwritable.contains(name)) return Refusal{shown_name(name), "Permission denied"};
        if (writes_until_full && (*writes_until_full)-- <= 0)
            return Refusal{shown_name(name), "No space left on device", Refusal::Kind::Lasting};
        ++writes;
        contents[std::string(name)] = content;
        return std::nullopt;
    }
    void remove(std::string_view name) override { contents.erase(std::string(name)); }
    [[nodiscard]] std::string shown_name(std::string_view name) const override {
        return folder + std::string(name);
    }
};

/// Offline until `connected` is set. A request is answered before the next frame.
class FakeWeb final : public Web {
public:
    explicit FakeWeb(Files& files) : files_(files) {}

    bool connected = false;
    bool silent = false;  // holds the replies back while set
    /// The body for an address, or nothing for a failed request.
    std::function<std::optional<std::string>(const std::string& url)> server;
    std::vector<std::string> requests;

    RequestId get(const std::string& url) override { return download(url, ""); }
    RequestId download(const std::string& url, std::string_view file) override {
        requests.push_back(url);
        pending_.push_back({++last_id_, url, std::string(file)});
        return last_id_;
    }
    std::vector<WebReply> poll() override {
        std::vector<WebReply> replies;
        if (silent) return replies;
        for (const auto& [id, url, file] : std::exchange(pending_, {})) {
            const auto body = server ? server(url) : std::nullopt;
            if (body && !file.empty()) {
                replies.push_back({id, files_.write(file, *body), ""});
            } else {
                replies.push_back({id, body.has_value(), body.value_or("")});
            }
        }
        return replies;
    }
    [[nodiscard]] bool network_connected() const override { return connected; }
    std::string resolve(std::string_view /*host*/, LookupWait /*wait*/) override {
        return connected ? "127.0.0.1" : "";
    }

private:
    struct Request {
        RequestId id;
        std::string url;
        std::string file;
    };

    Files& files_;
    std::vector<Request> pending_;
    RequestId last_id_ = 0;
};

class FakeWindow final : public Window {
public:
    bool full = false;
    bool stretched = false;

    [[nodiscard]] bool fullscreen() const override { return full; }
    void set_fullscreen(bool on) override { full = on; }
    void set_stretched(bool on) override { stretched = on; }
    [[nodiscard]] PixelSize display_size() const override { return {1920, 1080}; }
    void set_text_input(bool) override {}
};

class FakeSystem final : public System {
public:
    SystemInfo about{PlatformCode::Linux, 6, "en", "GB"};
    LocalTime date{2025, 3, 14, 5, 12, 0, 0};
    std::int64_t clock = 0;
    std::uint64_t seed = 1;
    std::vector<std::string> links;
    std::vector<int> vibrations;
    std::map<int, double> rumbles;  // by pad

    [[nodiscard]] SystemInfo info() const override { return about; }
    [[nodiscard]] LocalTime now() const override { return date; }
    [[nodiscard]] std::int64_t microseconds() const override { return clock; }
    std::uint64_t random_seed() override { return seed++; }
    void open_link(const std::string& url) override { links.push_back(url); }
    void device_vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void rumble(int pad, double strength) override { rumbles[pad] = strength; }
};

/// A whole machine in memory: the same seed and input give the same game.
struct FakePlatform {
    FakeCanvas canvas;
    FakeAudio audio;
    Input input;
    FakeFiles files;
    FakeWeb web{files};
    FakeWindow window;
    FakeSystem system;

    Platform platform() { return {canvas, audio, input, files, web, window, system}; }
};

}  // namespace pockmire
