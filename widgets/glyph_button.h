#pragma once

#include <QPushButton>

// "Расчет" and "Сброс": a bold caption with its 16 x 16 picture to the left, centred together.
class GlyphButton : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { Calculate, Reset };
    GlyphButton(QWidget *parent, Kind kind);
    Kind kind() const { return kind_; }

protected:
    // Enter and the keypad's Enter press the focused button, as Space does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    Kind kind_;
};
