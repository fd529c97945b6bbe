#pragma once

#include <QLabel>
#include <QString>

class QMenu;

// The navy, bold, word-wrapped result label of every calculator. Its caption is kept exactly
// as set (a carriage return, code 13, starts a new line); text() returns that caption. QLabel
// breaks lines only at '\n', so the shown text carries line feeds in place of the returns.
class ResultLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit ResultLabel(QWidget *parent, const QString &caption = {});

    QString text() const { return caption_; }
    void setText(const QString &caption);

Q_SIGNALS:
    // The label's context menu, with its copy entries, is about to be shown: a page adds its
    // own commands to it.
    void contextMenuOpening(QMenu *menu);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString caption_;
};
