#pragma once
// What a sound server's sink plays, recorded from its monitor as it plays,
// each sample stamped with the moment it was played (the steady clock, which
// other processes of the machine share), so that a sound can be held against
// the moment its key was pressed.
//
// The recording also keeps a null sink running: idle, it sleeps up to two
// seconds before it takes a new stream, which a sound card does not.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vh::test {

class MonitorRecording {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int RATE = 22050;
    // Louder than any hiss; every sound of the game rises far above it.
    static constexpr int LOUD = 1500;

    // Records the monitor of the sink named sink at the server, until
    // destroyed; returns once samples flow (ok() tells).
    MonitorRecording(const std::string& serverAddress, const std::string& sink) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("PULSE_SERVER=", 0) != 0) env.emplace_back(*e);
        env.push_back("PULSE_SERVER=" + serverAddress);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string device = sink + ".monitor", rate = "--rate=" + std::to_string(RATE);
        std::vector<std::string> args{"parec", "--latency-msec=5", "-d", device, "--raw", "--format=s16le",
                                      "--channels=1", rate};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawnp(&pid_, "parec", &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            ::close(out[0]);
            pid_ = -1;
            return;
        }
        fd_ = out[0];
        reader_ = std::thread([this] { read(); });
        const auto until = Clock::now() + std::chrono::seconds(10);
        // The first samples come in a burst once the sink has woken up; from
        // a quarter of a second later on they come as they are played.
        while (Clock::now() < until && !flowingSince(std::chrono::milliseconds(250)))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ok_ = flowingSince(std::chrono::milliseconds(250));
    }

    ~MonitorRecording() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable()) reader_.join();
        if (fd_ >= 0) ::close(fd_);
    }

    bool ok() const { return ok_; }

    // The first moment in [from, to) at which the sink played something loud.
    std::optional<Clock::time_point> onset(Clock::time_point from, Clock::time_point to) const {
        const std::lock_guard<std::mutex> hold(mutex_);
        for (const Sample& s : samples_)
            if (s.at >= from && s.at < to && s.level > LOUD) return s.at;
        return std::nullopt;
    }
    // The last such moment.
    std::optional<Clock::time_point> lastLoud(Clock::time_point from, Clock::time_point to) const {
        const std::lock_guard<std::mutex> hold(mutex_);
        for (auto s = samples_.rbegin(); s != samples_.rend(); ++s)
            if (s->at >= from && s->at < to && s->level > LOUD) return s->at;
        return std::nullopt;
    }
    // How long a sound of the game is loud when played, from its first loud
    // sample to its last, at the recording's level (the game's WAV files are
    // 16-bit mono at the rate the monitor is recorded at); what a recording
    // of it whole must hold.
    static Clock::duration loudLength(const std::string& wavFile) {
        std::ifstream in(wavFile, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        const std::size_t data = bytes.find("data");
        long long first = -1, last = -1;
        for (std::size_t i = data == std::string::npos ? bytes.size() : data + 8, n = 0; i + 1 < bytes.size();
             i += 2, ++n) {
            const int v = std::abs(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                             (static_cast<std::uint8_t>(bytes[i + 1]) << 8)));
            if (v <= LOUD) continue;
            if (first < 0) first = static_cast<long long>(n);
            last = static_cast<long long>(n);
        }
        return std::chrono::microseconds(first < 0 ? 0 : (last - first) * 1'000'000 / RATE);
    }
    // Whether anything loud was played from the moment given on.
    bool loudSince(Clock::time_point from) const { return onset(from, Clock::time_point::max()).has_value(); }
    // The loudest sample in [from, to).
    int peak(Clock::time_point from, Clock::time_point to) const {
        const std::lock_guard<std::mutex> hold(mutex_);
        int loudest = 0;
        for (const Sample& s : samples_)
            if (s.at >= from && s.at < to) loudest = std::max(loudest, s.level);
        return loudest;
    }

private:
    struct Sample {
        Clock::time_point at;
        int level;
    };

    bool flowingSince(Clock::duration d) const {
        const std::lock_guard<std::mutex> hold(mutex_);
        return !samples_.empty() && Clock::now() - firstArrival_ >= d && Clock::now() - samples_.back().at < d;
    }

    void read() {
        std::vector<char> buffer(1 << 16);
        std::size_t carried = 0;
        for (;;) {
            const ssize_t n = ::read(fd_, buffer.data() + carried, buffer.size() - carried);
            if (n <= 0) return;
            const Clock::time_point arrived = Clock::now();
            const std::size_t bytes = carried + static_cast<std::size_t>(n);
            const std::size_t count = bytes / 2;
            const std::lock_guard<std::mutex> hold(mutex_);
            if (samples_.empty()) firstArrival_ = arrived;
            // The last sample read was played just now; the ones before it,
            // one sample's time apart.
            for (std::size_t i = 0; i < count; ++i) {
                const auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(buffer[2 * i]) |
                                                         (static_cast<std::uint8_t>(buffer[2 * i + 1]) << 8));
                const auto back = std::chrono::microseconds(static_cast<long long>(count - 1 - i) * 1'000'000 / RATE);
                samples_.push_back({arrived - back, std::abs(static_cast<int>(v))});
            }
            carried = bytes % 2;
            if (carried) buffer[0] = buffer[bytes - 1];
        }
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    bool ok_ = false;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::vector<Sample> samples_;
    Clock::time_point firstArrival_;
};

}  // namespace vh::test
