#pragma once

#include <QWidget>

class CribApgarPage : public QWidget {
    Q_OBJECT
public:
    explicit CribApgarPage(QWidget *parent = nullptr);
};
