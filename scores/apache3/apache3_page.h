#pragma once

#include <QWidget>

class Apache3Page : public QWidget {
    Q_OBJECT
public:
    explicit Apache3Page(QWidget *parent = nullptr);
};
