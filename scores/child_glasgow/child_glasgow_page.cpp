#include "scores/child_glasgow/child_glasgow_page.h"

#include "app/widgets/form_looks.h"
#include "app/widgets/question.h"
#include "scores/child_glasgow/child_glasgow_core.h"

#include <QStringList>

#include <variant>

using BevelPanel::Bevel::Lowered;
using BevelPanel::Bevel::Raised;
using looks::place;

namespace {

QStringList itemTexts(const child_glasgow::ResponseList &list) {
    QStringList texts;
    for (std::string_view item : list.items)
        texts << looks::text(item);
    return texts;
}

QRadioButton *radioButton(QWidget *parent, const char *name, int left, int top, int width, int height,
                          const char *caption) {
    auto *button =
        place(new QRadioButton(QString::fromUtf8(caption), parent), name, left, top, width, height);
    button->setAccessibleName(button->text());
    return button;
}

// A radio button's handler runs whenever it becomes checked, by the user or by a handler,
// at once and also while the button is disabled; unchecking runs nothing.
template <class Page> void onChecked(QRadioButton *button, Page *page, void (Page::*handler)()) {
    QObject::connect(button, &QRadioButton::toggled, page, [page, handler](bool checked) {
        if (checked) (page->*handler)();
    });
}

// Qt ignores unchecking the checked button of an auto-exclusive set; the age-band switch
// must be able to stand with none checked.
void uncheck(QRadioButton *button) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

} // namespace

