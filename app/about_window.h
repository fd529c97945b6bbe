#pragma once

#include <QString>
#include <QWidget>

// The about window: what the program is for, the terms, the author and the project's site.
// Owned by the main window and shown without being modal; closing it only hides it.
// Controls carry the form's names (Button1, Memo1, Label1).
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget *owner);

    static QString aboutText();
    static QString webAddress();

private:
    void onLink();
};
