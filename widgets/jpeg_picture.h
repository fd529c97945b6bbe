#pragma once

#include <QByteArrayView>
#include <QImage>

// Decodes a JPEG with libjpeg. Anything short of a whole, clean picture (no JPEG at all, a
// damaged or truncated file) gives an empty image; nothing is printed and the program goes on.
QImage decodeJpeg(QByteArrayView bytes);

// The portrait of the newborn tab, decoded from the program's resources on first use only.
const QImage &infantPhotograph();
// The same portrait for a screen of the given device pixel ratio: above 1, the twice-as-fine
// rendering, whose logical size is the same 190 x 267.
const QImage &infantPhotograph(qreal devicePixelRatio);
