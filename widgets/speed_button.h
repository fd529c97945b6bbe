#pragma once

#include <QToolButton>

#include "widgets/pictures.h"

// A flat tool-bar button: its frame shows only under the mouse, and it never takes the focus.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    SpeedButton(QWidget *parent, Picture picture, const QString &caption = {});
};
