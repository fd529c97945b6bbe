#include "pages/apache3_page.h"

#include "pages/page_kit.h"
#include "pages/value_lists.h"
#include "scores/registry.h"
#include "widgets/accessible_roles.h"
#include "widgets/announcer.h"
#include "widgets/bevel_panel.h"
#include "widgets/captioned_list.h"
#include "widgets/form_looks.h"
#include "widgets/glyph_button.h"
#include "widgets/spoken_form.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;
using looks::place;
using Bevel = BevelPanel::Bevel;
namespace input = apache3::input;

namespace {

constexpr int kRowHeight = 13;
// The contexts this tab's texts are translated in.
constexpr pages::Contexts kTexts = registry::contexts::apache3;
QString caption() {
    return QCoreApplication::translate("apache3_page", "Оценка объективного статуса по шкале APACHE-III");
}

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

QListWidget *diagnosisList(QWidget *group, const char *name, const apache3::DiagnosisList &list) {
    auto *box = place(new QListWidget(group), name, {8, 72, 273, 201});
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    box->setItemDelegate(new FixedRowDelegate(box));
    box->setUniformItemSizes(true);
    for (const apache3::DiagnosisRow &row : list.rows)
        box->addItem(pages::coreText(row.text, kTexts));
    box->setAccessibleName(group->property("title").toString());
    speakCurrentRowOnFocus(box);
    // The questions of no row and of a heading row lead back to the list.
    QStringList questions{pages::coreText(list.noRowQuestion, kTexts)};
    for (const apache3::DiagnosisRow &row : list.rows)
        if (row.isHeader()) questions << pages::questionText({apache3::kHeadingQuestion, row.text}, kTexts);
    pages::asks(box, questions);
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

// The general number format: at most 15 significant digits, no trailing zeros, the decimal
// separator of the program's language.
QString weightedScore(double value) {
    return pages::numberLocale().toString(value, 'g', 15);
}

QString report(const apache3::Result &result) {
    const apache3::Prognosis &prognosis = apache3::kBands[result.band].what;
    // The score itself, then the program's weighting by the diagnosis, which the bands read.
    const QLocale locale = pages::numberLocale();
    return caption() + u'\r' +
           QCoreApplication::translate("apache3_page", " равна %1; взвешенная оценка %2 (вес диагноза ×%3)")
               .arg(pages::wholeNumber(result.total), weightedScore(result.weighted),
                    locale.toString(result.weight, 'f', 2)) +
           u'\r' + QCoreApplication::translate("apache3_page", " вероятность внутрибольничной смерти: ") +
           pages::coreText(prognosis.mortality, kTexts) + u'\r' +
           QCoreApplication::translate("apache3_page", " ожидаемое пребывание в ИТ: ") +
           pages::coreText(prognosis.stay, kTexts);
}

} // namespace

QComboBox *Apache3Page::pickList(QWidget *group, const char *name, looks::Rect rect, std::size_t input) {
    const apache3::ListDescription &description = apache3::kLists[input];
    QComboBox *list = pages::pickList(group, name, rect, description.list, kTexts);
    if (!description.hint.empty()) list->setToolTip(pages::coreText(description.hint, kTexts));
    if (const Scale *scale = apache3::kScales[input])
        pages::takeValues(list, *scale, description.list, kTexts);
    // A column of bare ranges would not say which is which: a chosen list keeps its caption in view.
    showCaptionWhenChosen(list, [list] { return pages::chosenListCaption(list); });
    lists_[input] = list;
    return list;
}

Apache3Page::Apache3Page(QWidget *parent) : ScorePage(parent) {
    setObjectName(QStringLiteral("TabSheet1"));

    auto *panel = place(new BevelPanel(this), "Panel2", {0, 0, 677, 406});
    auto *physiology = looks::groupBox(panel, "GroupBox1", {8, 8, 177, 384},
                                       QCoreApplication::translate("apache3_page", "Физиологическая шкала "));
    pickList(physiology, "ComboBox1", {16, 16, 145, 21}, input::pulse);
    pickList(physiology, "ComboBox2", {16, 38, 145, 21}, input::meanPressure);
    pickList(physiology, "ComboBox3", {16, 60, 145, 21}, input::temperature);
    pickList(physiology, "ComboBox4", {16, 82, 145, 21}, input::respiration);
    pickList(physiology, "ComboBox5", {16, 105, 145, 21}, input::oxygenTension);
    // The longest titles of the tab use a narrower face, so that they show whole in the form's width.
    // ">=0,5" is one character longer than the form's ">0,5": a little narrower still.
    looks::narrowFont(pickList(physiology, "ComboBox6", {16, 127, 145, 21}, input::oxygenGradient), 85);
    pickList(physiology, "ComboBox7", {16, 149, 145, 21}, input::haematocrit);
    pickList(physiology, "ComboBox8", {16, 216, 145, 21}, input::urine);
    pickList(physiology, "ComboBox9", {16, 172, 145, 21}, input::whiteCells);
    pickList(physiology, "ComboBox10", {16, 194, 145, 21}, input::creatinine);
    pickList(physiology, "ComboBox11", {16, 238, 145, 21}, input::ureaNitrogen);
    pickList(physiology, "ComboBox12", {16, 261, 145, 21}, input::sodium);
    pickList(physiology, "ComboBox13", {16, 283, 145, 21}, input::albumin);
    pickList(physiology, "ComboBox14", {16, 305, 145, 21}, input::bilirubin);
    pickList(physiology, "ComboBox15", {16, 328, 145, 21}, input::glucose);
    auto *acidBase =
        looks::groupBox(panel, "GroupBox2", {192, 8, 185, 81},
                        QCoreApplication::translate("apache3_page", "Кислотно основное состояние"));
    pickList(acidBase, "ComboBox16", {9, 24, 145, 21}, input::pco2);
    pickList(acidBase, "ComboBox17", {9, 48, 145, 21}, input::ph);
    auto *neurology = looks::groupBox(panel, "GroupBox3", {192, 88, 185, 121},
                                      QCoreApplication::translate("apache3_page", "неврологический статус"));
    pickList(neurology, "ComboBox18", {8, 16, 170, 21}, input::obeysCommands);
    pickList(neurology, "ComboBox19", {8, 40, 170, 21}, input::localisesPain);
    pickList(neurology, "ComboBox20", {8, 64, 170, 21}, input::flexion);
    looks::narrowFont(pickList(neurology, "ComboBox21", {8, 88, 170, 21}, input::rigidity));
    auto *ageAndChronic =
        looks::groupBox(panel, "GroupBox4", {192, 208, 185, 81},
                        QCoreApplication::translate("apache3_page", "Возраст и хроническая патология"));
    pickList(ageAndChronic, "ComboBox22", {8, 24, 145, 21}, input::age);
    looks::narrowFont(pickList(ageAndChronic, "ComboBox23", {8, 48, 145, 21}, input::chronicDisease));
    auto *diagnosis = looks::groupBox(panel, "GroupBox5", {384, 8, 289, 281},
                                      QCoreApplication::translate("apache3_page", "Категория патологии"));
    exposeAsChoiceGroup(diagnosis);
    nonOperativeButton_ =
        looks::radioButton(diagnosis, "RadioButton1", {11, 20, 164, 17},
                           QCoreApplication::translate("apache3_page", "неоперированные больные"));
    operativeButton_ =
        looks::radioButton(diagnosis, "RadioButton2", {11, 40, 166, 17},
                           QCoreApplication::translate("apache3_page", "оперированные больные"));
    nonOperativeList_ = diagnosisList(diagnosis, "ListBox1", apache3::kNonOperative);
    operativeList_ = diagnosisList(diagnosis, "ListBox2", apache3::kOperative);
    auto *resultPanel =
        place(new BevelPanel(panel, Bevel::Raised, Bevel::Lowered), "Panel7", {192, 296, 399, 96});
    resultLabel_ = place(new ResultLabel(resultPanel, caption()), "Label1", {8, 9, 385, 81});
    auto *calculate = calculateButton_ =
        looks::glyphButton(panel, "BitBtn1", {597, 296, 76, 33}, GlyphButton::Kind::Calculate);
    auto *reset = resetButton_ =
        looks::glyphButton(panel, "BitBtn2", {597, 336, 77, 33}, GlyphButton::Kind::Reset);
    protocol_ = new ProtocolActions(this, {resultLabel_});

    // Choosing an answer in one list of a group puts the group's other lists back to their titles:
    // on any change of the item (mouse, keyboard, a typed value, or a program that sets it). The
    // emptied list says so, beside it and to a screen reader, and each list's description names
    // the group it is one of.
    for (const auto &group : apache3::kOneOfGroups) {
        QStringList titles;
        for (std::size_t member : group)
            titles << spokenForm(pages::chosenListCaption(lists_[member]));
        for (std::size_t member : group) {
            QComboBox *list = lists_[member];
            // In place of the caption, which a reader has just said as the list's label.
            list->setAccessibleDescription(
                QCoreApplication::translate("apache3_page", "учитывается одно из: %1")
                    .arg(titles.join(u", ")));
            connect(list, &QComboBox::currentIndexChanged, this, [this, group, member](int index) {
                if (index <= 0) return;
                for (std::size_t other : group) {
                    if (other == member || lists_[other]->currentIndex() <= 0) continue;
                    lists_[other]->setCurrentIndex(0);
                    announceChange(
                        lists_[other],
                        QCoreApplication::translate("apache3_page", "Сброшен список «%1»: учитывается «%2»")
                            .arg(pages::chosenListCaption(lists_[other]),
                                 pages::chosenListCaption(lists_[member])),
                        Announced::ForEveryone);
                }
            });
        }
    }

    // Starting state before any handler is connected: non-operative patients, their list shown.
    nonOperativeButton_->setChecked(true);
    operativeList_->hide();
    operativeList_->setEnabled(false);

    looks::onChecked(nonOperativeButton_, this, [this] { setCategory(apache3::Category::NonOperative); });
    looks::onChecked(operativeButton_, this, [this] { setCategory(apache3::Category::Operative); });
    connect(calculate, &QPushButton::clicked, this, &Apache3Page::onCalculate);
    connect(reset, &QPushButton::clicked, this, &Apache3Page::onReset);

    // The urine-output list stands below the white-cell and creatinine lists; focus follows the screen.
    QList<QWidget *> order;
    for (std::size_t i :
         {input::pulse, input::meanPressure, input::temperature, input::respiration, input::oxygenTension,
          input::oxygenGradient, input::haematocrit, input::whiteCells, input::creatinine, input::urine})
        order << lists_[i];
    for (std::size_t i = input::ureaNitrogen; i < apache3::kListCount; ++i)
        order << lists_[i];
    order << nonOperativeButton_ << operativeButton_ << nonOperativeList_ << operativeList_ << calculate
          << resultLabel_ << reset;
    looks::chainTabOrder(order);
}

ScorePage::Controls Apache3Page::controls(std::string_view score) const {
    if (score != registry::names::apache3) return {};
    return {{lists_.begin(), lists_.end()}, nullptr, calculateButton_, resetButton_, {resultLabel_}};
}

void Apache3Page::onCalculate() {
    std::array<int, apache3::kListCount> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = lists_[i]->currentIndex();
    const bool operative = operativeButton_->isChecked();
    const auto category = operative ? apache3::Category::Operative : apache3::Category::NonOperative;
    const int row = selectedRow(operative ? operativeList_ : nonOperativeList_);
    pages::showOutcome(
        this, protocol_, apache3::evaluate(items, category, row),
        pages::coreText(registry::names::apache3, kTexts),
        [this](const apache3::Result &result) { resultLabel_->setText(report(result)); },
        [items, category, row](const apache3::Result &result) {
            return apache3::protocol(items, category, row, result);
        },
        QList<QComboBox *>(lists_.begin(), lists_.end()), {resultLabel_}, kTexts);
}

void Apache3Page::onReset() {
    pages::resetResults(protocol_, {{resultLabel_, caption()}});
    pages::resetLists(lists_);
    clearSelection(nonOperativeList_);
    clearSelection(operativeList_);
}

// The category shows and enables its own diagnosis list; each list keeps its selection.
void Apache3Page::setCategory(apache3::Category category) {
    const bool operative = category == apache3::Category::Operative;
    nonOperativeList_->setVisible(!operative);
    nonOperativeList_->setEnabled(!operative);
    operativeList_->setVisible(operative);
    operativeList_->setEnabled(operative);
}
