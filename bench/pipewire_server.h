#pragma once
// A PipeWire server of the benchmark's own, as a desktop runs it: pipewire,
// WirePlumber (without a session manager nothing links a stream to a sink)
// and pipewire-pulse, whose PulseAudio protocol the game speaks. All three
// live in a temporary folder, with a null sink made through pipewire-pulse,
// made the default and recorded from its monitor (heard()).
//
// No D-Bus: there is no session bus here, and what would look for one (the
// portal, device reservation) is turned off in a configuration of the
// folder's own.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <array>
#include <memory>
#include <utility>

#include "monitor_recording.h"

namespace vh::bench {

class PipeWireServer {
public:
    PipeWireServer() { why_ = start(); }
    ~PipeWireServer() {
        recording_.reset();
        for (auto p = servers_.rbegin(); p != servers_.rend(); ++p) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }

    bool up() const { return why_.isEmpty(); }
    // Why it is not up.
    const QString& why() const { return why_; }
    const test::MonitorRecording& heard() const { return *recording_; }
    QString address() const { return "unix:" + dir_.filePath("pulse/native"); }
    QString path() const { return dir_.path(); }

private:
    QString start() {
        for (const char* program : {"pipewire", "wireplumber", "pipewire-pulse", "pactl", "parec"})
            if (QStandardPaths::findExecutable(program).isEmpty()) return QString("%1 is not installed").arg(program);
        if (!dir_.isValid()) return "no temporary folder";
        const QString config = dir_.filePath("config");
        for (const char* name : {"pipewire", "pipewire-pulse"})
            if (!write(QString("%1/pipewire/%2.conf.d/private.conf").arg(config, name),
                       "context.properties = { support.dbus = false }\n"))
                return "cannot write the configuration";
        if (!write(config + "/wireplumber/main.lua.d/51-private.lua",
                   "default_access.properties[\"enable-flatpak-portal\"] = false\n"
                   "alsa_monitor.properties[\"alsa.reserve\"] = false\n"))
            return "cannot write the configuration";

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* var : {"XDG_RUNTIME_DIR", "HOME"}) env.insert(var, dir_.path());
        env.insert("XDG_CONFIG_HOME", config);
        // Without a display, D-Bus would otherwise start a bus of its own.
        for (const char* var : {"PULSE_SERVER", "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS",
                                "DISPLAY"})
            env.remove(var);
        // pipewire first: the other two connect to it at once.
        const std::array<const char*, 3> programs{"pipewire", "wireplumber", "pipewire-pulse"};
        for (std::size_t i = 0; i < programs.size(); ++i) {
            QProcess& p = servers_[i];
            p.setProcessEnvironment(env);
            p.setStandardOutputFile(dir_.filePath("log"), QIODevice::Append);
            p.setStandardErrorFile(dir_.filePath("log"), QIODevice::Append);
            p.start(programs[i], {});
            if (!p.waitForStarted(5000)) return QString("%1 did not start").arg(programs[i]);
            started_ = i + 1;
            if (i == 0 && !waitFor([this] { return QFile::exists(dir_.filePath("pipewire-0")); }))
                return "pipewire did not open its socket";
        }
        if (!waitFor([this] { return pactl({"info"}).first == 0; })) return "pipewire-pulse did not answer";
        if (pactl({"load-module", "module-null-sink", "sink_name=probe"}).first != 0) return "no null sink";
        // WirePlumber makes it the default a moment later.
        if (!waitFor([this] {
                pactl({"set-default-sink", "probe"});
                return pactl({"get-default-sink"}).second.trimmed() == "probe";
            }))
            return "the null sink did not become the default";
        recording_ = std::make_unique<test::MonitorRecording>(address().toStdString(), "probe");
        return recording_->ok() ? QString() : "its monitor could not be recorded";
    }

    static bool write(const QString& file, const char* text) {
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(text) >= 0;
    }

    template <class Done>
    bool waitFor(Done done) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            for (std::size_t i = 0; i < started_; ++i)
                if (servers_[i].state() == QProcess::NotRunning) return false;
            if (done()) return true;
            QThread::msleep(50);
        }
        return false;
    }

    std::pair<int, QString> pactl(const QStringList& args) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", address());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start("pactl", args);
        if (!p.waitForFinished(5000)) return {-1, {}};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
    }

    QTemporaryDir dir_;
    std::array<QProcess, 3> servers_;
    std::size_t started_ = 0;
    QString why_;
    std::unique_ptr<test::MonitorRecording> recording_;
};

}  // namespace vh::bench
