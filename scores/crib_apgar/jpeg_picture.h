#pragma once

#include <QByteArrayView>
#include <QImage>

// Decodes a JPEG with libjpeg. Anything short of a whole, clean picture (no JPEG at all, a
// damaged or truncated file) gives an empty image; nothing is printed and the program goes on.
QImage decodeJpeg(QByteArrayView bytes);

// The portrait of the newborn tab, decoded from the program's resources on first use only.
const QImage &infantPhotograph();
