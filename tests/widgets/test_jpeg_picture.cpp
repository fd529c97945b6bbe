// The photograph's decoder: a whole picture from the real files, nothing at all from a damaged one.
#include "widgets/jpeg_picture.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {
QByteArray resourceBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
QByteArray photographBytes() {
    return resourceBytes(QStringLiteral(":/photo/infant.jpg"));
}

// The largest and the mean difference of one colour channel between two pictures of one size.
struct Difference {
    int largest = 0;
    double mean = 0;
};
Difference differenceOf(const QImage &a, const QImage &b) {
    Difference difference;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb r = b.pixel(x, y);
            for (int channel : {std::abs(qRed(p) - qRed(r)), std::abs(qGreen(p) - qGreen(r)),
                                std::abs(qBlue(p) - qBlue(r))}) {
                difference.largest = std::max(difference.largest, channel);
                sum += channel;
            }
        }
    difference.mean = static_cast<double>(sum) / (3.0 * a.width() * a.height());
    return difference;
}
} // namespace

class JpegPictureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void realPhotographDecodesWhole_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("plain") << QStringLiteral(":/photo/infant.jpg") << QSize(190, 267);
        QTest::newRow("twice as fine") << QStringLiteral(":/photo/infant@2x.jpg") << QSize(380, 534);
    }
    void realPhotographDecodesWhole() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QByteArray bytes = resourceBytes(path);
        QVERIFY(bytes.startsWith("\xFF\xD8"));
        const QImage picture = decodeJpeg(bytes);
        QCOMPARE(picture.size(), size);
        // Qt's own reader, as an independent witness that the pixels are the picture's.
        QImage witness;
        QVERIFY(witness.loadFromData(bytes, "JPEG"));
        QCOMPARE(witness.size(), size);
        QVERIFY2(differenceOf(picture, witness.convertToFormat(picture.format())).largest <= 8,
                 "decoded pixels differ from another decoder's");
    }

    // The tab's photograph is the plain picture for a screen of ratio 1 or less.
    void photographForPlainScreens() {
        const QImage picture = decodeJpeg(photographBytes());
        QCOMPARE(infantPhotograph().size(), QSize(190, 267));
        QCOMPARE(infantPhotograph(), picture);
        QCOMPARE(infantPhotograph().devicePixelRatio(), 1.0);
        for (qreal ratio : {1.0, 0.5})
            QCOMPARE(&infantPhotograph(ratio), &infantPhotograph());
    }

    // Above ratio 1 the twice-as-fine picture, at the same logical size, of the same portrait.
    void sharpPhotographForScaledScreens() {
        const QImage &sharp = infantPhotograph(2.0);
        QCOMPARE(sharp.size(), QSize(380, 534));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.deviceIndependentSize().toSize(), QSize(190, 267));
        for (qreal ratio : {1.25, 1.5, 3.0})
            QCOMPARE(&infantPhotograph(ratio), &sharp);
        const QImage halved = sharp.scaled(190, 267, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(infantPhotograph().format());
        const Difference difference = differenceOf(halved, infantPhotograph());
        // Resampling leaves a mean difference under 2; another picture, or this one upside down,
        // differs by far more.
        QVERIFY2(difference.mean < 4,
                 qPrintable(QStringLiteral("the sharp photograph, halved, differs from the plain one by %1 "
                                           "a channel on average")
                                .arg(difference.mean)));
    }

    void damagedBytesGiveAnEmptyPicture_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray photo = photographBytes();
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("start marker only") << photo.left(2);
        QTest::newRow("cut in the header") << photo.left(100);
        QTest::newRow("cut in the middle of the picture") << photo.left(photo.size() / 2);
        QTest::newRow("last rows missing") << photo.left(photo.size() - 200);
        QTest::newRow("end marker missing") << photo.left(photo.size() - 2);
        QTest::newRow("text") << QByteArray("this is no picture at all");
        QTest::newRow("PNG signature") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        QByteArray scrambled = photo;
        for (qsizetype i = photo.size() / 3; i < photo.size() / 3 + 64; ++i)
            scrambled[i] = static_cast<char>(0xFF);
        QTest::newRow("scrambled scan data") << scrambled;
    }
    void damagedBytesGiveAnEmptyPicture() {
        QFETCH(QByteArray, bytes);
        const QImage picture = decodeJpeg(bytes);
        QVERIFY(picture.isNull());
        // The decoder is still whole afterwards.
        QCOMPARE(decodeJpeg(photographBytes()).size(), QSize(190, 267));
    }
};

QTEST_GUILESS_MAIN(JpegPictureTest)
#include "test_jpeg_picture.moc"
