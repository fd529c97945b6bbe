#include "pages/sofa_page.h"

#include "pages/page_kit.h"
#include "pages/value_lists.h"
#include "scores/glasgow/glasgow_core.h"
#include "scores/registry.h"
#include "widgets/bevel_panel.h"
#include "widgets/form_looks.h"
#include "widgets/value_entry.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
using Bevel = BevelPanel::Bevel;
using Kind = GlyphButton::Kind;

namespace {

// The core's texts read in SOFA's own contexts (with the Glasgow lists it shares).
constexpr pages::Contexts kTexts = registry::contexts::sofa;

QString organsCaption() {
    return QCoreApplication::translate("sofa_page", "Баллы органов, SOFA | SOFA-2:");
}
QString verdictCaption() {
    return QCoreApplication::translate("sofa_page", "Оценка по шкалам SOFA и SOFA-2, Sepsis-3 и qSOFA:");
}

// Names continue the form's numbering, so that the tools find the new tab's controls as theirs.
struct Names {
    int list = 52, group = 23, panel = 24, check = 1, dose = 1;
    QByteArray next(const char *kind, int &counter) { return kind + QByteArray::number(counter++); }
};

// The rows of a group: a caption of a fixed width and its control, or one control across both.
class Rows {
public:
    explicit Rows(QGroupBox *group, int captionWidth = 92)
        : group_(group), grid_(new QGridLayout(group)), captionWidth_(captionWidth) {
        // The style's own margins leave room for the title already.
        grid_->setContentsMargins(6, 1, 6, 3);
        grid_->setHorizontalSpacing(4);
        grid_->setVerticalSpacing(1);
        grid_->setColumnMinimumWidth(0, captionWidth_);
        grid_->setColumnStretch(1, 1);
    }
    QWidget *parentWidget() const { return group_; }
    void addRow(QLabel *caption, QWidget *field) {
        const int row = grid_->rowCount();
        caption->setFixedWidth(captionWidth_);
        grid_->addWidget(caption, row, 0);
        grid_->addWidget(field, row, 1);
    }
    void addRow(QLabel *caption, QLayout *field) {
        const int row = grid_->rowCount();
        caption->setFixedWidth(captionWidth_);
        grid_->addWidget(caption, row, 0);
        grid_->addLayout(field, row, 1);
    }
    void addRow(QWidget *across) { grid_->addWidget(across, grid_->rowCount(), 0, 1, 2); }

private:
    QGroupBox *group_;
    QGridLayout *grid_;
    int captionWidth_;
};

// A group of the form's looks, laid out in rows.
Rows organGroup(QWidget *parent, QVBoxLayout *column, Names &names, QString title) {
    // The core names organs as in the middle of a sentence; a name such as qSOFA stays as it is.
    if (title.size() > 1 && title[0].isLower() && title[1].isLower()) title[0] = title[0].toUpper();
    auto *group =
        looks::groupBox(parent, names.next("GroupBox", names.group).constData(), {0, 0, 0, 0}, title);
    column->addWidget(group);
    return Rows(group);
}

// A list with its caption beside it: the caption stays in sight whatever is chosen, and is the
// list's label for a screen reader, its tool tip and its description.
QComboBox *captionedList(Rows *rows, Names &names, const PickList &table, QWidget *beside = nullptr,
                         const QString &caption = {}, bool wide = false) {
    QWidget *group = rows->parentWidget();
    QComboBox *list = looks::pickList(group, names.next("ComboBox", names.list).constData(), {0, 0, 0, 0},
                                      pages::itemTexts(table, kTexts));
    const QString name = caption.isEmpty() ? pages::coreText(table.caption, kTexts) : caption;
    list->setAccessibleName(name);
    list->setAccessibleDescription(name);
    list->setToolTip(name);
    // The columns share the tab's width; a list wants no more than its column gives.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(6);
    list->setFixedHeight(21); // as the form's lists
    auto *label = new QLabel(name, group);
    label->setBuddy(list);
    label->setWordWrap(true);
    // A list whose items are sentences takes the group's width under its caption; a caption
    // beside a list of numbers may take two lines.
    if (wide) {
        rows->addRow(label);
        rows->addRow(list);
        return list;
    }
    if (!beside) {
        rows->addRow(label, list);
        return list;
    }
    auto *field = new QHBoxLayout;
    field->setSpacing(2);
    field->addWidget(list, 1);
    field->addWidget(beside);
    rows->addRow(label, field);
    return list;
}

QCheckBox *checkRow(Rows *rows, Names &names, const QString &text, std::string_view tip) {
    auto *box = new QCheckBox(text, rows->parentWidget());
    box->setObjectName(QString::fromLatin1(names.next("CheckBox", names.check)));
    box->setToolTip(pages::coreText(tip, kTexts));
    box->setAccessibleDescription(pages::coreText(tip, kTexts));
    rows->addRow(box);
    return box;
}

QVBoxLayout *column(QHBoxLayout *columns) {
    auto *one = new QVBoxLayout;
    one->setSpacing(2);
    columns->addLayout(one, 1);
    return one;
}

// "печень, почки": the organs of a version without an input, as that version names them.
QString unassessedOrgans(const sofa::Scored &scored, sofa::Version version) {
    QStringList names;
    for (std::size_t organ = 0; organ < sofa::kOrganCount; ++organ)
        if (!scored.organs[organ]) names << pages::coreText(sofa::kOrganNames[version][organ], kTexts);
    return names.join(u", "_s);
}

// A line's first word, as a sentence starts.
QString capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

QString points(const std::optional<int> &organ) {
    return organ ? QString::number(*organ) : u"0"_s;
}

// The core's protocol with a row for every list it leaves out, as the SAPS II protocol marks a
// value not measured: the list's first item ("не оценено", "не вводится", "без поддержки"), or
// "не оценено" for a Glasgow response, whose first item is the list's title.
// The list of an input, in the order of the score's inputs, from the core's tables: reading the
// registry entry's lists here made GCC 12 at -O3 point into a copy of the registry's data that the
// linker discards (a Release build failed to link).
const PickList &listOf(std::size_t input) {
    using namespace sofa;
    if (input < measured::kCount) return kMeasured[input];
    if (input < input::eye) return kChoices[input - measured::kCount];
    const PickList *responses[] = {&glasgow::kEye, &glasgow::kMotor, &glasgow::kVerbal};
    return *responses[input - input::eye];
}
constexpr std::size_t kListCount = sofa::input::eye + 3;
static_assert(kListCount == registry::detail::sofaLists.size());

ProtocolRows withEveryInput(ProtocolRows rows, const sofa::Inputs &in) {
    std::vector<bool> present(kListCount, false);
    for (const ProtocolRow &row : rows)
        if (row.input && *row.input < present.size()) present[*row.input] = true;
    const auto firstSubtotal =
        std::find_if(rows.begin(), rows.end(), [](const ProtocolRow &row) { return row.subtotal; });
    ProtocolRows missing;
    for (std::size_t input = 0; input < present.size(); ++input) {
        if (present[input]) continue;
        const PickList &list = listOf(input);
        const bool choice = input >= sofa::measured::kCount && input < sofa::input::eye;
        const std::size_t item = choice ? in.choices[input - sofa::measured::kCount] : 0;
        const std::string_view shown =
            list.titled ? sofa::kNotAssessed : list.items[std::min(item, list.size() - 1)];
        missing.push_back(choiceRow(list.caption, shown, input));
    }
    rows.insert(firstSubtotal, missing.begin(), missing.end());
    return rows;
}

} // namespace

