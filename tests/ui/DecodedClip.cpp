/*
 * Decodes a bundled clip into interleaved float samples, running a local event loop so that the
 * asynchronous decoder looks like one blocking call.
 */
#include "DecodedClip.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

Decoded Decode(const QUrl& url) {
    Decoded result;
    // Qt opens resources by a colon path: qrc:/a/b.wav has the path /a/b.wav and becomes
    // :/a/b.wav.
    QFile file(QStringLiteral(":") + url.path());
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("missing");
        return result;
    }
    QAudioDecoder decoder;
    // The decoder reads from the file without owning it, so the file is declared first and
    // outlives it.
    decoder.setSourceDevice(&file);
    QEventLoop loop;
    int rate = 0;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer buffer = decoder.read();
        const QAudioFormat format = buffer.format();
        rate = format.sampleRate();
        result.signal.channels = format.channelCount();
        // Counts samples over all channels, so the loop keeps them interleaved.
        const qsizetype samples = buffer.sampleCount();
        for (qsizetype i = 0; i < samples; ++i) {
            double v = 0;
            switch (format.sampleFormat()) {
                case QAudioFormat::Int16:
                    // Scales by the type's full range: -16384 becomes -0.5.
                    v = buffer.constData<qint16>()[i] / 32768.0;
                    break;
                case QAudioFormat::Int32:
                    v = buffer.constData<qint32>()[i] / 2147483648.0;
                    break;
                case QAudioFormat::Float:
                    v = buffer.constData<float>()[i];
                    break;
                case QAudioFormat::UInt8:
                    // Unsigned samples rest at 128, so 192 becomes 0.5.
                    v = (buffer.constData<quint8>()[i] - 128) / 128.0;
                    break;
                default:
                    break;
            }
            result.signal.samples.push_back(static_cast<float>(v));
        }
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, [&] {
        result.error = decoder.errorString();
        loop.quit();
    });
    // The loop is the timer's context, so a timer still pending is dropped with it.
    QTimer::singleShot(20000, &loop, [&] {
        result.error = QStringLiteral("decoding never finished");
        loop.quit();
    });
    decoder.start();
    loop.exec();
    // An earlier error is kept; a rate still 0 means no buffer gave one.
    if (result.error.isEmpty() && rate <= 0) result.error = QStringLiteral("no audio in it");
    result.signal.rate = rate;
    return result;
}
