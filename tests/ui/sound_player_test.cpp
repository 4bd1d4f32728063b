// Sounds through the real audio backend: a private PulseAudio server with a
// null sink hears them; with no server, or a missing or broken file, the
// game is silent and goes on at once.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include <sys/stat.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/platform.h"
#include "monitor_recording.h"
#include "pulse_server.h"

namespace vh {
namespace {

using test::PulseServer;

const QString kWaveDir = QStringLiteral(VORNHAZE_WAVE_DIR);

QString wave(const char* name) { return kWaveDir + "/" + name; }

QString step(SoundAction action, const QString& file) {
    const char* name = action == SoundAction::PlayToEnd ? "to-end" : action == SoundAction::Stop ? "stop" : "play";
    return QString("play:%1:%2").arg(QLatin1String(name), file);
}
constexpr SoundAction PLAY = SoundAction::Play, TO_END = SoundAction::PlayToEnd, STOP = SoundAction::Stop;

struct ProbeRun {
    int exitCode = -1;
    qint64 wallMs = -1;       // from start to end of the whole probe
    std::vector<int> callMs;  // how long each playSound call took
    QStringList said;         // its lines on stderr
};

// Starts the probe; the caller waits for it.
void startProbe(QProcess& probe, const QProcessEnvironment& env, const QStringList& steps) {
    probe.setProcessEnvironment(env);
    probe.start(VORNHAZE_SOUND_PROBE, steps);
}

ProbeRun finishProbe(QProcess& probe, const QElapsedTimer& started) {
    ProbeRun run;
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished();
        return run;
    }
    run.wallMs = started.elapsed();
    run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        if (line.startsWith("call ")) run.callMs.push_back(line.split(' ').at(1).toInt());
    run.said = QString::fromUtf8(probe.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return run;
}

ProbeRun runProbe(const QProcessEnvironment& env, const QStringList& steps) {
    QProcess probe;
    QElapsedTimer started;
    started.start();
    startProbe(probe, env, steps);
    return finishProbe(probe, started);
}

using Clock = test::MonitorRecording::Clock;
using std::chrono::milliseconds;

// The moment each play call began, as the probe printed it.
std::vector<Clock::time_point> callMoments(const QString& out) {
    std::vector<Clock::time_point> at;
    for (const QString& line : out.split('\n', Qt::SkipEmptyParts))
        if (line.startsWith("call ")) at.emplace_back(std::chrono::microseconds(line.split(' ').at(3).toLongLong()));
    return at;
}

// Keys pressed one after another, as in a game: each effect is heard as its
// key is pressed, none is lost, none is cut short, and the jingle plays
// whole. A sound card's own delay comes on top, and is the same for every
// program; what is measured here is the game's.
TEST(SoundPlayer, EveryEffectIsHeardAsItsKeyIsPressedAndWhole) {
    PulseServer server;
    ASSERT_TRUE(server.up()) << "no private PulseAudio server could be started";
    const std::vector<std::pair<const char*, int>> plays{
        {"CLICK.WAV", 300},  {"MOVE.WAV", 300},   {"MOVE.WAV", 300}, {"CHANGE.WAV", 400}, {"MOVE.WAV", 300},
        {"MOVE.WAV", 300},   {"MOVE.WAV", 300},   {"MOVE.WAV", 300}, {"BONUS.WAV", 1700}, {"COMPLETE.WAV", 4200}};
    QStringList steps;
    for (const auto& [file, gap] : plays) steps << step(PLAY, wave(file)) << QString("wait:%1").arg(gap);
    QProcess probe;
    probe.setProcessEnvironment(server.clientEnvironment());
    probe.start(VORNHAZE_SOUND_PROBE, steps);
    ASSERT_TRUE(probe.waitForFinished(30000));
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    const std::vector<Clock::time_point> at = callMoments(QString::fromUtf8(probe.readAllStandardOutput()));
    ASSERT_EQ(at.size(), plays.size());

    std::vector<long long> delays;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "sound " << i << ", " << plays[i].first);
        const Clock::time_point next = i + 1 < at.size() ? at[i + 1] : at[i] + milliseconds(plays[i].second);
        const auto onset = server.heard().onset(at[i], next);
        ASSERT_TRUE(onset) << "never heard";
        delays.push_back(std::chrono::duration_cast<milliseconds>(*onset - at[i]).count());
        const auto end = server.heard().lastLoud(*onset, next);
        EXPECT_GE(*end - *onset, test::MonitorRecording::loudLength(wave(plays[i].first).toStdString()) - milliseconds(15)) << "cut short";
    }
    std::vector<long long> sorted = delays;
    std::sort(sorted.begin(), sorted.end());
    std::string shown;
    for (const long long d : delays) shown += std::to_string(d) + " ms ";
    std::printf("from each call to its sound on the server: %s\n", shown.c_str());
    EXPECT_LT(sorted[sorted.size() / 2], 50) << shown;
    // Room for a loaded machine, where a thread may wait its turn; a stream
    // that buffers shows as a quarter of a second and more.
    EXPECT_LT(sorted.back(), 150) << shown;
}

