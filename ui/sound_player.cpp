#include "ui/sound_player.h"

#include <algorithm>

#include <QAudioDevice>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <QWaveDecoder>

#include "core/platform.h"

namespace vh {

namespace {
// A synchronous sound never holds the window longer than its length and
// this, nor longer than the limit.
constexpr int kSyncGraceMs = 1000;
constexpr int kSyncLimitMs = 5000;
}  // namespace

PcmSource::PcmSource(QByteArray pcm, bool loop, QObject* parent)
    : QIODevice(parent), pcm_(std::move(pcm)), loop_(loop) {
    open(QIODevice::ReadOnly);
}

qint64 PcmSource::bytesAvailable() const {
    return (loop_ ? pcm_.size() : pcm_.size() - at_) + QIODevice::bytesAvailable();
}

qint64 PcmSource::readData(char* data, qint64 maxSize) {
    qint64 done = 0;
    while (done < maxSize) {
        if (at_ == pcm_.size()) {
            if (!loop_) break;
            at_ = 0;
        }
        const qint64 n = std::min(maxSize - done, pcm_.size() - at_);
        std::copy_n(pcm_.constData() + at_, n, data + done);
        at_ += n;
        done += n;
    }
    return done;
}

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() { stop(); }

void SoundPlayer::stop() {
    if (sink_) sink_->stop();
    sink_.reset();
    source_.reset();
}

void SoundPlayer::play(const QString& file, unsigned flags) {
    stop();
    if (flags & SND_PURGE) return;

    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return;
    QWaveDecoder wave(&f);
    if (!wave.open(QIODevice::ReadOnly) || !wave.audioFormat().isValid()) return;
    const QAudioFormat format = wave.audioFormat();
    QByteArray pcm = wave.readAll();
    pcm.truncate(pcm.size() - pcm.size() % std::max(format.bytesPerFrame(), 1));
    if (pcm.isEmpty()) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;

    // The sink is left open when the samples run out, so the output plays
    // what it holds to the end; the next sound or a purge closes it.
    source_ = std::make_unique<PcmSource>(pcm, (flags & SND_LOOP) != 0);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(source_.get());
    if (sink_->error() != QAudio::NoError) {
        stop();
        return;
    }
    if (flags & SND_ASYNC) return;

    // Synchronous: wait here until the samples are handed over and their
    // time has passed, including the buffer's worth the output still holds
    // after the last samples leave. The wait turns the event loop, which the
    // output needs, but lets no input through.
    const int lengthMs = static_cast<int>(format.durationForBytes(pcm.size() + sink_->bufferSize()) / 1000);
    const int limitMs = std::min(static_cast<int>(format.durationForBytes(pcm.size()) / 1000) + kSyncGraceMs,
                                 kSyncLimitMs);
    QAudioSink* sink = sink_.get();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        const bool played = sink_.get() != sink || sink->state() == QAudio::StoppedState ||
                            (sink->state() == QAudio::IdleState && clock.elapsed() >= lengthMs);
        if (played || clock.elapsed() >= limitMs) loop.quit();
    });
    poll.start(5);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vh
