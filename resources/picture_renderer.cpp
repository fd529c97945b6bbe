// Build tool: renders one SVG picture to a square of the given size in pixels, the way Qt's SVG
// icon engine draws it on screen (transparent ground, premultiplied alpha), and writes the bare
// pixels row after row, each as the 32-bit word 0xAARRGGBB in little-endian byte order. The
// program shows the very pixels it would draw from the SVG, with neither the SVG module nor an
// image decoder to load them.
// Usage: sarvint_picture_renderer INPUT.svg OUTPUT.argb SIZE
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.argb SIZE\n", argv[0]);
        return 2;
    }
    // Drawing into an image needs no application object, so no platform plugin either: the tool
    // runs wherever the build does.
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const int size = QString::fromLatin1(argv[3]).toInt();
    QSvgRenderer renderer(input);
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "%s: cannot render %s\n", argv[0], argv[1]);
        return 1;
    }
    QSize actual = renderer.defaultSize();
    actual.scale(size, size, Qt::KeepAspectRatio);
    if (actual != QSize(size, size)) {
        std::fprintf(stderr, "%s: %s is not square\n", argv[0], argv[1]);
        return 1;
    }
    QImage image(actual, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QByteArray pixels;
    pixels.reserve(qsizetype(size) * size * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            char word[4];
            qToLittleEndian<quint32>(row[x], word);
            pixels.append(word, 4);
        }
    }
    QFile file(output);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(pixels) == pixels.size();
    if (!written) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
