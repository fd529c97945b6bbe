#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QLabel>

// Decodes a JPEG with libjpeg. Anything short of a whole, clean picture (no JPEG at all, a
// damaged or truncated file) gives an empty image; nothing is printed and the program goes on.
QImage decodeJpeg(QByteArrayView bytes);

// The portrait of the newborn tab, decoded from the program's resources on first use only.
const QImage &infantPhotograph();
// The same portrait for a screen of the given device pixel ratio: above 1, the twice-as-fine
// rendering, whose logical size is the same 190 x 267.
const QImage &infantPhotograph(qreal devicePixelRatio);

// The newborn tab's picture control: the portrait at its natural size from the top-left
// corner, decoded when the control is first shown or drawn. Its tab is hidden at start-up, so
// the program starts without running libjpeg or holding the decoded pixels.
class PortraitLabel : public QLabel {
    Q_OBJECT
public:
    explicit PortraitLabel(QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void ensurePortrait();
    bool loaded_ = false;
};
