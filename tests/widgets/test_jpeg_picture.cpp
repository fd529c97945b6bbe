// The photograph's decoder: a whole picture from the real file, nothing at all from a damaged one.
#include "widgets/jpeg_picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

namespace {
QByteArray photographBytes() {
    QFile file(QStringLiteral(":/photo/infant.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The largest difference of one colour channel between two pictures of the same size.
int largestDifference(const QImage &a, const QImage &b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb r = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(r)), std::abs(qGreen(p) - qGreen(r)),
                                std::abs(qBlue(p) - qBlue(r))});
        }
    return largest;
}
} // namespace

class CribApgarJpegTest : public QObject {
    Q_OBJECT
private slots:
    void realPhotographDecodesWhole() {
        const QByteArray bytes = photographBytes();
        QVERIFY(bytes.startsWith("\xFF\xD8"));
        const QImage picture = decodeJpeg(bytes);
        QCOMPARE(picture.size(), QSize(190, 267));
        // Qt's own reader, as an independent witness that the pixels are the picture's.
        QImage witness;
        QVERIFY(witness.loadFromData(bytes, "JPEG"));
        QVERIFY2(largestDifference(picture, witness.convertToFormat(picture.format())) <= 8,
                 "decoded pixels differ from another decoder's");
        // The cached photograph is that same picture, decoded once.
        QCOMPARE(infantPhotograph().size(), QSize(190, 267));
        QCOMPARE(infantPhotograph().constBits(), infantPhotograph().constBits());
        QCOMPARE(infantPhotograph(), picture);
    }

    void sharpPhotographForScaledScreens() {
        QCOMPARE(infantPhotograph(1.0).constBits(), infantPhotograph().constBits());
        const QImage &sharp = infantPhotograph(2.0);
        QCOMPARE(sharp.size(), QSize(380, 534));
        QCOMPARE(sharp.deviceIndependentSize().toSize(), QSize(190, 267));
        QCOMPARE(infantPhotograph(2.0).constBits(), sharp.constBits());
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

QTEST_GUILESS_MAIN(CribApgarJpegTest)
#include "test_crib_apgar_jpeg.moc"
