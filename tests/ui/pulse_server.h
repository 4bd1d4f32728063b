#pragma once
// A PulseAudio server of a test's own, in a temporary folder, with one null
// sink whose monitor is recorded from the start (heard()). It can be frozen
// (SIGSTOP) as a hung desktop audio server would be, and restarted as after
// a crash or an update.

#include <csignal>
#include <memory>
#include <utility>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "monitor_recording.h"

namespace vh::test {

class PulseServer {
public:
    PulseServer() { start(); }
    ~PulseServer() { end(); }

    // The server ends and a new one takes its place, with a new recording.
    void restart() {
        end();
        start();
    }

    bool up() const { return up_ && recording_ && recording_->ok(); }
    const MonitorRecording& heard() const { return *recording_; }
    // Stops the server's process: clients that wait on it wait for ever.
    void freeze() { ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP); }
    void thaw() { ::kill(static_cast<pid_t>(server_.processId()), SIGCONT); }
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
    void start() {
        up_ = false;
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
                recording_ = std::make_unique<MonitorRecording>(address().toStdString(), "probe");
                return;
            }
            QThread::msleep(50);
        }
    }

    void end() {
        if (server_.state() == QProcess::NotRunning) return;
        thaw();
        recording_.reset();
        server_.terminate();
        if (!server_.waitForFinished(3000)) {
            server_.kill();
            server_.waitForFinished(3000);
        }
    }

    QTemporaryDir dir_;
    QProcess server_;
    bool up_ = false;
    std::unique_ptr<MonitorRecording> recording_;
};

}  // namespace vh::test
