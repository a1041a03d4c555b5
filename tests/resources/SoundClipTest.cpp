#include <QFile>
#include <QString>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The sounds carried inside the program: plain PCM WAVE clips. A spoken
// digit must start at once and end before the next digit a second later;
// all digits sound equally loud.
namespace {

struct Clip {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<double> samples; // -1 to 1
    double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }
};

Clip readClip(const QString& name)
{
    Clip clip;
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << name.toStdString() << " is missing";
        return clip;
    }
    const QByteArray wav = file.readAll();
    if (!wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") {
        ADD_FAILURE() << name.toStdString() << " is not a WAVE file";
        return clip;
    }
    // Walk the chunks: "fmt " describes the samples, "data" holds them.
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const auto size = static_cast<qsizetype>(qFromLittleEndian<quint32>(wav.constData() + at + 4));
        const char* body = wav.constData() + at + 8;
        if (id == "fmt ") {
            clip.format = qFromLittleEndian<quint16>(body);
            clip.channels = qFromLittleEndian<quint16>(body + 2);
            clip.rate = static_cast<int>(qFromLittleEndian<quint32>(body + 4));
            clip.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data" && clip.bits == 16) {
            for (qsizetype i = 0; i + 1 < size && at + 8 + i + 1 < wav.size(); i += 2)
                clip.samples.push_back(qFromLittleEndian<qint16>(body + i) / 32768.0);
        }
        at += 8 + size + (size & 1);
    }
    return clip;
}

double rmsDb(const std::vector<double>& s)
{
    double sum = 0;
    for (double v : s)
        sum += v * v;
    return 10 * std::log10(sum / static_cast<double>(std::max<std::size_t>(1, s.size())));
}

double peak(const std::vector<double>& s, std::size_t from, std::size_t to)
{
    double p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i)
        p = std::max(p, std::abs(s[i]));
    return p;
}

TEST(SoundClips, SpokenDigitsStartAtOnceFitInALessThanASecondAndMatchInLoudness)
{
    std::vector<double> loudness;
    for (const char* language : {"EN", "TR"})
        for (int digit = 0; digit <= 9; ++digit) {
            const QString name = QStringLiteral("%1_%2").arg(QLatin1String(language)).arg(digit);
            const Clip clip = readClip(name);
            const std::string what = name.toStdString();
            ASSERT_EQ(clip.format, 1) << what << ": PCM";
            EXPECT_EQ(clip.channels, 1) << what;
            EXPECT_EQ(clip.bits, 16) << what;
            EXPECT_GT(clip.seconds(), 0.2) << what;
            EXPECT_LT(clip.seconds(), 0.8) << what;
            const auto tenMs = static_cast<std::size_t>(clip.rate / 100);
            EXPECT_GT(peak(clip.samples, 0, tenMs), 0.02) << what << ": speech must start within 10 ms";
            EXPECT_LT(peak(clip.samples, clip.samples.size() - tenMs / 2, clip.samples.size()), 0.02) << what << ": ends in silence";
            EXPECT_LT(peak(clip.samples, 0, clip.samples.size()), 1.0) << what << ": clipped";
            loudness.push_back(rmsDb(clip.samples));
        }
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LT(*loudest - *quietest, 3.0) << "digits differ in loudness by " << *loudest - *quietest << " dB";
}

TEST(SoundClips, TheBeepIsAShortSoftTone)
{
    const Clip beep = readClip(QStringLiteral("BEEP"));
    ASSERT_EQ(beep.format, 1);
    EXPECT_NEAR(beep.seconds(), 0.15, 0.02);
    // Soft attack and release: the first and last millisecond are near silent
    // while the middle is well heard.
    const auto ms = static_cast<std::size_t>(beep.rate / 1000);
    EXPECT_LT(peak(beep.samples, 0, ms), 0.05);
    EXPECT_LT(peak(beep.samples, beep.samples.size() - ms, beep.samples.size()), 0.05);
    EXPECT_GT(peak(beep.samples, beep.samples.size() / 2 - 5 * ms, beep.samples.size() / 2 + 5 * ms), 0.2);
}

} // namespace
