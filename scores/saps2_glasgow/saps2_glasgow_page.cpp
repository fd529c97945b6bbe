#include "scores/saps2_glasgow/saps2_glasgow_page.h"

#include "app/widgets/form_looks.h"
#include "app/widgets/question.h"
#include "scores/saps2_glasgow/glasgow_core.h"
#include "scores/saps2_glasgow/saps2_core.h"

using looks::groupBox;
using looks::pickList;
using looks::place;
using Bevel = BevelPanel::Bevel;

namespace {
QComboBox *physiologyList(QGroupBox *box, const char *name, int top, std::size_t index) {
    auto *list = pickList(box, name, 16, top, 145, 21, saps2::kPhysiology[index].list);
    list->setAccessibleName(box->title());
    return list;
}

// 215 wide rather than the form's 207: in common sans-serif faces "Злокачественное заболевание
// крови" needs it to show whole; the lists still lie well inside their panel.
QComboBox *titledList(QWidget *parent, const char *name, int top, const PickList &table) {
    auto *list = pickList(parent, name, 18, top, 215, 21, table);
    list->setAccessibleName(looks::text(table.items.front()));
    return list;
}
} // namespace

Saps2GlasgowPage::Saps2GlasgowPage(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet3"));
    const auto &phys = saps2::kPhysiology;

    Panel8 = place(new BevelPanel(this), "Panel8", 0, 0, 677, 406);
    Panel12 = place(new BevelPanel(Panel8), "Panel12", 1, 1, 675, 296);
    GroupBox12 = groupBox(Panel12, "GroupBox12", 16, 36, 185, 49, phys[0].caption);
    ComboBox35 = physiologyList(GroupBox12, "ComboBox35", 16, 0);
    GroupBox13 = groupBox(Panel12, "GroupBox13", 16, 88, 185, 49, phys[1].caption);
    ComboBox36 = physiologyList(GroupBox13, "ComboBox36", 16, 1);
    GroupBox14 = groupBox(Panel12, "GroupBox14", 16, 138, 185, 49, phys[2].caption);
    ComboBox37 = physiologyList(GroupBox14, "ComboBox37", 16, 2);
    GroupBox15 = groupBox(Panel12, "GroupBox15", 16, 189, 185, 49, phys[3].caption);
    ComboBox38 = physiologyList(GroupBox15, "ComboBox38", 16, 3);
    GroupBox16 = groupBox(Panel12, "GroupBox16", 16, 242, 185, 49, phys[4].caption);
    ComboBox39 = physiologyList(GroupBox16, "ComboBox39", 19, 4);
    GroupBox17 = groupBox(Panel12, "GroupBox17", 224, 35, 185, 44, phys[5].caption);
    ComboBox40 = physiologyList(GroupBox17, "ComboBox40", 16, 5);
    GroupBox18 = groupBox(Panel12, "GroupBox18", 224, 78, 185, 44, phys[6].caption);
    ComboBox41 = physiologyList(GroupBox18, "ComboBox41", 16, 6);
    GroupBox19 = groupBox(Panel12, "GroupBox19", 224, 121, 185, 44, phys[7].caption);
    ComboBox42 = physiologyList(GroupBox19, "ComboBox42", 16, 7);
    GroupBox20 = groupBox(Panel12, "GroupBox20", 223, 164, 185, 43, phys[8].caption);
    ComboBox43 = physiologyList(GroupBox20, "ComboBox43", 16, 8);
    GroupBox21 = groupBox(Panel12, "GroupBox21", 223, 206, 185, 43, phys[9].caption);
    ComboBox44 = physiologyList(GroupBox21, "ComboBox44", 16, 9);
    GroupBox22 = groupBox(Panel12, "GroupBox22", 223, 248, 185, 43, phys[10].caption);
    ComboBox45 = physiologyList(GroupBox22, "ComboBox45", 16, 10);
    Panel14 = place(new BevelPanel(Panel12, Bevel::Raised, Bevel::Lowered), "Panel14", 424, 40, 241, 251);
    ComboBox46 = titledList(Panel14, "ComboBox46", 16, saps2::kAdmission);
    ComboBox47 = titledList(Panel14, "ComboBox47", 52, saps2::kChronic);
    ComboBox48 = titledList(Panel14, "ComboBox48", 89, saps2::kAge);
    ComboBox49 = titledList(Panel14, "ComboBox49", 126, glasgow::kEye);
    ComboBox50 = titledList(Panel14, "ComboBox50", 163, glasgow::kMotor);
    ComboBox51 = titledList(Panel14, "ComboBox51", 206, glasgow::kVerbal);
    RadioButton5 = place(new QRadioButton(QStringLiteral("Оценить по SAPS и Глазго"), Panel12),
                         "RadioButton5", 21, 8, 156, 17);
    RadioButton6 =
        place(new QRadioButton(QStringLiteral("Только по Глазго"), Panel12), "RadioButton6", 194, 8, 113, 17);
    RadioButton5->setChecked(true);

    Panel13 = place(new BevelPanel(Panel8), "Panel13", 1, 297, 675, 108);
    Panel15 = place(new BevelPanel(Panel13, Bevel::Lowered, Bevel::Lowered), "Panel15", 8, 8, 548, 93);
    Label3 = place(new ResultLabel(Panel15, looks::text(saps2::kStartCaption)), "Label3", 8, 8, 521, 41);
    Label5 = place(new ResultLabel(Panel15, looks::text(glasgow::kStartCaption)), "Label5", 10, 52, 521, 35);
    BitBtn7 = place(new GlyphButton(Panel13, GlyphButton::Kind::Calculate), "BitBtn7", 576, 15, 75, 34);
    BitBtn8 = place(new GlyphButton(Panel13, GlyphButton::Kind::Reset), "BitBtn8", 576, 56, 75, 34);
    BitBtn9 = place(new GlyphButton(Panel13, GlyphButton::Kind::Calculate), "BitBtn9", 576, 15, 75, 34);
    BitBtn10 = place(new GlyphButton(Panel13, GlyphButton::Kind::Reset), "BitBtn10", 576, 56, 75, 34);
    BitBtn9->hide();
    BitBtn10->hide();

    looks::chainTabOrder({ComboBox35,   ComboBox36, ComboBox37, ComboBox38, ComboBox39, ComboBox40,
                          ComboBox41,   ComboBox42, ComboBox43, ComboBox44, ComboBox45, ComboBox46,
                          ComboBox47,   ComboBox48, ComboBox49, ComboBox50, ComboBox51, RadioButton5,
                          RadioButton6, BitBtn8,    BitBtn7,    BitBtn9,    BitBtn10});

    connect(BitBtn7, &QPushButton::clicked, this, &Saps2GlasgowPage::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &Saps2GlasgowPage::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &Saps2GlasgowPage::BitBtn9Click);
    connect(BitBtn10, &QPushButton::clicked, this, &Saps2GlasgowPage::BitBtn10Click);
    connect(RadioButton5, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton5Click();
    });
    connect(RadioButton6, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton6Click();
    });
}

