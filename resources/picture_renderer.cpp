// Build tool: renders one SVG picture to a square of the given size in pixels, the way Qt's SVG
// icon engine draws it on screen (transparent ground, premultiplied alpha), and writes the bare
// pixels: red, green, blue and alpha bytes, row after row. The program shows the very pixels it
// would draw from the SVG, with neither the SVG module nor an image decoder to load them.
// Usage: sarvint_picture_renderer INPUT.svg OUTPUT.rgba SIZE
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.rgba SIZE\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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
    // The same values in a byte order that does not depend on the machine.
    image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    QFile file(output);
    bool written = file.open(QIODevice::WriteOnly);
    for (int y = 0; written && y < image.height(); ++y)
        written = file.write(reinterpret_cast<const char *>(image.constScanLine(y)), qint64(size) * 4) == qint64(size) * 4;
    if (!written) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
