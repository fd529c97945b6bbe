#include "scores/apache3/apache3_page.h"

#include "app/widgets/form_looks.h"
#include "app/widgets/question.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QStyledItemDelegate>

using looks::place;
using Bevel = BevelPanel::Bevel;

namespace {

constexpr int kRowHeight = 13;

// The diagnosis lists are laid out for rows of 13 pixels.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(kRowHeight);
        return size;
    }
};

QRadioButton *radio(QWidget *parent, const char *name, const char *caption, int left, int top, int width,
                    int height) {
    auto *button =
        place(new QRadioButton(QString::fromUtf8(caption), parent), name, left, top, width, height);
    button->setAccessibleName(button->text());
    return button;
}

GlyphButton *button(QWidget *parent, const char *name, GlyphButton::Kind kind, int left, int top, int width,
                    int height) {
    auto *button = place(new GlyphButton(parent, kind), name, left, top, width, height);
    button->setAccessibleName(button->text());
    return button;
}

QListWidget *diagnosisList(QWidget *parent, const char *name, const apache3::DiagnosisList &list) {
    auto *box = place(new QListWidget(parent), name, 8, 72, 273, 201);
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    box->setItemDelegate(new FixedRowDelegate(box));
    box->setUniformItemSizes(true);
    for (const apache3::DiagnosisRow &row : list.rows)
        box->addItem(looks::text(row.text));
    box->setAccessibleName(parent->property("title").toString());
    return box;
}

// Qt makes a row current, unselected, when the list takes the focus: only the selection counts.
int selectedRow(const QListWidget *box) {
    const QList<QListWidgetItem *> selected = box->selectedItems();
    return selected.isEmpty() ? -1 : box->row(selected.front());
}

void clearSelection(QListWidget *box) {
    box->clearSelection();
    box->selectionModel()->clearCurrentIndex();
}

// The first character of the user's decimal separator; one outside ASCII falls back to a point.
char decimalSeparator() {
    const QString point = QLocale().decimalPoint();
    const char16_t first = point.isEmpty() ? u'.' : point.front().unicode();
    return first < 0x80 ? static_cast<char>(first) : '.';
}

} // namespace

QComboBox *Apache3Page::pickList(QWidget *parent, const char *name, int left, int top, int width,
                                 int number) {
    const apache3::ListDescription &description = apache3::kLists[static_cast<std::size_t>(number - 1)];
    QComboBox *list = looks::pickList(parent, name, left, top, width, 21, description.list);
    if (!description.hint.empty()) list->setToolTip(looks::text(description.hint));
    list->setAccessibleName(looks::text(description.list.items.front()));
    lists_[static_cast<std::size_t>(number - 1)] = list;
    return list;
}

