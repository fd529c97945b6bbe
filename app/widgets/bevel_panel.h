#pragma once

#include <QColor>
#include <QFrame>

// A plain rectangle with one-pixel outer and inner bevels, filled with its colour
// (palette role Window). The colour can change at run time (the newborn alarm frame).
class BevelPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    enum class Bevel { None, Lowered, Raised };

    explicit BevelPanel(QWidget *parent, Bevel outer = Bevel::Raised, Bevel inner = Bevel::None);

    Bevel outerBevel() const { return outer_; }
    Bevel innerBevel() const { return inner_; }

    QColor color() const;
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Bevel outer_;
    const Bevel inner_;
};
