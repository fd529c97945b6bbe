#pragma once

#include <QWidget>

class ChildGlasgowPage : public QWidget {
    Q_OBJECT
public:
    explicit ChildGlasgowPage(QWidget *parent = nullptr);
};
