// Decoding of the embedded pictures, and refusal of every broken JPEG stream
// without ending the process.
#include "platform/JpegImage.h"
#include "resources/Pictures.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QTest>

#include <cstddef>
#include <random>
#include <span>

using kelvane::Picture;

namespace {

struct Sample {
    QPoint at;
    QColor colour;
};

} // namespace

Q_DECLARE_METATYPE(Picture)
Q_DECLARE_METATYPE(QList<Sample>)

namespace {

std::span<const unsigned char> AsBytes(const QByteArray& data)
{
    return {reinterpret_cast<const unsigned char*>(data.constData()),
            static_cast<std::size_t>(data.size())};
}

QByteArray Copy(Picture picture)
{
    const std::span<const unsigned char> bytes = kelvane::PictureBytes(picture);
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

QByteArray RandomBytes(qsizetype count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray data(count, '\0');
    for (char& c : data)
        c = static_cast<char>(byte(generator));
    return data;
}

// Offset of the marker segment `marker` (0xC0 for the frame header, 0xDA for
// the scan header), found by walking the segments after SOI; -1 if absent.
qsizetype SegmentStart(const QByteArray& jpeg, unsigned char marker)
{
    const std::span<const unsigned char> b = AsBytes(jpeg);
    std::size_t pos = 2;
    while (pos + 4 <= b.size() && b[pos] == 0xFF) {
        if (b[pos + 1] == marker)
            return static_cast<qsizetype>(pos);
        pos += 2 + (std::size_t{b[pos + 2]} << 8 | b[pos + 3]);
    }
    return -1;
}

// Offset just past the segment that starts at `start`.
qsizetype SegmentEnd(const QByteArray& jpeg, qsizetype start)
{
    const std::span<const unsigned char> b = AsBytes(jpeg);
    const auto at = static_cast<std::size_t>(start);
    return start + 2 + static_cast<qsizetype>(std::size_t{b[at + 2]} << 8 | b[at + 3]);
}

// Channel distance allowing for JPEG's rounding and the anti-aliased edges,
// yet far below the distance between any two colours of the pictures.
bool Near(QColor a, QColor b)
{
    constexpr int kTolerance = 40;
    return qAbs(a.red() - b.red()) <= kTolerance && qAbs(a.green() - b.green()) <= kTolerance &&
           qAbs(a.blue() - b.blue()) <= kTolerance;
}

} // namespace

class JpegTest : public QObject {
    Q_OBJECT

private slots:
    void embedded_pictures_decode_at_their_size_with_their_colours_data();
    void embedded_pictures_decode_at_their_size_with_their_colours();
    void broken_streams_give_a_null_image_data();
    void broken_streams_give_a_null_image();
};

void JpegTest::embedded_pictures_decode_at_their_size_with_their_colours_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<Sample>>("samples");
    QTest::addColumn<int>("scale");

    // Each picture at its size in the window and at twice that size, with
    // the samples at the same places.
    auto add = [](const char* name, Picture picture, QSize size, const QList<Sample>& samples) {
        QTest::newRow(name) << picture << size << samples << 1;
        QList<Sample> twice;
        for (const Sample& s : samples)
            twice.append({s.at * 2, s.colour});
        QTest::addRow("%s @2x", name) << picture << size * 2 << twice << 2;
    };
    const QColor white(255, 255, 255);
    // Samples at the far right of lower rows would come out wrong if the
    // padding of QImage rows (41 * 3 bytes is not a multiple of 4) were
    // ignored, and red and blue swap places if the channel order is wrong.
    add("logo", Picture::Logo, QSize(897, 500),
        QList<Sample>{{{448, 250}, white},
                      {{4, 4}, white},
                      {{4, 495}, QColor(200, 16, 46)},
                      {{892, 495}, QColor(29, 79, 156)},
                      {{892, 4}, QColor(46, 139, 79)}});
    add("tick", Picture::Tick, QSize(24, 24),
        QList<Sample>{{{0, 0}, white}, {{12, 4}, QColor(34, 150, 60)}, {{10, 16}, white}});
    add("cross", Picture::Cross, QSize(24, 24),
        QList<Sample>{{{0, 0}, white}, {{12, 4}, QColor(200, 16, 46)}, {{11, 11}, white}});
    add("Czech flag", Picture::FlagCz, QSize(41, 27),
        QList<Sample>{{{38, 2}, white},
                      {{38, 24}, QColor(215, 20, 26)},
                      {{40, 26}, QColor(215, 20, 26)},
                      {{2, 13}, QColor(17, 69, 126)}});
    add("UK flag", Picture::FlagUk, QSize(40, 27),
        QList<Sample>{{{20, 13}, QColor(200, 16, 46)},
                      {{13, 3}, QColor(1, 33, 105)},
                      {{27, 24}, QColor(1, 33, 105)}});
}

