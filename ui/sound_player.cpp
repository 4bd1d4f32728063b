#include "ui/sound_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

#include <sys/stat.h>

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <QWaveDecoder>

#include "settings/regular_file.h"

namespace vh {

namespace {
// A synchronous sound never holds the window longer than its length and
// this, nor longer than the limit.
constexpr int kSyncGraceMs = 1000;
constexpr int kSyncLimitMs = 5000;
// Far longer than any of the game's sounds.
constexpr std::size_t kLongestWave = 16 << 20;

// The sound threads of players that are gone, until they have ended.
std::mutex endingMutex;
std::vector<QThread*> endingThreads;

// A path as the player reads it: the system's bytes, which need not be UTF-8.
QString shown(const std::string& path) { return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())); }

// Each sound that cannot play is said once, in one line, when it is first
// asked for; the game goes on in silence. The key names what is wrong (a
// file, its folder, the output), so a missing folder is one line, not six.
void sayOnce(const QString& key, const QString& line) {
    static std::mutex mutex;
    static std::set<QString> said;
    const std::lock_guard<std::mutex> hold(mutex);
    if (!said.insert(key).second) return;
    std::fprintf(stderr, "vornhaze: %s\n", qPrintable(line));
}

struct Samples {
    QByteArray pcm;
    QAudioFormat format;
};

// The samples of a WAV file; nothing for a missing, odd or broken file, and
// then why.
Samples decode(const std::string& file, QString& why) {
    FileRead read = readRegularFile(file, kLongestWave);
    switch (read.kind) {
    case FileRead::Missing:
        why = QStringLiteral("it does not exist");
        return {};
    case FileRead::NotRegular:
        why = QStringLiteral("it is not a regular file");
        return {};
    case FileRead::Unreadable:
        why = QString::fromLocal8Bit(std::strerror(read.error));
        return {};
    case FileRead::Regular:
        break;
    }
    QByteArray bytes(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QWaveDecoder wave(&buffer);
    Samples s;
    if (wave.open(QIODevice::ReadOnly) && wave.audioFormat().isValid()) {
        s = {wave.readAll(), wave.audioFormat()};
        s.pcm.truncate(s.pcm.size() - s.pcm.size() % std::max(s.format.bytesPerFrame(), 1));
    }
    if (s.pcm.isEmpty()) why = QStringLiteral("it is not a WAV file with sound in it");
    return s;
}

void sayUnplayable(const std::string& file, const QString& why) {
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        sayOnce(shown(folder), QStringLiteral("the sound folder %1 is missing; the game plays without sound").arg(shown(folder)));
    else
        sayOnce(shown(file), QStringLiteral("cannot play %1: %2").arg(shown(file), why));
}

// Qt's audio backend says in its own words that it found no server; the
// player below says what that means for the game, once.
QtMessageHandler chainedHandler = nullptr;

void withoutAudioBackendChatter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("PulseAudioService:"))) return;
    if (chainedHandler)
        chainedHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

PcmSource::PcmSource(QObject* parent) : QIODevice(parent) { open(QIODevice::ReadOnly); }

void PcmSource::load(QByteArray pcm) {
    pcm_ = std::move(pcm);
    at_ = 0;
}

qint64 PcmSource::bytesAvailable() const { return pcm_.size() - at_ + QIODevice::bytesAvailable(); }

qint64 PcmSource::readData(char* data, qint64 maxSize) {
    const qint64 n = std::min(maxSize, pcm_.size() - at_);
    std::copy_n(pcm_.constData() + at_, n, data);
    at_ += n;
    return n;
}

SoundOutput::SoundOutput(std::shared_ptr<const std::atomic<quint64>> latest)
    : latest_(std::move(latest)), poll_(new QTimer(this)) {
    poll_->setInterval(5);
    connect(poll_, &QTimer::timeout, this, &SoundOutput::checkPlayed);
}

SoundOutput::~SoundOutput() { stop(); }

void SoundOutput::stop() {
    if (poll_->isActive()) {
        poll_->stop();
        emit finished(syncId_);
    }
    if (sink_) sink_->stop();
    source_.load({});
}

