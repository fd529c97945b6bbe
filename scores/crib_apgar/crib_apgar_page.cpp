#include "scores/crib_apgar/crib_apgar_page.h"

#include "app/widgets/form_looks.h"
#include "app/widgets/question.h"
#include "scores/crib_apgar/apgar_core.h"
#include "scores/crib_apgar/crib_core.h"
#include "scores/crib_apgar/jpeg_picture.h"

#include <QApplication>
#include <QPixmap>

using looks::groupBox;
using looks::place;
using Bevel = BevelPanel::Bevel;

namespace {

QComboBox *cribList(QGroupBox *box, const char *name, int left, int top, int width, int height,
                    const PickList &table) {
    QComboBox *list = looks::pickList(box, name, left, top, width, height, table);
    list->setAccessibleName(box->title());
    return list;
}

QComboBox *apgarList(QWidget *parent, const char *name, int left, int top, int width, int height,
                     const PickList &table) {
    QComboBox *list = looks::pickList(parent, name, left, top, width, height, table);
    list->setFont(looks::largeListFont());
    list->setAccessibleName(looks::text(table.items[0]));
    return list;
}

GlyphButton *button(QWidget *parent, GlyphButton::Kind kind, const char *name, int left, int top) {
    auto *glyphButton = place(new GlyphButton(parent, kind), name, left, top, 75, 34);
    glyphButton->setAccessibleName(glyphButton->text());
    return glyphButton;
}

template <std::size_t N> std::array<std::size_t, N> indicesOf(const std::array<QComboBox *, N> &lists) {
    std::array<std::size_t, N> indices{};
    for (std::size_t i = 0; i < N; ++i)
        indices[i] = static_cast<std::size_t>(lists[i]->currentIndex());
    return indices;
}

} // namespace

CribApgarPage::CribApgarPage(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet2"));

    Panel3 = place(new BevelPanel(this), "Panel3", 0, 0, 677, 272);
    GroupBox6 = groupBox(Panel3, "GroupBox6", 8, 31, 201, 73, crib::kGroupTitles[0]);
    ComboBox24 = cribList(GroupBox6, "ComboBox24", 19, 24, 161, 21, crib::kBirthWeight);
    GroupBox7 = groupBox(Panel3, "GroupBox7", 8, 111, 201, 72, crib::kGroupTitles[1]);
    ComboBox25 = cribList(GroupBox7, "ComboBox25", 16, 24, 167, 21, crib::kGestation);
    GroupBox8 = groupBox(Panel3, "GroupBox8", 8, 191, 201, 71, crib::kGroupTitles[2]);
    ComboBox26 = cribList(GroupBox8, "ComboBox26", 16, 24, 168, 21, crib::kMalformations);
    GroupBox9 = groupBox(Panel3, "GroupBox9", 216, 31, 201, 72, crib::kGroupTitles[3]);
    ComboBox27 = cribList(GroupBox9, "ComboBox27", 16, 24, 161, 21, crib::kBaseExcess);
    GroupBox10 = groupBox(Panel3, "GroupBox10", 216, 111, 201, 71, crib::kGroupTitles[4]);
    ComboBox28 = cribList(GroupBox10, "ComboBox28", 16, 24, 158, 21, crib::kMinFiO2);
    GroupBox11 = groupBox(Panel3, "GroupBox11", 216, 191, 201, 71, crib::kGroupTitles[5]);
    ComboBox29 = cribList(GroupBox11, "ComboBox29", 16, 24, 158, 21, crib::kMaxFiO2);

    Panel5 = place(new BevelPanel(Panel3, Bevel::Lowered, Bevel::Lowered), "Panel5", 432, 1, 244, 270);
    Panel6 = place(new BevelPanel(Panel5, Bevel::Lowered, Bevel::Lowered), "Panel6", 24, 11, 201, 240);
    // Drawn at its natural size from the top-left corner: the lowest rows stay out of sight.
    Image1 = place(new QLabel(Panel6), "Image1", 5, 5, 190, 229);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(infantPhotograph(qApp->devicePixelRatio())));
    Image1->setAccessibleName(QStringLiteral("фотография новорожденного"));

    RadioButton3 = place(new QRadioButton(QStringLiteral("CRIB"), Panel3), "RadioButton3", 24, 8, 65, 17);
    RadioButton4 = place(new QRadioButton(QStringLiteral("АПГАР"), Panel3), "RadioButton4", 96, 8, 113, 17);
    RadioButton3->setAccessibleName(RadioButton3->text());
    RadioButton4->setAccessibleName(RadioButton4->text());
    RadioButton3->setChecked(true);

    Panel11 = place(new BevelPanel(Panel3, Bevel::Raised, Bevel::Lowered), "Panel11", 8, 32, 409, 230);
    ComboBox30 = apgarList(Panel11, "ComboBox30", 16, 16, 192, 28, apgar::kHeartRate);
    // The right-hand lists reach to the panel's inner edge: at 187 pixels, from 215, the large
    // font cuts off the end of "Медленное, нерегул." and "Бледный, синюшный".
    ComboBox31 = apgarList(Panel11, "ComboBox31", 210, 16, 197, 28, apgar::kBreathing);
    ComboBox32 = apgarList(Panel11, "ComboBox32", 16, 96, 192, 28, apgar::kMuscleTone);
    ComboBox33 = apgarList(Panel11, "ComboBox33", 70, 176, 332, 28, apgar::kReflexes);
    ComboBox34 = apgarList(Panel11, "ComboBox34", 210, 96, 197, 28, apgar::kSkinColour);
    Panel11->hide();
    Panel11->setEnabled(false);

    Panel4 = place(new BevelPanel(this, Bevel::Raised, Bevel::Lowered), "Panel4", 0, 274, 677, 132);
    Panel9 = place(new BevelPanel(Panel4, Bevel::Lowered, Bevel::Lowered), "Panel9", 8, 8, 562, 115);
    Label2 = place(new ResultLabel(Panel9, looks::text(crib::kHeading)), "Label2", 8, 8, 545, 73);
    Panel10 = place(new BevelPanel(Panel4, Bevel::Raised, Bevel::Raised), "Panel10", 573, 8, 99, 115);
    BitBtn3 = button(Panel10, GlyphButton::Kind::Calculate, "BitBtn3", 14, 16);
    BitBtn4 = button(Panel10, GlyphButton::Kind::Reset, "BitBtn4", 14, 56);
    BitBtn6 = button(Panel10, GlyphButton::Kind::Reset, "BitBtn6", 13, 56);
    BitBtn5 = button(Panel10, GlyphButton::Kind::Calculate, "BitBtn5", 13, 16);
    BitBtn6->hide();
    BitBtn5->hide();

    looks::chainTabOrder({ComboBox24, ComboBox25, ComboBox26, ComboBox27, ComboBox28, ComboBox29,
                          RadioButton3, RadioButton4, ComboBox30, ComboBox31, ComboBox32, ComboBox33,
                          ComboBox34, BitBtn3, BitBtn4, BitBtn6, BitBtn5});

    connect(BitBtn3, &QPushButton::clicked, this, &CribApgarPage::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &CribApgarPage::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &CribApgarPage::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &CribApgarPage::BitBtn6Click);
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton3Click();
    });
    connect(RadioButton4, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton4Click();
    });
}

