#include "support/pixels.h"

#include <QHash>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace pixels {

namespace {
double luminance(const QColor &colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

QPalette paletteOf(const QColor &face, const QColor &text, const QColor &base, const QColor &disabledText,
                   const QColor &highlight, const QColor &link) {
    QPalette palette(face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                           QPalette::BrightText, QPalette::ToolTipText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, face.lighter(110));
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::Light, face.lighter(150));
    palette.setColor(QPalette::Midlight, face.lighter(125));
    palette.setColor(QPalette::Mid, face.darker(120));
    palette.setColor(QPalette::Dark, face.darker(150));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}
} // namespace

double contrast(const QColor &a, const QColor &b) {
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool near(const QColor &a, const QColor &b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

Ink inkOf(const QImage &image, const QRect &area) {
    // The area in the widget's own pixels; the picture may have more of them (a scaled screen).
    const qreal scale = image.devicePixelRatio();
    const QRect inside = QRect(QPoint(qRound(area.left() * scale), qRound(area.top() * scale)),
                               QSize(qRound(area.width() * scale), qRound(area.height() * scale))) &
                         image.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    Ink ink;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ink.background = QColor::fromRgb(it.key());
        }
    ink.text = ink.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(QColor::fromRgb(it.key()), ink.background);
        if (ratio > ink.contrast) {
            ink.contrast = ratio;
            ink.text = QColor::fromRgb(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (contrast(QColor::fromRgb(it.key()), ink.background) >= 3.0) ink.pixels += it.value();
    return ink;
}

Mark markBetween(const QImage &before, const QImage &after) {
    Mark mark;
    const QImage was = before.convertToFormat(QImage::Format_RGB32),
                 now = after.convertToFormat(QImage::Format_RGB32);
    if (was.size() != now.size()) return mark;
    const auto changedAt = [&was, &now](int x, int y) { return was.pixel(x, y) != now.pixel(x, y); };
    QHash<QRgb, int> around, under;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            if (changedAt(x, y)) {
                ++mark.changed;
                mark.bounds |= QRect(x, y, 1, 1);
                ++under[was.pixel(x, y)];
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    touches =
                        nx >= 0 && ny >= 0 && nx < now.width() && ny < now.height() && changedAt(nx, ny);
                }
            if (touches) ++around[now.pixel(x, y)];
        }
    if (mark.changed == 0) return mark;
    const auto commonest = [](const QHash<QRgb, int> &counts) {
        QRgb best = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                best = it.key();
            }
        return QColor::fromRgb(best);
    };
    mark.face = commonest(around.isEmpty() ? under : around);
    QHash<QRgb, int> inks;
    for (int y = mark.bounds.top(); y <= mark.bounds.bottom(); ++y)
        for (int x = mark.bounds.left(); x <= mark.bounds.right(); ++x) {
            const QColor old = QColor::fromRgb(was.pixel(x, y)), shown = QColor::fromRgb(now.pixel(x, y));
            if (changedAt(x, y) && contrast(shown, old) >= 3.0 && contrast(shown, mark.face) >= 3.0) {
                ++mark.standing;
                ++inks[now.pixel(x, y)];
            }
        }
    mark.ink = inks.isEmpty() ? mark.face : commonest(inks);
    mark.contrast = contrast(mark.ink, mark.face);
    return mark;
}

// Adwaita's dark colours.
QPalette darkPalette() {
    return paletteOf(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec), QColor(0x2d, 0x2d, 0x2d),
                     QColor(0x91, 0x91, 0x90), QColor(0x15, 0x53, 0x9e), QColor(0x8a, 0xb4, 0xf8));
}

QPalette blackPalette() {
    return paletteOf(QColor(0x20, 0x20, 0x20), QColor(0xff, 0xff, 0xff), QColor(0x19, 0x19, 0x19),
                     QColor(0x78, 0x78, 0x78), QColor(0x00, 0x78, 0xd4), QColor(0x99, 0xeb, 0xff));
}

} // namespace pixels