SofaPage::SofaPage(QWidget *parent) : ScorePage(parent) {
    setObjectName(u"TabSheet5"_s);
    Names names;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel =
        looks::place(new BevelPanel(this), names.next("Panel", names.panel).constData(), {0, 0, 0, 0});
    outer->addWidget(panel);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->setSpacing(0);

    auto *top =
        looks::place(new BevelPanel(panel), names.next("Panel", names.panel).constData(), {0, 0, 0, 0});
    panelLayout->addWidget(top, 1);
    // The inputs scroll only where the window is too small for them all, the results never.
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(1, 1, 1, 1);
    auto *scroll = new QScrollArea(top);
    scroll->setObjectName(u"ScrollBox1"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus); // the focus goes through the lists, which scroll into view
    scroll->viewport()->setAutoFillBackground(false);
    topLayout->addWidget(scroll);
    auto *inputsBox = new QWidget(scroll->viewport());
    inputsBox->setObjectName(u"Panel%1"_s.arg(names.panel++));
    scroll->setWidget(inputsBox);
    auto *inputsLayout = new QVBoxLayout(inputsBox);
    inputsLayout->setContentsMargins(5, 3, 5, 3);
    inputsLayout->setSpacing(2);
    auto *columns = new QHBoxLayout;
    inputsLayout->addLayout(columns);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(6);
    QVBoxLayout *first = column(columns), *second = column(columns), *third = column(columns);

    using namespace sofa;
    const auto measuredList = [&](Rows *rows, std::size_t which, QWidget *beside = nullptr) {
        QComboBox *list = captionedList(rows, names, kMeasured[which], beside);
        // The items' points only order them by severity: the tip names the item alone.
        pages::takeValues(list, *kScales[which], kMeasured[which], kTexts, false);
        measured_[which] = list;
        return list;
    };
    const auto choiceList = [&](Rows *rows, std::size_t which) {
        return choices_[which] = captionedList(rows, names, kChoices[which], nullptr, {}, true);
    };
    // The supports, whose items are sentences, across the tab's width, each beside its caption.
    auto *supportGroup =
        looks::groupBox(inputsBox, names.next("GroupBox", names.group).constData(), {0, 0, 0, 0},
                        QCoreApplication::translate("sofa_page", "Поддержка органов"));
    inputsLayout->insertWidget(0, supportGroup); // first: what they are decides much of SOFA-2
    Rows supports(supportGroup, 200);
    for (const std::size_t which : {choice::support, choice::circulatorySupport, choice::replacement})
        choices_[which] = captionedList(&supports, names, kChoices[which]);
    // Respiration, coagulation and liver, brain.
    Rows breathing = organGroup(inputsBox, first, names, pages::coreText(kOrganNames[sofa1][respiration], kTexts));
    measuredList(&breathing, measured::paO2FiO2);
    measuredList(&breathing, measured::spO2FiO2);
    ceiling_ = checkRow(&breathing, names,
                        QCoreApplication::translate("sofa_page", "поддержка ограничена (SOFA-2)"), kCeiling);
    Rows blood = organGroup(inputsBox, first, names,
                            pages::coreText(kOrganNames[sofa1][coagulation], kTexts) + u", "_s +
                                pages::coreText(kOrganNames[sofa1][liver], kTexts).toLower());
    measuredList(&blood, measured::platelets);
    measuredList(&blood, measured::bilirubin);
    Rows brain = organGroup(inputsBox, first, names, pages::coreText(kOrganNames[sofa1][sofa::brain], kTexts));
    eyeList_ = captionedList(&brain, names, glasgow::kEye, nullptr,
                             QCoreApplication::translate("sofa_page", "Глаза"), true);
    verbalList_ = captionedList(&brain, names, glasgow::kVerbal, nullptr,
                                QCoreApplication::translate("sofa_page", "Речь"), true);
    motorList_ = captionedList(&brain, names, glasgow::kMotor, nullptr,
                               QCoreApplication::translate("sofa_page", "Движения"), true);
    QComboBox *total = measuredList(&brain, measured::glasgowTotal);
    // The total or the three responses: a choice in one clears the other.
    for (QComboBox *response : {eyeList_, verbalList_, motorList_}) {
        pages::onUserChoice(response, this, [total](int) { pages::resetList(total); });
        pages::onUserChoice(total, this, [response](int) { pages::resetList(response); });
    }
    verbalNotAssessable_ =
        checkRow(&brain, names, QCoreApplication::translate("sofa_page", "речь не оценить (SOFA-2)"),
                 kVerbalNotAssessable);
    deliriumDrugs_ = checkRow(
        &brain, names, QCoreApplication::translate("sofa_page", "лечение делирия (SOFA-2)"), kDeliriumDrugs);
    brain.parentWidget()->setToolTip(pages::coreText(kSedationNote, kTexts));

    // The heart and vessels, Sepsis-3.
    Rows heart = organGroup(inputsBox, second, names, pages::coreText(kOrganNames[sofa1][cardiovascular], kTexts));
    heart.parentWidget()->setToolTip(pages::coreText(kCatecholamineNote, kTexts));
    measuredList(&heart, measured::meanPressure);
    const std::pair<std::size_t, bool> drugs[] = {{measured::norepinephrine, true},
                                                  {measured::epinephrine, false},
                                                  {measured::dopamine, false},
                                                  {measured::dobutamine, false}};
    for (const auto &[drug, norepinephrine] : drugs) {
        // The helper stands in its list's row, so it is made first and told its list after.
        auto *button = new pages::DoseButton(heart.parentWidget(), nullptr,
                                             pages::coreText(kMeasured[drug].caption, kTexts).section(u',', 0, 0),
                                             norepinephrine);
        button->setObjectName(QString::fromLatin1(names.next("DoseButton", names.dose)));
        measuredList(&heart, drug, button);
        button->setList(measured_[drug]);
        // Made first, it would take the focus before its list: Tab goes left to right.
        QWidget::setTabOrder(measured_[drug], button);
        doseButtons_ << button;
        if (norepinephrine)
            button->setFormList(choiceList(&heart, choice::norepinephrineForm), int(sofa::base));
    }
    choiceList(&heart, choice::otherAgent);
    Rows sepsis = organGroup(inputsBox, second, names, u"Sepsis-3"_s);
    choiceList(&sepsis, choice::infection);
    // Not a measured value but a count the physician knows: a spin box, unknown below 0.
    baselineBox_ = new QSpinBox(sepsis.parentWidget());
    baselineBox_->setObjectName(u"SpinEdit1"_s);
    baselineBox_->setRange(-1, 24);
    baselineBox_->setValue(-1);
    baselineBox_->setFixedHeight(21);
    baselineBox_->setSpecialValueText(QCoreApplication::translate("sofa_page", "не известен (0)"));
    const QString baselineName = QCoreApplication::translate("sofa_page", "Исходный SOFA");
    baselineBox_->setAccessibleName(baselineName);
    baselineBox_->setToolTip(pages::coreText(kBaselineCaption, kTexts));
    baselineBox_->setAccessibleDescription(pages::coreText(kBaselineCaption, kTexts));
    auto *baselineLabel = new QLabel(baselineName, sepsis.parentWidget());
    baselineLabel->setBuddy(baselineBox_);
    sepsis.addRow(baselineLabel, baselineBox_);
    measuredList(&sepsis, measured::lactate);
    choiceList(&sepsis, choice::shockVasopressor);

    // The kidney, qSOFA.
    Rows kidney = organGroup(inputsBox, third, names, pages::coreText(kOrganNames[sofa1][sofa::kidney], kTexts));
    measuredList(&kidney, measured::creatinine);
    measuredList(&kidney, measured::urinePerDay);
    choiceList(&kidney, choice::urine);
    measuredList(&kidney, measured::potassium);
    measuredList(&kidney, measured::ph);
    measuredList(&kidney, measured::bicarbonate);
    oliguria_ = checkRow(&kidney, names,
                         QCoreApplication::translate("sofa_page", "олигурия < 0,3 мл/кг/ч > 6 ч"), kOliguria);
    Rows quick = organGroup(inputsBox, third, names, u"qSOFA"_s);
    measuredList(&quick, measured::respiratoryRate);
    measuredList(&quick, measured::systolicPressure);
    choiceList(&quick, choice::alteredMentation);
    for (QVBoxLayout *one : {first, second, third})
        one->addStretch(1);

    // The results and the buttons, as on the other tabs.
    auto *bottom =
        looks::place(new BevelPanel(panel), names.next("Panel", names.panel).constData(), {0, 0, 0, 0});
    panelLayout->addWidget(bottom);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(8, 6, 8, 6);
    bottomLayout->setSpacing(12);
    auto *labels = looks::place(new BevelPanel(bottom, Bevel::Lowered, Bevel::Lowered),
                                names.next("Panel", names.panel).constData(), {0, 0, 0, 0});
    bottomLayout->addWidget(labels, 1);
    auto *labelsLayout = new QHBoxLayout(labels);
    labelsLayout->setContentsMargins(8, 4, 8, 4);
    labelsLayout->setSpacing(12);
    organsLabel_ = looks::place(new ResultLabel(labels, organsCaption()), "Label6", {0, 0, 0, 0});
    verdictLabel_ = looks::place(new ResultLabel(labels, verdictCaption()), "Label7", {0, 0, 0, 0});
    organsLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verdictLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelsLayout->addWidget(organsLabel_, 2);
    labelsLayout->addWidget(verdictLabel_, 3);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(7);
    calculateButton_ = looks::glyphButton(bottom, "BitBtn13", {0, 0, 75, 34}, Kind::Calculate);
    resetButton_ = looks::glyphButton(bottom, "BitBtn14", {0, 0, 75, 34}, Kind::Reset);
    for (GlyphButton *button : {calculateButton_, resetButton_}) {
        button->setFixedSize(75, 34);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    bottomLayout->addLayout(buttons);
    protocol_ = new ProtocolActions(this, {organsLabel_, verdictLabel_});
    // As on every tab: «Расчет», the result it writes, «Сброс».
    looks::chainTabOrder({calculateButton_, organsLabel_, verdictLabel_, resetButton_});

    connect(calculateButton_, &QPushButton::clicked, this, &SofaPage::onCalculate);
    connect(resetButton_, &QPushButton::clicked, this, &SofaPage::onReset);
}

QList<QComboBox *> SofaPage::allLists() const {
    QList<QComboBox *> lists(measured_.begin(), measured_.end());
    lists.append(QList<QComboBox *>(choices_.begin(), choices_.end()));
    lists << eyeList_ << motorList_ << verbalList_;
    return lists;
}

ScorePage::Controls SofaPage::controls(std::string_view score) const {
    if (score != registry::names::sofa) return {};
    const QList<QComboBox *> lists = allLists();
    return {QList<QWidget *>(lists.begin(), lists.end()),
            nullptr,
            calculateButton_,
            resetButton_,
            {organsLabel_, verdictLabel_}};
}

sofa::Inputs SofaPage::inputs() const {
    sofa::Inputs in;
    for (std::size_t i = 0; i < measured_.size(); ++i)
        in.measured[i] = measuredValue(i);
    for (std::size_t i = 0; i < choices_.size(); ++i)
        in.choices[i] = std::size_t(std::max(0, choices_[i]->currentIndex()));
    in.eye = eyeList_->currentIndex();
    in.motor = motorList_->currentIndex();
    in.verbal = verbalList_->currentIndex();
    in.verbalNotAssessable = verbalNotAssessable_->isChecked();
    in.deliriumDrugs = deliriumDrugs_->isChecked();
    in.oliguria = oliguria_->isChecked();
    in.ceiling = ceiling_->isChecked();
    if (baselineBox_->value() >= 0) in.baseline = baselineBox_->value();
    return in;
}

// The number behind a list's item: what was typed, read again in the unit it was typed in, or,
// for an item chosen from the list, the core's value that stands for it.
std::optional<sofa::Measured> SofaPage::measuredValue(std::size_t which) const {
    const QComboBox *list = measured_[which];
    const Scale &scale = *sofa::kScales[which];
    const int item = list->currentIndex();
    if (item < int(scale.firstItem) || item >= int(scale.firstItem + scale.intervals())) return std::nullopt;
    if (const ValueEntry *entry = ValueEntry::of(list); entry && !entry->chosenText().isEmpty()) {
        const QByteArray utf8 = entry->chosenText().toUtf8();
        const auto unit = std::size_t(entry->chosenUnit());
        const Reading reading = read(scale, sofa::kMeasured[which],
                                     std::string_view(utf8.constData(), std::size_t(utf8.size())), unit);
        if (reading.status == Reading::Status::chosen && reading.item == std::size_t(item))
            return sofa::Measured{scale.units[unit].fromList(reading.values[reading.deciding].value), unit,
                                  std::size_t(item)};
    }
    return sofa::representative(which, std::size_t(item));
}

std::optional<double> SofaPage::typedSpO2() const {
    const std::size_t which = sofa::measured::spO2FiO2;
    const ValueEntry *entry = ValueEntry::of(measured_[which]);
    if (!entry || entry->chosenText().isEmpty()) return std::nullopt;
    const QByteArray utf8 = entry->chosenText().toUtf8();
    // Of two values typed, the one that decided the item.
    const Reading reading =
        read(*sofa::kScales[which], sofa::kMeasured[which],
             std::string_view(utf8.constData(), std::size_t(utf8.size())), std::size_t(entry->chosenUnit()));
    if (reading.status != Reading::Status::chosen) return std::nullopt;
    return sofa::spO2Of(reading.values[reading.deciding].text);
}

void SofaPage::onCalculate() {
    const sofa::Inputs in = inputs();
    pages::showOutcome(
        this, protocol_, sofa::evaluate(in, typedSpO2()), pages::coreText(registry::names::sofa, kTexts),
        [this](const sofa::Result &result) {
            using namespace sofa;
            QStringList organs{organsCaption()};
            for (std::size_t organ = 0; organ < kOrganCount; ++organ) {
                const auto &one = result.versions[sofa1].organs[organ];
                const auto &two = result.versions[sofa2].organs[organ];
                QString line = capitalised(pages::coreText(kOrganNames[sofa1][organ], kTexts)) + u": "_s +
                               points(one) + u" | "_s + points(two);
                if (!one && !two) line += QCoreApplication::translate("sofa_page", ", не оценено");
                organs << line;
            }
            organsLabel_->setText(organs.join(u'\r'));
            QStringList verdict;
            verdict << QCoreApplication::translate("sofa_page", "SOFA %1, SOFA-2 %2 (из 24)")
                           .arg(result.versions[sofa1].total)
                           .arg(result.versions[sofa2].total);
            const Sepsis3 &s3 = result.sepsis3;
            verdict << (s3.baselineKnown
                            ? QCoreApplication::translate("sofa_page", "ΔSOFA %1 от исходного %2")
                                  .arg(s3.delta)
                                  .arg(s3.baseline)
                            : QCoreApplication::translate("sofa_page",
                                                          "ΔSOFA %1 (исходный не известен — принят за 0)")
                                  .arg(s3.delta));
            const auto said = [](Finding finding, std::string_view yes, std::string_view no,
                                 std::string_view unknown) {
                return pages::coreText(finding == Finding::yes ? yes : finding == Finding::no ? no : unknown, kTexts);
            };
            QString sepsisLine =
                said(s3.sepsis, kSepsisYes, s3.infection == Finding::no ? kSepsisNoInfection : kSepsisNo,
                     kSepsisUnknown);
            if (s3.couldChange) sepsisLine += pages::coreText(kSepsisCouldChange, kTexts);
            verdict << sepsisLine << said(s3.shock, kShockYes, kShockNo, kShockUnknown);
            verdict << said(result.qsofa.positive, kQsofaPositive, kQsofaNegative, kQsofaUnknown) +
                           QCoreApplication::translate("sofa_page", " (%1 из 3)").arg(result.qsofa.points);
            const QString missingOne = unassessedOrgans(result.versions[sofa1], sofa1);
            const QString missingTwo = unassessedOrgans(result.versions[sofa2], sofa2);
            // The same organs unassessed in both: one line, in SOFA's names.
            const auto unassessedSet = [](const Scored &scored) {
                std::array<bool, kOrganCount> none{};
                for (std::size_t organ = 0; organ < kOrganCount; ++organ)
                    none[organ] = !scored.organs[organ];
                return none;
            };
            if (!missingOne.isEmpty() &&
                unassessedSet(result.versions[sofa1]) == unassessedSet(result.versions[sofa2]))
                verdict << pages::coreText(kUnassessedLead, kTexts) + missingOne + pages::coreText(kUnassessedTail, kTexts);
            else {
                if (!missingOne.isEmpty())
                    verdict << u"SOFA: "_s + pages::coreText(kUnassessedLead, kTexts) + missingOne +
                                   pages::coreText(kUnassessedTail, kTexts);
                if (!missingTwo.isEmpty())
                    verdict << u"SOFA-2: "_s + pages::coreText(kUnassessedLead, kTexts) + missingTwo +
                                   pages::coreText(kUnassessedTail, kTexts);
            }
            verdictLabel_->setText(verdict.join(u'\r'));
        },
        [in](const sofa::Result &result) { return withEveryInput(sofa::protocol(in, result), in); },
        allLists(), {organsLabel_, verdictLabel_}, kTexts);
}

void SofaPage::onReset() {
    pages::resetResults(protocol_, {{organsLabel_, organsCaption()}, {verdictLabel_, verdictCaption()}});
    pages::resetLists(allLists());
    for (QCheckBox *box : {verbalNotAssessable_, deliriumDrugs_, oliguria_, ceiling_})
        box->setChecked(false);
    baselineBox_->setValue(-1);
    setProperty("doseWeightKg", 0.0);
    for (pages::DoseButton *button : std::as_const(doseButtons_))
        button->forget();
    measured_[sofa::measured::paO2FiO2]->setFocus();
}