std::array<QComboBox *, 14> Saps2GlasgowPage::sapsLists() const {
    return {ComboBox35, ComboBox36, ComboBox37, ComboBox38, ComboBox39, ComboBox40, ComboBox41,
            ComboBox42, ComboBox43, ComboBox44, ComboBox45, ComboBox46, ComboBox47, ComboBox48};
}

void Saps2GlasgowPage::BitBtn7Click() {
    saps2::Inputs inputs;
    const auto lists = sapsLists();
    for (std::size_t i = 0; i < saps2::kPhysiologyCount; ++i)
        inputs.physiology[i] = lists[i]->currentIndex();
    inputs.admission = ComboBox46->currentIndex();
    inputs.chronic = ComboBox47->currentIndex();
    inputs.age = ComboBox48->currentIndex();
    inputs.eye = ComboBox49->currentIndex();
    inputs.motor = ComboBox50->currentIndex();
    inputs.verbal = ComboBox51->currentIndex();

    const auto outcome = saps2::evaluate(inputs);
    if (const auto *question = std::get_if<Question>(&outcome)) {
        showQuestion(this, looks::text(question->text));
        return;
    }
    const auto &result = std::get<saps2::Result>(outcome);
    Label3->setText(looks::text(result.sapsText));
    Label5->setText(looks::text(result.glasgowText));
}

void Saps2GlasgowPage::BitBtn8Click() {
    Label3->setText(looks::text(saps2::kStartCaption));
    Label5->setText(looks::text(glasgow::kStartCaption));
    for (QComboBox *list : sapsLists())
        list->setCurrentIndex(0);
    for (QComboBox *list : {ComboBox49, ComboBox50, ComboBox51})
        list->setCurrentIndex(0);
}

void Saps2GlasgowPage::BitBtn9Click() {
    const auto outcome =
        glasgow::evaluate(ComboBox49->currentIndex(), ComboBox50->currentIndex(), ComboBox51->currentIndex());
    if (const auto *question = std::get_if<Question>(&outcome)) {
        showQuestion(this, looks::text(question->text));
        return;
    }
    Label5->setText(looks::text(std::get<glasgow::Result>(outcome).text));
}

void Saps2GlasgowPage::BitBtn10Click() {
    for (QComboBox *list : {ComboBox49, ComboBox50, ComboBox51})
        list->setCurrentIndex(0);
    Label5->setText(looks::text(glasgow::kStartCaption));
    ComboBox49->setFocus();
}

void Saps2GlasgowPage::RadioButton6Click() {
    BitBtn7->hide();
    BitBtn8->hide();
    BitBtn9->show();
    BitBtn10->show();
    for (QComboBox *list : sapsLists())
        list->setEnabled(false);
    Label3->hide();
    ComboBox49->setFocus();
}

void Saps2GlasgowPage::RadioButton5Click() {
    BitBtn7->show();
    BitBtn8->show();
    BitBtn9->hide();
    BitBtn10->hide();
    for (QComboBox *list : sapsLists())
        list->setEnabled(true);
    for (QComboBox *list : {ComboBox49, ComboBox50, ComboBox51})
        list->setCurrentIndex(0);
    Label3->show();
}
