#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "app/widgets/bevel_panel.h"

// The project's address as a clickable label.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(QWidget *parent, const QString &address);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The about window: what the program is for, the terms, the author and the project's site.
// Owned by the main window and shown without being modal; closing it only hides it.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget *owner);

    QPushButton *Button1;
    BevelPanel *Panel1;
    QPlainTextEdit *Memo1;
    LinkLabel *Label1;

    static QString aboutText();
    static QString webAddress();

    void Button1Click();
    void Label1Click();
};
