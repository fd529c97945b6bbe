#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

// Reading what is drawn, as a user sees it: colours and their contrast from the pixels.
namespace pixels {

// The contrast of two colours by the WCAG 2 formula: 1 to 21.
double contrast(const QColor &a, const QColor &b);

// The text in a rectangle of a picture: the background is the commonest colour there, the ink
// the pixel that stands out from it most (a glyph's stem, where no smoothing reaches). The area
// is in the widget's coordinates, also where the picture is scaled.
struct Ink {
    QColor background;
    QColor text;
    double contrast = 1.0;
    int pixels = 0; // that stand out from the background at 3:1 or more
};
Ink inkOf(const QImage &image, const QRect &area);

// What a state adds to a picture (a focus mark): the pixels that differ between the picture
// without it and with it. The mark is the changed pixels that differ at 3:1 or more both from what
// stood there before and from the face, the commonest colour of the unchanged pixels that touch
// the changed ones (what stood under them, where the change covers the picture); a faint tint over
// a text changes its pixels too, but none by that much. The ink is the mark's commonest colour. All
// in the pictures' own pixels.
struct Mark {
    int changed = 0;
    int standing = 0; // the changed pixels that make the mark
    QRect bounds;     // of the changed pixels
    QColor ink, face;
    double contrast = 1.0;
};
Mark markBetween(const QImage &before, const QImage &after);

// Two colours the same to within tolerance in each channel.
bool near(const QColor &a, const QColor &b, int tolerance = 2);

// A dark desktop's colours, as a dark GTK or KDE theme hands them to Qt programs.
QPalette darkPalette();
// One of a dark theme with a darker face (Windows' and many others' dark mode).
QPalette blackPalette();

} // namespace pixels