// The frame follows the result on the label: an alarming result sets it, any other clears it.
void CribApgarPage::setAlarmFrame(bool alarm) {
    Panel5->setColor(alarm ? QColor(Qt::black) : looks::buttonFace());
    Panel6->setColor(alarm ? QColor(255, 0, 0) : looks::buttonFace());
}

void CribApgarPage::BitBtn3Click() {
    const crib::Result result = crib::evaluate(
        indicesOf<6>({ComboBox24, ComboBox25, ComboBox26, ComboBox27, ComboBox28, ComboBox29}));
    Label2->setText(looks::text(result.text));
    setAlarmFrame(result.alarm);
}

void CribApgarPage::BitBtn4Click() {
    setAlarmFrame(false);
    for (QComboBox *list : {ComboBox24, ComboBox25, ComboBox26, ComboBox27, ComboBox28, ComboBox29})
        list->setCurrentIndex(0);
    Label2->setText(looks::text(crib::kHeading));
}

void CribApgarPage::BitBtn5Click() {
    const auto outcome =
        apgar::evaluate(indicesOf<5>({ComboBox30, ComboBox31, ComboBox32, ComboBox33, ComboBox34}));
    if (const auto *question = std::get_if<Question>(&outcome)) {
        showQuestion(this, looks::text(question->text));
        return;
    }
    const auto &result = std::get<apgar::Result>(outcome);
    Label2->setText(looks::text(result.text));
    setAlarmFrame(result.alarm);
}

void CribApgarPage::BitBtn6Click() {
    for (QComboBox *list : {ComboBox30, ComboBox31, ComboBox32, ComboBox33, ComboBox34})
        list->setCurrentIndex(0);
    Label2->setText(looks::text(apgar::kHeading));
    setAlarmFrame(false);
}

// The radio buttons share Panel3, so checking one clears the other; the frame stays as it is.
void CribApgarPage::RadioButton3Click() {
    Panel11->hide();
    Panel11->setEnabled(false);
    BitBtn3->show();
    BitBtn3->setEnabled(true);
    BitBtn4->show();
    BitBtn4->setEnabled(true);
    BitBtn5->hide();
    BitBtn6->hide();
    Label2->setText(looks::text(crib::kHeading));
}

void CribApgarPage::RadioButton4Click() {
    Panel11->show();
    Panel11->setEnabled(true);
    BitBtn3->hide();
    BitBtn3->setEnabled(false);
    BitBtn4->hide();
    BitBtn4->setEnabled(false);
    BitBtn5->show();
    BitBtn5->setEnabled(true);
    BitBtn6->show();
    BitBtn6->setEnabled(true);
    Label2->setText(looks::text(apgar::kHeading));
}
