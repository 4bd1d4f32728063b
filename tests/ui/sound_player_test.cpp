// Sounds through the real audio backend: a private PulseAudio server with a
// null sink hears them; with no server, or a missing or broken file, the
// game is silent and goes on at once.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/platform.h"

namespace vh {
namespace {

const QString kWaveDir = QStringLiteral(VORNHAZE_WAVE_DIR);

QString wave(const char* name) { return kWaveDir + "/" + name; }

QString step(unsigned flags, const QString& file) { return QString("play:%1:%2").arg(flags).arg(file); }

// A PulseAudio server of this test's own, in a temporary folder, with one
// null sink whose monitor can be recorded.
class PulseServer {
public:
    PulseServer() {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty()) return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* var : {"PULSE_RUNTIME_PATH", "XDG_RUNTIME_DIR", "HOME"}) env.insert(var, dir_.path());
        env.remove("PULSE_SERVER");
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.setStandardOutputFile(QProcess::nullDevice());
        server_.start("pulseaudio", {"--daemonize=no", "-n", "--exit-idle-time=-1", "--disallow-exit",
                                     "--use-pid-file=no", "--log-level=error",
                                     "--load=module-null-sink sink_name=probe",
                                     "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket()});
        if (!server_.waitForStarted(5000)) return;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && server_.state() == QProcess::Running) {
            if (pactl({"info"}).first == 0) {
                up_ = true;
                return;
            }
            QThread::msleep(50);
        }
    }
    ~PulseServer() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(3000)) {
            server_.kill();
            server_.waitForFinished(3000);
        }
    }

    bool up() const { return up_; }
    QString socket() const { return dir_.filePath("native"); }
    QString address() const { return "unix:" + socket(); }
    QString path(const char* name) const { return dir_.filePath(name); }

    QProcessEnvironment clientEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", address());
        return env;
    }

    std::pair<int, QString> pactl(const QStringList& args) const {
        QProcess p;
        p.setProcessEnvironment(clientEnvironment());
        p.start("pactl", args);
        if (!p.waitForFinished(5000)) return {-1, {}};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
    }

    int sinkInputs() const {
        const auto [rc, out] = pactl({"list", "short", "sink-inputs"});
        return rc == 0 ? static_cast<int>(out.split('\n', Qt::SkipEmptyParts).size()) : -1;
    }

private:
    QTemporaryDir dir_;
    QProcess server_;
    bool up_ = false;
};

struct ProbeRun {
    int exitCode = -1;
    std::vector<int> callMs;  // how long each sndPlaySoundA took
};

// Starts the probe; the caller waits for it.
void startProbe(QProcess& probe, const QProcessEnvironment& env, const QStringList& steps) {
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(VORNHAZE_SOUND_PROBE, steps);
}

ProbeRun finishProbe(QProcess& probe) {
    ProbeRun run;
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished();
        return run;
    }
    run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        if (line.startsWith("call ")) run.callMs.push_back(line.mid(5).toInt());
    return run;
}

ProbeRun runProbe(const QProcessEnvironment& env, const QStringList& steps) {
    QProcess probe;
    startProbe(probe, env, steps);
    return finishProbe(probe);
}

// The loudest sample of 16-bit raw audio.
int peak(const QByteArray& raw) {
    int loudest = 0;
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2) {
        const int v = static_cast<std::int16_t>(static_cast<std::uint8_t>(raw[i]) | (static_cast<std::uint8_t>(raw[i + 1]) << 8));
        loudest = std::max(loudest, std::abs(v));
    }
    return loudest;
}

TEST(SoundPlayer, ALoopingSoundReachesTheServerAndPurgeStopsIt) {
    PulseServer server;
    ASSERT_TRUE(server.up()) << "no private PulseAudio server could be started";
    QProcess recorder;
    recorder.setProcessEnvironment(server.clientEnvironment());
    recorder.setStandardOutputFile(server.path("monitor.raw"));
    recorder.start("parec", {"--latency-msec=20", "-d", "probe.monitor", "--raw", "--format=s16le", "--channels=1", "--rate=22050"});
    ASSERT_TRUE(recorder.waitForStarted(5000));

    QProcess probe;
    startProbe(probe, server.clientEnvironment(),
               // A null sink renders to its monitor well over a second late.
               {step(SND_LOOP | SND_ASYNC, wave("CLICK.WAV")), "wait:3000", step(SND_PURGE, kWaveDir), "wait:3000"});
    bool streamSeen = false, streamGoneWhileProbeRuns = false;
    QElapsedTimer t;
    t.start();
    while (probe.state() != QProcess::NotRunning && t.elapsed() < 20000) {
        const int inputs = server.sinkInputs();
        if (inputs > 0) streamSeen = true;
        if (streamSeen && inputs == 0) {
            streamGoneWhileProbeRuns = true;
            break;
        }
        QThread::msleep(30);
    }
    const ProbeRun run = finishProbe(probe);
    recorder.terminate();
    recorder.waitForFinished(3000);

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(streamSeen) << "the sound never reached the server";
    EXPECT_TRUE(streamGoneWhileProbeRuns) << "SND_PURGE left the stream playing";
    QFile monitor(server.path("monitor.raw"));
    ASSERT_TRUE(monitor.open(QIODevice::ReadOnly));
    EXPECT_GT(peak(monitor.readAll()), 2000) << "the null sink heard nothing";
}

TEST(SoundPlayer, ASynchronousSoundReturnsWhenItHasEnded) {
    PulseServer server;
    ASSERT_TRUE(server.up()) << "no private PulseAudio server could be started";
    // BONUS.WAV plays 1.35 s; the call holds at most that and a second more.
    const ProbeRun run = runProbe(server.clientEnvironment(), {step(SND_SYNC, wave("BONUS.WAV"))});
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.callMs.size(), 1u);
    EXPECT_GE(run.callMs[0], 1300) << "returned before the sound had played";
    EXPECT_LE(run.callMs[0], 2350 + 500);
}

// Silence, and every call returns at once (well within the second a
// synchronous sound may overrun its length).
struct SilentCase {
    const char* name;
    bool server;
    std::vector<std::pair<unsigned, QString>> plays;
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

    std::unique_ptr<PulseServer> server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (c.server) {
        server = std::make_unique<PulseServer>();
        ASSERT_TRUE(server->up());
        env = server->clientEnvironment();
    } else {
        env.insert("PULSE_SERVER", "unix:" + dir.filePath("no-server-here"));
    }
    QStringList steps;
    for (const auto& [flags, file] : c.plays) steps << step(flags, QString(file).replace("@", dir.path()));
    steps << "wait:100";
    const ProbeRun run = runProbe(env, steps);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.callMs.size(), c.plays.size());
    for (std::size_t i = 0; i < run.callMs.size(); ++i) EXPECT_LT(run.callMs[i], 900) << "call " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SilentSound,
    ::testing::Values(
        SilentCase{"NoAudioServer",
                   false,
                   {{SND_SYNC, wave("COMPLETE.WAV")},
                    {SND_ASYNC, wave("COMPLETE.WAV")},
                    {SND_LOOP | SND_ASYNC, wave("CLICK.WAV")},
                    {SND_PURGE, kWaveDir}}},
        SilentCase{"MissingAndBrokenFiles",
                   true,
                   {{SND_SYNC, "@/MISSING.WAV"},
                    {SND_ASYNC, "@/MISSING.WAV"},
                    {SND_SYNC, "@/BROKEN.WAV"},
                    {SND_LOOP | SND_ASYNC, "@/BROKEN.WAV"},
                    {SND_SYNC, "@"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh
