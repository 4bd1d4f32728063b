#pragma once
// WAV effects with one voice, on Qt Multimedia: a new sound stops the one
// playing. A missing, unreadable or odd file, or no audio device, gives
// silence, and one line on stderr that says so the first time.
//
// The audio output lives on a thread of its own. Qt's audio code may wait on
// the audio server for half a minute or more (a frozen PulseAudio server);
// the window's thread never waits on it, and the program still closes at once.

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QIODevice>
#include <QObject>
#include <QString>

#include "ui/sound_port.h"

class QAudioSink;
class QThread;
class QTimer;

namespace vh {

// The samples of one sound, read once through. One source serves every sound in turn: Qt's PulseAudio output may still read
// from the device it was given after it has been stopped, so the device
// lives as long as the output does.
class PcmSource : public QIODevice {
    Q_OBJECT
public:
    explicit PcmSource(QObject* parent = nullptr);
    // The next sound, from its start.
    void load(QByteArray pcm);
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray pcm_;
    qint64 at_ = 0;
};

// The output side, living on the sound thread. Each request carries a
// number; one that a newer request has overtaken is dropped, so a server
// that wakes up after a freeze plays only the latest sound.
class SoundOutput : public QObject {
    Q_OBJECT
public:
    explicit SoundOutput(std::shared_ptr<const std::atomic<quint64>> latest);
    ~SoundOutput() override;

    // file names the sound in what the player is told.
    void play(quint64 id, const QString& file, const QByteArray& pcm, const QAudioFormat& format, bool sync);
    void stop();

signals:
    // A synchronous sound has played to its end, or will not play.
    void finished(quint64 id);

private:
    void checkPlayed();

    std::shared_ptr<const std::atomic<quint64>> latest_;
    // Declared before the output, so that it outlives it; a child, so that it
    // moves to the sound thread with this object.
    PcmSource source_{this};
    std::unique_ptr<QAudioSink> sink_;
    QAudioDevice device_;
    QAudioFormat format_;
    QTimer* poll_;
    QElapsedTimer clock_;
    quint64 syncId_ = 0;
    int syncLengthMs_ = 0;
};

class SoundPlayer : public QObject, public SoundPort {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Play starts the sound and returns; PlayToEnd returns when it has
    // played (never later than a second after its length, so a stuck output
    // cannot hold the window); Stop stops the sound playing. None of them
    // waits on the audio system. file is the system's bytes, which need not
    // be UTF-8.
    void play(const std::string& file, SoundAction action) override;
    void stop();

    // Keeps Qt's audio backend from saying on stderr what the player says
    // itself more plainly (no audio server). Call once, after the application
    // object exists.
    static void quietAudioBackend();

    // Waits at most deadline for the sound threads of every player that is
    // gone. Every program that makes sound players calls it once, at the end
    // of main, while the application object still exists. False when a thread
    // stuck in the audio system had to be let go: the audio library's exit
    // handlers would wait on it for ever, so the process must then end at
    // once, without them (std::_Exit), its own work done.
    [[nodiscard]] static bool shutDown(std::chrono::milliseconds deadline);

private:
    std::shared_ptr<std::atomic<quint64>> latest_;
    QThread* thread_;
    SoundOutput* output_;
};

}  // namespace vh
