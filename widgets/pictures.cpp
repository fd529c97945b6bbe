#include "widgets/pictures.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <QSysInfo>
#include <QtEndian>

#include <array>
#include <cstddef>
#include <utility>

namespace {
constexpr std::array kNames = {"skull", "ambulance", "question", "minimise", "exit", "calculator", "brush"};

// A rendering is stored uncompressed as bare premultiplied pixels, each the word 0xAARRGGBB in
// little-endian order: on such a machine the pixmap shows the program's own memory as it is,
// decoded by nothing and copied nowhere; on another, the words are turned round into a copy.
void addRendering(QIcon &icon, const char *name, int size) {
    const QResource data(QStringLiteral(":/pictures/%1-%2.argb").arg(QLatin1String(name)).arg(size));
    const qint64 bytes = qint64(size) * size * 4;
    if (!data.isValid() || data.compressionAlgorithm() != QResource::NoCompression || data.size() != bytes)
        return;
    const uchar *words = data.data();
    const bool inPlace = QSysInfo::ByteOrder == QSysInfo::LittleEndian &&
                         reinterpret_cast<quintptr>(words) % alignof(QRgb) == 0;
    if (inPlace) {
        icon.addPixmap(
            QPixmap::fromImage(QImage(words, size, size, size * 4, QImage::Format_ARGB32_Premultiplied)));
        return;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x)
            row[x] = qFromLittleEndian<quint32>(words + (qsizetype(y) * size + x) * 4);
    }
    icon.addPixmap(QPixmap::fromImage(std::move(image)));
}

// Built from the pixmaps themselves: QIcon's file constructor first asks the icon-engine plugins
// whether one of them reads the file.
QIcon load(Picture which) {
    const char *name = kNames[static_cast<std::size_t>(which)];
    QIcon icon;
    // The icon picks the rendering whose pixels match the size on screen times the scale factor.
    addRendering(icon, name, 16);
    addRendering(icon, name, 32);
    // The desktop takes the window icon in a few sizes and scales none of them up.
    if (which == Picture::Skull) {
        addRendering(icon, name, 64);
        addRendering(icon, name, 128);
    }
    return icon;
}
} // namespace

const QIcon &picture(Picture which) {
    static std::array<QIcon, kNames.size()> cache;
    const auto index = static_cast<std::size_t>(which);
    QIcon &icon = cache[index];
    if (icon.isNull()) icon = load(which);
    return icon;
}