void SoundOutput::play(quint64 id, const QString& file, const QByteArray& pcm, const QAudioFormat& format, bool sync) {
    stop();
    auto overtaken = [this, id] { return id != latest_->load(); };
    // This may wait on the audio server for a long time; meanwhile newer
    // requests queue up behind it and all but the last are dropped.
    const QAudioDevice device = overtaken() ? QAudioDevice() : QMediaDevices::defaultAudioOutput();
    if (device.isNull() || overtaken()) {
        if (device.isNull() && !overtaken())
            sayOnce(QStringLiteral("output"),
                    QStringLiteral("no audio output was found (is the sound server running?); "
                                   "the game plays without sound"));
        if (sync) emit finished(id);
        return;
    }
    // A sound the output cannot take (more channels than it has) is silent
    // alone; every other sound still plays.
    if (!device.isFormatSupported(format)) {
        sayOnce(file, QStringLiteral("cannot play %1: the audio output %2 does not take its format (%3 channels, %4 Hz); "
                                     "that sound is silent")
                          .arg(file, device.description())
                          .arg(format.channelCount())
                          .arg(format.sampleRate()));
        if (sync) emit finished(id);
        return;
    }
    // The sink is left open when the samples run out, so the output plays
    // what it holds to the end; the next sound or a purge stops it. A new
    // output is made only for another device or format.
    if (!sink_ || device != device_ || format != format_) {
        sink_.reset();
        sink_ = std::make_unique<QAudioSink>(device, format);
        device_ = device;
        format_ = format;
    }
    source_.load(pcm);
    sink_->start(&source_);
    if (sink_->error() != QAudio::NoError) {
        sayOnce(QStringLiteral("output"), QStringLiteral("the audio output %1 refused to play; the game plays without sound")
                                              .arg(device.description()));
        stop();
        sink_.reset();
        if (sync) emit finished(id);
        return;
    }
    if (!sync) return;
    // Played when the samples are handed over and their time has passed,
    // including the buffer's worth the output still holds after the last
    // samples leave.
    syncId_ = id;
    syncLengthMs_ = static_cast<int>(format.durationForBytes(pcm.size() + sink_->bufferSize()) / 1000);
    clock_.start();
    poll_->start();
}

void SoundOutput::checkPlayed() {
    // The sound's own length is the wait. An output used before does not
    // always report the end of its samples, so its state alone cannot tell.
    const QAudio::State state = sink_ ? sink_->state() : QAudio::StoppedState;
    if (state == QAudio::StoppedState || clock_.elapsed() >= syncLengthMs_) {
        poll_->stop();
        emit finished(syncId_);
    }
}

SoundPlayer::SoundPlayer(QObject* parent)
    : QObject(parent), latest_(std::make_shared<std::atomic<quint64>>(0)), thread_(new QThread) {
    thread_->setObjectName(QStringLiteral("sound"));
    output_ = new SoundOutput(latest_);
    output_->moveToThread(thread_);
    connect(thread_, &QThread::finished, output_, &QObject::deleteLater);
    thread_->start();
}

SoundPlayer::~SoundPlayer() {
    ++*latest_;  // whatever is still queued is dropped
    QMetaObject::invokeMethod(output_, &SoundOutput::stop, Qt::QueuedConnection);
    thread_->quit();
    // Not waited for here: a thread stuck in the audio system would hold the
    // window. shutDown waits for it, with a deadline.
    const std::lock_guard<std::mutex> hold(endingMutex);
    std::erase_if(endingThreads, [](QThread* t) {
        if (!t->isFinished()) return false;
        t->wait();
        delete t;
        return true;
    });
    endingThreads.push_back(thread_);
}

void SoundPlayer::quietAudioBackend() { chainedHandler = qInstallMessageHandler(withoutAudioBackendChatter); }

bool SoundPlayer::shutDown(std::chrono::milliseconds deadline) {
    const std::lock_guard<std::mutex> hold(endingMutex);
    QDeadlineTimer until(deadline);
    bool allEnded = true;
    std::erase_if(endingThreads, [&](QThread* t) {
        if (!t->wait(until)) {
            allEnded = false;  // let go: it ends with the process
            return false;
        }
        delete t;
        return true;
    });
    return allEnded;
}

void SoundPlayer::stop() {
    ++*latest_;
    QMetaObject::invokeMethod(output_, &SoundOutput::stop, Qt::QueuedConnection);
}

void SoundPlayer::play(const std::string& file, SoundAction action) {
    if (action == SoundAction::Stop) {
        stop();
        return;
    }
    // Reading and decoding stay here: a plain file never makes them wait.
    QString why;
    const Samples s = decode(file, why);
    if (s.pcm.isEmpty()) {
        sayUnplayable(file, why);
        stop();
        return;
    }
    const bool sync = action == SoundAction::PlayToEnd;
    const quint64 id = ++*latest_;

    QEventLoop wait;
    if (sync) connect(output_, &SoundOutput::finished, &wait, [&wait, id](quint64 done) {
        if (done == id) wait.quit();
    });
    QMetaObject::invokeMethod(
        output_,
        [out = output_, id, name = shown(file), s, sync] { out->play(id, name, s.pcm, s.format, sync); },
        Qt::QueuedConnection);
    if (!sync) return;

    // Synchronous: wait here until the sound has played, but never longer
    // than its length and the grace. The wait turns the event loop but lets
    // no input through.
    const int limitMs =
        std::min(static_cast<int>(s.format.durationForBytes(s.pcm.size()) / 1000) + kSyncGraceMs, kSyncLimitMs);
    QTimer::singleShot(limitMs, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vh
