#pragma once

#include <QColor>
#include <QFrame>

#include <optional>

// A plain rectangle with one-pixel outer and inner bevels, filled with the palette's
// button-face colour, so that it follows a change of the desktop's colour scheme. Only an
// explicit colour (the newborn tab's alarm frame) overrides it, until it is reset.
class BevelPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor)
public:
    enum class Bevel { None, Lowered, Raised };

    explicit BevelPanel(QWidget *parent, Bevel outer = Bevel::Raised, Bevel inner = Bevel::None);

    Bevel outerBevel() const { return outer_; }
    Bevel innerBevel() const { return inner_; }

    QColor color() const;
    void setColor(const QColor &color);
    // Back to the palette's button face.
    void resetColor();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Bevel outer_;
    const Bevel inner_;
    std::optional<QColor> color_;
};
