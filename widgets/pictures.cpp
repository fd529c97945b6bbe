#include "widgets/pictures.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>

#include <array>
#include <cstddef>

namespace {
constexpr std::array kNames = {"skull", "ambulance", "question", "minimise", "exit", "calculator", "brush"};

// A rendering is stored as bare premultiplied RGBA pixels, uncompressed: shown from the
// program's own memory, with no decoder to load and no image-format plugin to ask.
void addRendering(QIcon &icon, const char *name, int size) {
    const QResource data(QStringLiteral(":/pictures/%1-%2.rgba").arg(QLatin1String(name)).arg(size));
    if (!data.isValid() || data.compressionAlgorithm() != QResource::NoCompression ||
        data.size() != qint64(size) * size * 4)
        return;
    const QImage image(data.data(), size, size, size * 4, QImage::Format_RGBA8888_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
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