void JpegTest::embedded_pictures_decode_at_their_size_with_their_colours()
{
    QFETCH(Picture, picture);
    QFETCH(QSize, size);
    QFETCH(QList<Sample>, samples);
    QFETCH(int, scale);

    const QImage image = kelvane::DecodeJpeg(kelvane::PictureBytes(picture, scale));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    for (const Sample& s : samples) {
        const QColor actual = image.pixelColor(s.at);
        QVERIFY2(Near(actual, s.colour),
                 qPrintable(QStringLiteral("at (%1, %2): %3, expected about %4")
                                .arg(s.at.x())
                                .arg(s.at.y())
                                .arg(actual.name(), s.colour.name())));
    }
}

void JpegTest::broken_streams_give_a_null_image_data()
{
    QTest::addColumn<QByteArray>("data");

    const QByteArray logo = Copy(Picture::Logo);
    const qsizetype frame = SegmentStart(logo, 0xC0);
    const qsizetype scanStart = SegmentStart(logo, 0xDA);
    QVERIFY(frame > 0 && scanStart > frame);
    const qsizetype scan = SegmentEnd(logo, scanStart); // the entropy-coded data begins here
    QVERIFY(scan < logo.size() - 1000);
    const qsizetype middle = (scan + logo.size()) / 2;
    const QByteArray noise = RandomBytes(4096, 1);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("three bytes of garbage") << QByteArray("\x00\x01\x02", 3);
    QTest::newRow("start of image marker alone") << QByteArray("\xFF\xD8", 2);
    QTest::newRow("random bytes") << noise;
    QTest::newRow("random bytes after a start of image marker")
        << QByteArray("\xFF\xD8", 2) + noise;
    QTest::newRow("header followed by random entropy data")
        << logo.first(scan) + noise + QByteArray("\xFF\xD9", 2);

    QTest::newRow("cut inside the frame header") << logo.first(frame + 6);
    QTest::newRow("cut just after the header") << logo.first(scan);
    QTest::newRow("cut in the middle of the scan") << logo.first(middle);
    QTest::newRow("cut before the end of image marker") << logo.first(logo.size() - 2);
    QTest::newRow("cut inside the end of image marker") << logo.first(logo.size() - 1);
    QTest::newRow("tick cut before the end of image marker") << Copy(Picture::Tick).chopped(2);

    QByteArray flipped = logo;
    for (qsizetype i = middle; i < middle + 64; ++i)
        flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
    QTest::newRow("entropy data with flipped bits") << flipped;

    QByteArray restart = logo;
    restart[middle] = '\xFF';
    restart[middle + 1] = '\xD0';
    QTest::newRow("stray restart marker in the scan") << restart;

    // Height and width in the frame header (after marker, length and sample
    // precision) set to 60000: decoding that would need gigabytes and take
    // minutes.
    QByteArray huge = logo;
    for (qsizetype i = frame + 5; i < frame + 9; i += 2) {
        huge[i] = '\xEA';
        huge[i + 1] = '\x60';
    }
    QTest::newRow("absurd dimensions") << huge;
}

void JpegTest::broken_streams_give_a_null_image()
{
    QFETCH(QByteArray, data);
    const QImage image = kelvane::DecodeJpeg(AsBytes(data));
    QVERIFY2(image.isNull(),
             qPrintable(QStringLiteral("decoded %1 x %2").arg(image.width()).arg(image.height())));
}

QTEST_APPLESS_MAIN(JpegTest)
#include "tst_jpeg.moc"
