#pragma once
// WAV effects with one voice, on Qt Multimedia: a new sound stops the one
// playing. A missing or unreadable file, or no audio device, gives silence.

#include <memory>

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QString>

class QAudioSink;

namespace vh {

// The samples of one sound, read once through or round and round.
class PcmSource : public QIODevice {
    Q_OBJECT
public:
    PcmSource(QByteArray pcm, bool loop, QObject* parent = nullptr);
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray pcm_;
    bool loop_;
    qint64 at_ = 0;
};

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Flags as the game passes them: SND_ASYNC starts and returns, SND_SYNC
    // returns when the sound has played (never later than a second after its
    // length, so a stuck output cannot hold the window), SND_LOOP with
    // SND_ASYNC repeats, SND_PURGE stops.
    void play(const QString& file, unsigned flags);
    void stop();

private:
    std::unique_ptr<PcmSource> source_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace vh