Apache3Page::Apache3Page(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet1"));

    Panel2 = place(new BevelPanel(this), "Panel2", 0, 0, 677, 406);

    GroupBox1 = looks::groupBox(Panel2, "GroupBox1", 8, 8, 177, 384, "Физиологическая шкала ");
    ComboBox1 = pickList(GroupBox1, "ComboBox1", 16, 16, 145, 1);
    ComboBox2 = pickList(GroupBox1, "ComboBox2", 16, 38, 145, 2);
    ComboBox3 = pickList(GroupBox1, "ComboBox3", 16, 60, 145, 3);
    ComboBox4 = pickList(GroupBox1, "ComboBox4", 16, 82, 145, 4);
    ComboBox5 = pickList(GroupBox1, "ComboBox5", 16, 105, 145, 5);
    // ComboBox6 and ComboBox23 are a few pixels wider than the form: 145 clips their titles in common fonts.
    ComboBox6 = pickList(GroupBox1, "ComboBox6", 16, 127, 155, 6);
    ComboBox7 = pickList(GroupBox1, "ComboBox7", 16, 149, 145, 7);
    ComboBox8 = pickList(GroupBox1, "ComboBox8", 16, 216, 145, 8);
    ComboBox9 = pickList(GroupBox1, "ComboBox9", 16, 172, 145, 9);
    ComboBox10 = pickList(GroupBox1, "ComboBox10", 16, 194, 145, 10);
    ComboBox11 = pickList(GroupBox1, "ComboBox11", 16, 238, 145, 11);
    ComboBox12 = pickList(GroupBox1, "ComboBox12", 16, 261, 145, 12);
    ComboBox13 = pickList(GroupBox1, "ComboBox13", 16, 283, 145, 13);
    ComboBox14 = pickList(GroupBox1, "ComboBox14", 16, 305, 145, 14);
    ComboBox15 = pickList(GroupBox1, "ComboBox15", 16, 328, 145, 15);
    GroupBox2 = looks::groupBox(Panel2, "GroupBox2", 192, 8, 185, 81, "Кислотно основное состояние");
    ComboBox16 = pickList(GroupBox2, "ComboBox16", 9, 24, 145, 16);
    ComboBox17 = pickList(GroupBox2, "ComboBox17", 9, 48, 145, 17);
    GroupBox3 = looks::groupBox(Panel2, "GroupBox3", 192, 88, 185, 121, "неврологический статус");
    ComboBox18 = pickList(GroupBox3, "ComboBox18", 8, 16, 170, 18);
    ComboBox19 = pickList(GroupBox3, "ComboBox19", 8, 40, 170, 19);
    ComboBox20 = pickList(GroupBox3, "ComboBox20", 8, 64, 170, 20);
    ComboBox21 = pickList(GroupBox3, "ComboBox21", 8, 88, 170, 21);
    // The longest title of the tab: a slightly narrower face shows it whole in the form's width.
    QFont narrow = ComboBox21->font();
    narrow.setStretch(90);
    ComboBox21->setFont(narrow);
    GroupBox4 = looks::groupBox(Panel2, "GroupBox4", 192, 208, 185, 81, "Возраст и хроническая патология");
    ComboBox22 = pickList(GroupBox4, "ComboBox22", 8, 24, 145, 22);
    ComboBox23 = pickList(GroupBox4, "ComboBox23", 8, 48, 150, 23);
    GroupBox5 = looks::groupBox(Panel2, "GroupBox5", 384, 8, 289, 281, "Категория патологии");
    RadioButton1 = radio(GroupBox5, "RadioButton1", "неоперированные больные", 11, 20, 164, 17);
    RadioButton2 = radio(GroupBox5, "RadioButton2", "оперированные больные", 11, 40, 166, 17);
    ListBox1 = diagnosisList(GroupBox5, "ListBox1", apache3::kNonOperative);
    ListBox2 = diagnosisList(GroupBox5, "ListBox2", apache3::kOperative);
    Panel7 = place(new BevelPanel(Panel2, Bevel::Raised, Bevel::Lowered), "Panel7", 192, 296, 399, 96);
    Label1 = place(new ResultLabel(Panel7, looks::text(apache3::kCaption)), "Label1", 8, 9, 385, 81);
    BitBtn1 = button(Panel2, "BitBtn1", GlyphButton::Kind::Calculate, 597, 296, 76, 33);
    BitBtn2 = button(Panel2, "BitBtn2", GlyphButton::Kind::Reset, 597, 336, 77, 33);

    // Starting state before any handler is connected: non-operative patients, their list shown.
    RadioButton1->setChecked(true);
    ListBox2->hide();
    ListBox2->setEnabled(false);

    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton2Click();
    });
    connect(BitBtn1, &QPushButton::clicked, this, &Apache3Page::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Apache3Page::BitBtn2Click);

    // The urine-output list stands below the white-cell and creatinine lists; focus follows the screen.
    looks::chainTabOrder({ComboBox1,    ComboBox2,  ComboBox3,  ComboBox4,  ComboBox5,  ComboBox6,
                          ComboBox7,    ComboBox9,  ComboBox10, ComboBox8,  ComboBox11, ComboBox12,
                          ComboBox13,   ComboBox14, ComboBox15, ComboBox16, ComboBox17, ComboBox18,
                          ComboBox19,   ComboBox20, ComboBox21, ComboBox22, ComboBox23, RadioButton1,
                          RadioButton2, ListBox1,   ListBox2,   BitBtn1,    BitBtn2});
}

void Apache3Page::BitBtn1Click() {
    std::array<int, apache3::kListCount> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = lists_[i]->currentIndex();
    const bool operative = RadioButton2->isChecked();
    const apache3::Outcome outcome =
        apache3::evaluate(items, operative ? apache3::Category::Operative : apache3::Category::NonOperative,
                          selectedRow(operative ? ListBox2 : ListBox1), decimalSeparator());
    if (const auto *question = std::get_if<Question>(&outcome))
        showQuestion(this, looks::text(question->text));
    else
        Label1->setText(QString::fromStdString(std::get<apache3::Result>(outcome).text));
}

void Apache3Page::BitBtn2Click() {
    Label1->setText(looks::text(apache3::kCaption));
    for (QComboBox *list : lists_)
        list->setCurrentIndex(0);
    clearSelection(ListBox1);
    clearSelection(ListBox2);
}

void Apache3Page::RadioButton1Click() {
    ListBox1->show();
    ListBox1->setEnabled(true);
    ListBox2->hide();
    ListBox2->setEnabled(false);
}

void Apache3Page::RadioButton2Click() {
    ListBox1->hide();
    ListBox1->setEnabled(false);
    ListBox2->show();
    ListBox2->setEnabled(true);
}