// The strip's stop ends the jingle at once; nothing of it plays on.
TEST(SoundPlayer, StopSilencesTheJingleAtOnce) {
    PulseServer server;
    ASSERT_TRUE(server.up()) << "no private PulseAudio server could be started";
    QProcess probe;
    probe.setProcessEnvironment(server.clientEnvironment());
    probe.start(VORNHAZE_SOUND_PROBE, {step(PLAY, wave("COMPLETE.WAV")), "wait:1500", step(STOP, kWaveDir), "wait:2500"});
    ASSERT_TRUE(probe.waitForFinished(30000));
    ASSERT_EQ(probe.exitCode(), 0);
    const std::vector<Clock::time_point> at = callMoments(QString::fromUtf8(probe.readAllStandardOutput()));
    ASSERT_EQ(at.size(), 2u);
    EXPECT_GT(server.heard().peak(at[0], at[1]), 4 * test::MonitorRecording::LOUD) << "the jingle was not heard";
    EXPECT_LT(server.heard().peak(at[1] + milliseconds(100), at[1] + milliseconds(2400)), test::MonitorRecording::LOUD)
        << "the jingle played on after the stop";
}

// The sound server ends (a crash, an update) and a new one starts: the next
// sound reaches the new server.
TEST(SoundPlayer, SoundComesBackWhenTheServerDoes) {
    PulseServer server;
    ASSERT_TRUE(server.up()) << "no private PulseAudio server could be started";
    QTemporaryDir dir;
    const QString restarted = dir.filePath("restarted");
    QProcess probe;
    probe.setProcessEnvironment(server.clientEnvironment());
    probe.start(VORNHAZE_SOUND_PROBE, {step(PLAY, wave("CLICK.WAV")), "wait:300", "until:" + restarted,
                                       step(PLAY, wave("MOVE.WAV")), "wait:300", step(PLAY, wave("CHANGE.WAV")),
                                       "wait:500"});
    QElapsedTimer t;
    t.start();
    while (!server.heard().loudSince(Clock::now() - milliseconds(2000)) && t.elapsed() < 10000) QThread::msleep(20);
    ASSERT_TRUE(server.heard().loudSince(Clock::now() - milliseconds(2000))) << "the first server heard nothing";
    QThread::msleep(300);
    server.restart();
    ASSERT_TRUE(server.up()) << "the second server did not start";
    const Clock::time_point back = Clock::now();
    QFile(restarted).open(QIODevice::WriteOnly);
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_TRUE(server.heard().loudSince(back)) << "no sound after the server came back";
}

// The quit click's wait: until the sound has played, and never longer than
// its length and a second, even when the audio server is frozen.
TEST(SoundPlayer, ASynchronousSoundReturnsWhenItHasEndedEvenWithAFrozenServer) {
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen server" : "running server");
        PulseServer server;
        ASSERT_TRUE(server.up()) << "no private PulseAudio server could be started";
        if (frozen) server.freeze();
        // BONUS.WAV plays 1.35 s; the call holds at most that and a second more.
        const ProbeRun run = runProbe(server.clientEnvironment(), {step(TO_END, wave("BONUS.WAV"))});
        EXPECT_EQ(run.exitCode, 0);
        ASSERT_EQ(run.callMs.size(), 1u);
        EXPECT_GE(run.callMs[0], 1300) << "returned before the sound had played";
        EXPECT_LE(run.callMs[0], 2350 + 500);
    }
}

// The quit click holds the window for its own length, also on an output that
// has played a sound before (the idle quit after a game).
TEST(SoundPlayer, ASynchronousClickWaitsItsOwnLengthOnAFreshAndOnAUsedOutput) {
    PulseServer server;
    ASSERT_TRUE(server.up()) << "no private PulseAudio server could be started";
    const ProbeRun run = runProbe(server.clientEnvironment(), {step(TO_END, wave("CLICK.WAV")), step(PLAY, wave("BONUS.WAV")),
                                                               "wait:1600", step(TO_END, wave("CLICK.WAV"))});
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.callMs.size(), 3u);
    // CLICK.WAV plays 45 ms; the output's buffer comes on top. The grace for
    // a stuck output would add a second.
    EXPECT_GE(run.callMs[0], 45);
    EXPECT_LT(run.callMs[0], 700) << "a fresh output";
    EXPECT_GE(run.callMs[2], 45);
    EXPECT_LT(run.callMs[2], 700) << "an output used before";
}