ChildGlasgowPage::ChildGlasgowPage(QWidget *parent) : QWidget(parent) {
    using namespace child_glasgow;
    setObjectName(QStringLiteral("TabSheet4"));

    Panel16 = place(new BevelPanel(this), "Panel16", 0, 0, 677, 406);
    Panel17 = place(new BevelPanel(Panel16), "Panel17", 2, 8, 334, 306);
    RadioButton7 = radioButton(Panel17, "RadioButton7", 33, 16, 113, 17, "старше года");
    RadioButton8 = radioButton(Panel17, "RadioButton8", 122, 16, 113, 17, "младше года");
    Panel18 = place(new BevelPanel(Panel17), "Panel18", 1, 42, 332, 263);
    RadioGroup1 =
        place(new RadioGroup(Panel18, QStringLiteral("Открывание глаз")), "RadioGroup1", 22, 8, 257, 105);
    RadioGroup2 = place(new RadioGroup(Panel18, QStringLiteral("Двигательная активность")), "RadioGroup2", 22,
                        118, 257, 131);
    Panel19 = place(new BevelPanel(Panel16), "Panel19", 336, 8, 340, 306);
    RadioButton9 = radioButton(Panel19, "RadioButton9", 33, 13, 91, 17, "Старше 5 лет");
    RadioButton10 = radioButton(Panel19, "RadioButton10", 123, 13, 54, 17, "2-5лет");
    RadioButton11 = radioButton(Panel19, "RadioButton11", 178, 12, 113, 20, "0-2 года");
    Panel20 = place(new BevelPanel(Panel19), "Panel20", 1, 42, 338, 263);
    RadioGroup3 =
        place(new RadioGroup(Panel20, QStringLiteral("Словесный контакт")), "RadioGroup3", 25, 10, 290, 238);
    Panel21 = place(new BevelPanel(Panel16, Raised, Lowered), "Panel21", 1, 317, 675, 88);
    Panel22 = place(new BevelPanel(Panel21, Lowered, Lowered), "Panel22", 8, 8, 548, 74);
    Label4 = place(new ResultLabel(Panel22, looks::text(kStartCaption)), "Label4", 8, 8, 529, 58);
    Panel23 = place(new BevelPanel(Panel21, Raised, Raised), "Panel23", 559, 3, 113, 83);
    BitBtn11 = place(new GlyphButton(Panel23, GlyphButton::Kind::Calculate), "BitBtn11", 18, 5, 75, 34);
    BitBtn12 = place(new GlyphButton(Panel23, GlyphButton::Kind::Reset), "BitBtn12", 18, 43, 75, 34);
    BitBtn11->setAccessibleName(BitBtn11->text());
    BitBtn12->setAccessibleName(BitBtn12->text());

    // The start state comes before the handlers are connected, so that none runs now.
    RadioButton7->setChecked(true);
    RadioButton9->setChecked(true);
    RadioButton11->setEnabled(false);
    RadioGroup1->setItems(itemTexts(kEyeList));
    RadioGroup2->setItems(itemTexts(kOlderMotorList));
    RadioGroup3->setItems(itemTexts(kOverFiveVerbalList));
    RadioGroup2->setEnabled(false);
    RadioGroup3->setEnabled(false);

    connect(RadioGroup1, &RadioGroup::itemClicked, this, &ChildGlasgowPage::RadioGroup1Click);
    connect(RadioGroup2, &RadioGroup::itemClicked, this, &ChildGlasgowPage::RadioGroup2Click);
    onChecked(RadioButton7, this, &ChildGlasgowPage::RadioButton7Click);
    onChecked(RadioButton8, this, &ChildGlasgowPage::RadioButton8Click);
    onChecked(RadioButton9, this, &ChildGlasgowPage::RadioButton9Click);
    onChecked(RadioButton10, this, &ChildGlasgowPage::RadioButton10Click);
    onChecked(RadioButton11, this, &ChildGlasgowPage::RadioButton11Click);
    connect(BitBtn11, &QPushButton::clicked, this, &ChildGlasgowPage::BitBtn11Click);
    connect(BitBtn12, &QPushButton::clicked, this, &ChildGlasgowPage::BitBtn12Click);

    QList<QWidget *> order = {RadioButton7, RadioButton8};
    for (RadioGroup *group : {RadioGroup1, RadioGroup2})
        for (QRadioButton *button : group->buttons())
            order << button;
    order << RadioButton9 << RadioButton10 << RadioButton11;
    for (QRadioButton *button : RadioGroup3->buttons())
        order << button;
    order << BitBtn11 << BitBtn12;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void ChildGlasgowPage::RadioGroup1Click() {
    RadioGroup2->setEnabled(true);
}

void ChildGlasgowPage::RadioGroup2Click() {
    RadioGroup3->setEnabled(true);
}

// Year switch to older.
void ChildGlasgowPage::RadioButton7Click() {
    uncheck(RadioButton11); // may leave the age-band switch with none checked; the 0-2 list stays
    RadioButton11->setEnabled(false);
    RadioGroup2->setItems(itemTexts(child_glasgow::kOlderMotorList));
}

// Year switch to infant: "0-2 года" goes with it, although still disabled when checked.
void ChildGlasgowPage::RadioButton8Click() {
    RadioButton11->setChecked(true);
    RadioButton11->setEnabled(true);
    RadioGroup2->setItems(itemTexts(child_glasgow::kInfantMotorList));
}

void ChildGlasgowPage::RadioButton9Click() {
    RadioButton7->setChecked(true);
    RadioGroup3->setItems(itemTexts(child_glasgow::kOverFiveVerbalList));
}

void ChildGlasgowPage::RadioButton10Click() {
    RadioButton7->setChecked(true);
    RadioGroup3->setItems(itemTexts(child_glasgow::kTwoToFiveVerbalList));
}

void ChildGlasgowPage::RadioButton11Click() {
    RadioGroup3->setItems(itemTexts(child_glasgow::kUnderTwoVerbalList));
}

void ChildGlasgowPage::BitBtn11Click() {
    const auto outcome = child_glasgow::evaluate(RadioGroup1->itemIndex(), RadioGroup2->itemIndex(),
                                                 RadioGroup3->itemIndex(), RadioButton8->isChecked());
    if (const auto *question = std::get_if<Question>(&outcome)) {
        showQuestion(this, looks::text(question->text));
        return;
    }
    Label4->setText(looks::text(std::get<child_glasgow::Result>(outcome).text));
}

void ChildGlasgowPage::BitBtn12Click() {
    RadioGroup1->setItemIndex(-1);
    RadioGroup2->setItemIndex(-1);
    RadioGroup3->setItemIndex(-1);
    RadioGroup2->setEnabled(false);
    RadioGroup3->setEnabled(false);
    RadioButton7->setChecked(true);
    RadioButton9->setChecked(true);
    Label4->setText(looks::text(child_glasgow::kStartCaption));
}
