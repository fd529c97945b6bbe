#include "about/about_window.h"

#include "app/build_config.h"
#include "app/platform/desktop_shell.h"
#include "app/widgets/form_looks.h"

#include <QMouseEvent>

using looks::place;

LinkLabel::LinkLabel(QWidget *parent, const QString &address) : QLabel(address, parent) {
    setTextFormat(Qt::PlainText);
    QFont font = looks::boldFont();
    font.setUnderline(true);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    setPalette(pal);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

TForm3::TForm3(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("о программе"));
    setFont(looks::formFont());
    setFixedSize(385, 190);
    move(352, 137);
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);

    Button1 = place(new QPushButton(QStringLiteral("Гут!"), this), "Button1", 8, 156, 370, 34);
    Panel1 = place(new BevelPanel(this, BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered), "Panel1", 0,
                   0, 385, 153);
    Memo1 = place(new QPlainTextEdit(Panel1), "Memo1", 19, 8, 345, 121);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, looks::buttonFace());
    Memo1->setPalette(memoPalette);
    // No margin, so each line of the text fits the memo's width on one line, as designed.
    Memo1->document()->setDocumentMargin(0);
    Memo1->setPlainText(aboutText());
    Memo1->setAccessibleName(windowTitle());

    Label1 = place(new LinkLabel(Panel1, webAddress()), "Label1", 120, 127, 141, 13);
    Label1->adjustSize();

    looks::chainTabOrder({Button1, Memo1});
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Label1, &LinkLabel::clicked, this, &TForm3::Label1Click);
}

QString TForm3::aboutText() {
    return QStringLiteral("Данная программа предназначена для объективизации состояния\n"
                          "больного. Данная версия распростараняется бесплатно и \"как \n"
                          "есть\".\n"
                          "Т.е. ввиду ее бесплатности автор не несет ответственности за\n"
                          "использование программы в вашей лечебной деятельности.\n"
                          "С удовольствием приму дельные замечания и предложения.\n"
                          "Автор: А. В. Кворелов, г. Верхнедольск, НИИ скорой помощи.\n"
                          "Если есть интерес к подобным разработкам, добро пожаловать на \n"
                          "сайт проекта \"QUORVEL\":\n");
}

QString TForm3::webAddress() {
    return QString::fromUtf8(build_config::kWebAddress);
}

void TForm3::Button1Click() {
    close();
}

// The shell's answer is not examined: without a browser nothing happens and nothing is said.
void TForm3::Label1Click() {
    desktopShell().openWebAddress(QUrl(webAddress()));
}