// A sound the output cannot take is silent alone, and said so by name; the
// other sounds still play.
TEST(SoundPlayer, AFileWithMoreChannelsThanTheOutputTakesIsSilentAloneAndNamed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 96 channels of 16-bit samples at 22050 Hz, a tenth of a second.
    const int channels = 96, rate = 22050, frames = 2205;
    const quint32 data = static_cast<quint32>(channels * 2 * frames);
    QByteArray wav;
    auto u32 = [&wav](quint32 v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&wav](quint16 v) { wav += static_cast<char>(v & 0xFF); wav += static_cast<char>(v >> 8); };
    wav += "RIFF";
    u32(36 + data);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(static_cast<quint32>(rate * channels * 2));
    u16(channels * 2);
    u16(16);
    wav += "data";
    u32(data);
    for (quint32 i = 0; i < data / 2; ++i) u16(static_cast<quint16>((i * 37) & 0x3FFF));
    QFile f(dir.filePath("WIDE.WAV"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
    f.close();

    PulseServer server;
    ASSERT_TRUE(server.up()) << "no private PulseAudio server could be started";
    const ProbeRun run = runProbe(server.clientEnvironment(), {step(PLAY, dir.filePath("WIDE.WAV")), "wait:200",
                                                               step(TO_END, wave("CHANGE.WAV")), step(TO_END, dir.filePath("WIDE.WAV"))});
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.said.size(), 1) << run.said.join('\n').toStdString();
    const QRegularExpression line("^vornhaze: cannot play " + QRegularExpression::escape(dir.filePath("WIDE.WAV")) +
                                  ": the audio output does not take its format \\(96 channels, 22050 Hz\\); "
                                  "that sound is silent$");
    EXPECT_TRUE(line.match(run.said[0]).hasMatch()) << run.said[0].toStdString();
    ASSERT_EQ(run.callMs.size(), 3u);
    EXPECT_GE(run.callMs[1], 100) << "CHANGE.WAV played on";
    EXPECT_LT(run.callMs[2], 500) << "the silent one holds nothing";
}

// Silence, and every call returns at once (well within the second a
// synchronous sound may overrun its length). What cannot play is said once,
// in one line.
enum class Server { None, Running, Frozen };

struct SilentCase {
    const char* name;
    Server server;
    std::vector<std::pair<SoundAction, QString>> plays;
    QStringList said;  // @ stands for the test's folder
};

void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.name; }

class SilentSound : public ::testing::TestWithParam<SilentCase> {};

TEST_P(SilentSound, TheGameGoesOnAtOnce) {
    const SilentCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile broken(dir.filePath("BROKEN.WAV"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(4000, '\x5a'));
    broken.close();
    // A named pipe that nobody writes: opening it would wait for ever.
    ASSERT_EQ(::mkfifo(dir.filePath("PIPE.WAV").toUtf8().constData(), 0644), 0);

    std::unique_ptr<PulseServer> server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (c.server != Server::None) {
        server = std::make_unique<PulseServer>();
        ASSERT_TRUE(server->up());
        if (c.server == Server::Frozen) server->freeze();
        env = server->clientEnvironment();
    } else {
        env.insert("PULSE_SERVER", "unix:" + dir.filePath("no-server-here"));
    }
    QStringList steps;
    for (const auto& [action, file] : c.plays) steps << step(action, QString(file).replace("@", dir.path()));
    steps << "wait:100";
    const ProbeRun run = runProbe(env, steps);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.callMs.size(), c.plays.size());
    for (std::size_t i = 0; i < run.callMs.size(); ++i) EXPECT_LT(run.callMs[i], 900) << "call " << i;
    // Ending the program does not wait on the audio system either.
    EXPECT_LT(run.wallMs, 5000);
    QStringList said;
    for (const QString& line : c.said) said << "vornhaze: " + QString(line).replace("@", dir.path());
    EXPECT_EQ(run.said, said);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SilentSound,
    ::testing::Values(
        SilentCase{"NoAudioServer",
                   Server::None,
                   {{TO_END, wave("COMPLETE.WAV")},
                    {PLAY, wave("COMPLETE.WAV")},
                    {PLAY, wave("CLICK.WAV")},
                    {STOP, kWaveDir}},
                   {"no audio output was found (is the sound server running?); the game plays without sound"}},
        SilentCase{"MissingBrokenAndOddFiles",
                   Server::Running,
                   {{TO_END, "@/MISSING.WAV"},
                    {PLAY, "@/MISSING.WAV"},
                    {TO_END, "@/BROKEN.WAV"},
                    {PLAY, "@/BROKEN.WAV"},
                    {TO_END, "@"},
                    {PLAY, "@/PIPE.WAV"},
                    {TO_END, "@/PIPE.WAV"},
                    {PLAY, "@/GONE/CLICK.WAV"},
                    {PLAY, "@/GONE/MOVE.WAV"}},
                   {"cannot play @/MISSING.WAV: it does not exist",
                    "cannot play @/BROKEN.WAV: it is not a WAV file with sound in it",
                    "cannot play @: it is not a regular file", "cannot play @/PIPE.WAV: it is not a regular file",
                    "the sound folder @/GONE is missing; the game plays without sound"}},
        // The server stopped (SIGSTOP): the audio library waits on it, but
        // only on the sound thread.
        SilentCase{"FrozenAudioServer",
                   Server::Frozen,
                   {{PLAY, wave("CLICK.WAV")},
                    {PLAY, wave("MOVE.WAV")},
                    {PLAY, wave("COMPLETE.WAV")},
                    {STOP, kWaveDir},
                    {PLAY, wave("GAMEOVER.WAV")}},
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh
