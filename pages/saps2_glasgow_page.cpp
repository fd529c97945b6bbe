#include "pages/saps2_glasgow_page.h"

#include "pages/page_kit.h"
#include "pages/value_lists.h"
#include "scores/glasgow/glasgow_core.h"
#include "scores/registry.h"
#include "widgets/accessible_roles.h"
#include "widgets/bevel_panel.h"
#include "widgets/form_looks.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using looks::place;
using Bevel = BevelPanel::Bevel;
using Kind = GlyphButton::Kind;

namespace {

QString sapsCaption() {
    return QCoreApplication::translate("saps2_glasgow_page",
                                       "Оценка состояния больного по шкале SAPS -II составляет:");
}
QString sapsPrefix() {
    return QCoreApplication::translate("saps2_glasgow_page", "Оценка в баллах по шкале SAPS-II равна ");
}
QString glasgowCaption() {
    return QCoreApplication::translate("saps2_glasgow_page", "Оценка по шкале Глазго:");
}
// The SAPS II mode writes the Glasgow total without a colon and without a state.
QString glasgowTotalPrefix() {
    return QCoreApplication::translate("saps2_glasgow_page", "Оценка по шкале Глазго ");
}
QString glasgowOnlyPrefix() {
    return QCoreApplication::translate("saps2_glasgow_page", "Оценка по шкале Глазго: ");
}

// The contexts the tab's texts are translated in: SAPS II shows the Glasgow lists too.
constexpr pages::Contexts kSapsTexts = registry::contexts::saps2;
constexpr pages::Contexts kGlasgowTexts = registry::contexts::glasgow;

// 215 wide rather than the form's 207: in common sans-serif faces "Злокачественное заболевание
// крови" needs it to show whole; the lists still lie well inside their panel.
QComboBox *titledList(QWidget *panel, const char *name, int top, const PickList &table) {
    return pages::pickList(panel, name, {18, top, 215, 21}, table, kSapsTexts);
}

} // namespace

Saps2GlasgowPage::Saps2GlasgowPage(QWidget *parent) : ScorePage(parent) {
    setObjectName(QStringLiteral("TabSheet3"));

    auto *panel = place(new BevelPanel(this), "Panel8", {0, 0, 677, 406});
    auto *top = place(new BevelPanel(panel), "Panel12", {1, 1, 675, 296});
    // Each physiology list sits in a group named by the list's caption.
    const auto physiologyList = [this, top](std::size_t list, const char *groupName, looks::Rect group,
                                            const char *name, int listTop) {
        auto *box = looks::groupBox(top, groupName, group,
                                    pages::coreText(saps2::kPhysiology[list].caption, kSapsTexts));
        QComboBox *combo =
            pages::pickList(box, name, {16, listTop, 145, 21}, saps2::kPhysiology[list], kSapsTexts);
        physiologyLists_[list] = combo;
        pages::takeValues(combo, *saps2::kPhysiologyScales[list], saps2::kPhysiology[list], kSapsTexts);
        // A value not measured counts as normal: the list starts at its item worth nothing, and
        // the protocol names it as assumed until the user chooses an item.
        combo->setCurrentIndex(int(saps2::kNormalItems[list]));
        pages::onUserChoice(combo, this, [this, list](int) { entered_[list] = true; });
    };
    physiologyList(0, "GroupBox12", {16, 36, 185, 49}, "ComboBox35", 16);
    physiologyList(1, "GroupBox13", {16, 88, 185, 49}, "ComboBox36", 16);
    physiologyList(2, "GroupBox14", {16, 138, 185, 49}, "ComboBox37", 16);
    physiologyList(3, "GroupBox15", {16, 189, 185, 49}, "ComboBox38", 16);
    physiologyList(4, "GroupBox16", {16, 242, 185, 49}, "ComboBox39", 19);
    physiologyList(5, "GroupBox17", {224, 35, 185, 44}, "ComboBox40", 16);
    physiologyList(6, "GroupBox18", {224, 78, 185, 44}, "ComboBox41", 16);
    physiologyList(7, "GroupBox19", {224, 121, 185, 44}, "ComboBox42", 16);
    physiologyList(8, "GroupBox20", {223, 164, 185, 43}, "ComboBox43", 16);
    physiologyList(9, "GroupBox21", {223, 206, 185, 43}, "ComboBox44", 16);
    physiologyList(10, "GroupBox22", {223, 248, 185, 43}, "ComboBox45", 16);
    auto *titled = place(new BevelPanel(top, Bevel::Raised, Bevel::Lowered), "Panel14", {424, 40, 241, 251});
    admissionList_ = titledList(titled, "ComboBox46", 16, saps2::kAdmission);
    chronicList_ = titledList(titled, "ComboBox47", 52, saps2::kChronic);
    ageList_ = titledList(titled, "ComboBox48", 89, saps2::kAge);
    pages::takeValues(ageList_, *saps2::kAgeScale, saps2::kAge, kSapsTexts);
    eyeList_ = titledList(titled, "ComboBox49", 126, glasgow::kEye);
    motorList_ = titledList(titled, "ComboBox50", 163, glasgow::kMotor);
    verbalList_ = titledList(titled, "ComboBox51", 206, glasgow::kVerbal);
    sapsModeButton_ =
        looks::radioButton(top, "RadioButton5", {21, 8, 156, 17},
                           QCoreApplication::translate("saps2_glasgow_page", "Оценить по SAPS и Глазго"));
    glasgowModeButton_ =
        looks::radioButton(top, "RadioButton6", {194, 8, 113, 17},
                           QCoreApplication::translate("saps2_glasgow_page", "Только по Глазго"));
    sapsModeButton_->setChecked(true);
    nameRadioGroup({sapsModeButton_, glasgowModeButton_},
                   QCoreApplication::translate("saps2_glasgow_page", "Оценка"));

    auto *bottom = place(new BevelPanel(panel), "Panel13", {1, 297, 675, 108});
    auto *labels = place(new BevelPanel(bottom, Bevel::Lowered, Bevel::Lowered), "Panel15", {8, 8, 548, 93});
    sapsLabel_ = place(new ResultLabel(labels, sapsCaption()), "Label3", {8, 8, 521, 41});
    glasgowLabel_ = place(new ResultLabel(labels, glasgowCaption()), "Label5", {10, 52, 521, 35});
    calculateSapsButton_ = looks::glyphButton(bottom, "BitBtn7", {576, 15, 75, 34}, Kind::Calculate);
    resetSapsButton_ = looks::glyphButton(bottom, "BitBtn8", {576, 56, 75, 34}, Kind::Reset);
    calculateGlasgowButton_ = looks::glyphButton(bottom, "BitBtn9", {576, 15, 75, 34}, Kind::Calculate);
    resetGlasgowButton_ = looks::glyphButton(bottom, "BitBtn10", {576, 56, 75, 34}, Kind::Reset);
    calculateGlasgowButton_->hide();
    resetGlasgowButton_->hide();
    protocol_ = new ProtocolActions(this, {sapsLabel_, glasgowLabel_});

    // The mode first, as it stands above the lists.
    QList<QWidget *> order{sapsModeButton_, glasgowModeButton_};
    for (QComboBox *list : sapsLists())
        order << list;
    for (QComboBox *list : glasgowLists())
        order << list;
    order << calculateSapsButton_ << calculateGlasgowButton_
          << sapsLabel_ << glasgowLabel_ << resetSapsButton_ << resetGlasgowButton_;
    looks::chainTabOrder(order);

    connect(calculateSapsButton_, &QPushButton::clicked, this, &Saps2GlasgowPage::onCalculateSaps);
    connect(resetSapsButton_, &QPushButton::clicked, this, &Saps2GlasgowPage::onResetSaps);
    connect(calculateGlasgowButton_, &QPushButton::clicked, this, &Saps2GlasgowPage::onCalculateGlasgow);
    connect(resetGlasgowButton_, &QPushButton::clicked, this, &Saps2GlasgowPage::onResetGlasgow);
    looks::onChecked(sapsModeButton_, this, [this] { setMode(Mode::SapsWithGlasgow); });
    looks::onChecked(glasgowModeButton_, this, [this] { setMode(Mode::GlasgowOnly); });
}

std::array<QComboBox *, saps2::kPhysiology.size() + 3> Saps2GlasgowPage::sapsLists() const {
    std::array<QComboBox *, saps2::kPhysiology.size() + 3> lists{};
    std::copy(physiologyLists_.begin(), physiologyLists_.end(), lists.begin());
    lists[saps2::kPhysiology.size()] = admissionList_;
    lists[saps2::kPhysiology.size() + 1] = chronicList_;
    lists[saps2::kPhysiology.size() + 2] = ageList_;
    return lists;
}

ScorePage::Controls Saps2GlasgowPage::controls(std::string_view score) const {
    const auto glasgow = glasgowLists();
    if (score == registry::names::saps2) {
        const auto own = sapsLists();
        QList<QWidget *> inputs(own.begin(), own.end());
        inputs.append(QList<QWidget *>(glasgow.begin(), glasgow.end()));
        return {inputs, sapsModeButton_, calculateSapsButton_, resetSapsButton_, {sapsLabel_, glasgowLabel_}};
    }
    if (score == registry::names::glasgow)
        return {{glasgow.begin(), glasgow.end()},
                glasgowModeButton_,
                calculateGlasgowButton_,
                resetGlasgowButton_,
                {glasgowLabel_}};
    return {};
}

void Saps2GlasgowPage::onCalculateSaps() {
    saps2::Inputs inputs;
    for (std::size_t i = 0; i < physiologyLists_.size(); ++i)
        inputs.physiology[i] = physiologyLists_[i]->currentIndex();
    inputs.admission = admissionList_->currentIndex();
    inputs.chronic = chronicList_->currentIndex();
    inputs.age = ageList_->currentIndex();
    inputs.eye = eyeList_->currentIndex();
    inputs.motor = motorList_->currentIndex();
    inputs.verbal = verbalList_->currentIndex();
    for (std::size_t i = 0; i < entered_.size(); ++i)
        inputs.assumed[i] = !entered_[i];
    QList<QComboBox *> lists(physiologyLists_.begin(), physiologyLists_.end());
    lists << admissionList_ << chronicList_ << ageList_ << eyeList_ << motorList_ << verbalList_;
    pages::showOutcome(
        this, protocol_, saps2::evaluate(inputs), pages::coreText(registry::names::saps2, kSapsTexts),
        [this](const saps2::Result &result) {
            sapsLabel_->setText(sapsPrefix() + pages::wholeNumber(result.total) +
                                pages::coreText(saps2::kPrognoses[result.prognosis].what.text, kSapsTexts));
            glasgowLabel_->setText(glasgowTotalPrefix() + pages::wholeNumber(result.glasgowTotal));
        },
        [inputs](const saps2::Result &result) { return saps2::protocol(inputs, result); }, lists,
        {sapsLabel_, glasgowLabel_}, kSapsTexts);
}

void Saps2GlasgowPage::onResetSaps() {
    pages::resetResults(protocol_, {{sapsLabel_, sapsCaption()}, {glasgowLabel_, glasgowCaption()}});
    for (std::size_t i = 0; i < physiologyLists_.size(); ++i)
        pages::resetList(physiologyLists_[i], int(saps2::kNormalItems[i]));
    entered_.fill(false);
    for (QComboBox *list : {admissionList_, chronicList_, ageList_})
        pages::resetList(list);
    pages::resetLists(glasgowLists());
}

void Saps2GlasgowPage::onCalculateGlasgow() {
    const int eye = eyeList_->currentIndex();
    const int motor = motorList_->currentIndex();
    const int verbal = verbalList_->currentIndex();
    pages::showOutcome(
        this, protocol_, glasgow::evaluate(eye, motor, verbal),
        pages::coreText(registry::names::glasgow, kGlasgowTexts),
        [this](const BandedScore &result) {
            glasgowLabel_->setText(glasgowOnlyPrefix() + pages::wholeNumber(result.score) +
                                   pages::coreText(glasgow::kStates[result.band].what.text, kGlasgowTexts));
        },
        [eye, motor, verbal](const BandedScore &result) {
            return glasgow::protocol(eye, motor, verbal, result);
        },
        {eyeList_, motorList_, verbalList_}, {glasgowLabel_}, kGlasgowTexts);
}

void Saps2GlasgowPage::onResetGlasgow() {
    pages::resetResults(protocol_, {{glasgowLabel_, glasgowCaption()}});
    pages::resetLists(glasgowLists());
    eyeList_->setFocus();
}

// Glasgow alone greys out the SAPS lists, which keep their items, and hides the SAPS label;
// back to SAPS II the Glasgow lists start afresh. The Glasgow label keeps its text either way.
void Saps2GlasgowPage::setMode(Mode mode) {
    const bool glasgowOnly = mode == Mode::GlasgowOnly;
    protocol_->clear();
    calculateSapsButton_->setVisible(!glasgowOnly);
    resetSapsButton_->setVisible(!glasgowOnly);
    calculateGlasgowButton_->setVisible(glasgowOnly);
    resetGlasgowButton_->setVisible(glasgowOnly);
    for (QComboBox *list : sapsLists())
        list->setEnabled(!glasgowOnly);
    if (glasgowOnly) {
        sapsLabel_->hide();
        eyeList_->setFocus();
    } else {
        pages::resetLists(glasgowLists());
        sapsLabel_->show();
    }
}
