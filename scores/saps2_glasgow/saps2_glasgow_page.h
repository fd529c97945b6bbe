#pragma once

#include <QWidget>

class Saps2GlasgowPage : public QWidget {
    Q_OBJECT
public:
    explicit Saps2GlasgowPage(QWidget *parent = nullptr);
};
