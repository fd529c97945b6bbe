#include "scores/apache3/apache3_core.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>

namespace apache3 {

namespace {

constexpr bool allListsWellFormed() {
    for (const ListDescription &description : kLists)
        if (!wellFormed(description.list) || !description.list.titled) return false;
    return true;
}
static_assert(allListsWellFormed());
static_assert(kLists[input::pco2].list.size() == 1 + std::size(kAcidBase[0]));
static_assert(kLists[input::ph].list.size() == 1 + std::size(kAcidBase));
static_assert(std::size(tables::nonOperativeRows) == 55 && std::size(tables::operativeRows) == 39);

constexpr bool diagnosisRowsWellFormed(const DiagnosisList &list) {
    for (const DiagnosisRow &row : list.rows)
        if (row.isHeader() != (row.weight == 0.0)) return false;
    // Row 0 heads the list.
    return list.rows[0].isHeader();
}
static_assert(diagnosisRowsWellFormed(kNonOperative) && diagnosisRowsWellFormed(kOperative));

// The one-of group that a list belongs to, or nullptr.
constexpr const std::span<const std::size_t> *groupOf(std::size_t list) {
    for (const auto &group : kOneOfGroups)
        if (std::find(group.begin(), group.end(), list) != group.end()) return &group;
    return nullptr;
}

constexpr bool groupsWellFormed() {
    for (const auto &group : kOneOfGroups)
        for (std::size_t list : group)
            if (kLists[list].list.question != kLists[group.front()].list.question) return false;
    return true;
}
static_assert(groupsWellFormed(), "the members of a group ask one question");

// The weights are hundredths: a weight in whole hundredths, checked for every row.
constexpr long long hundredths(double weight) {
    return static_cast<long long>(weight * 100.0 + 0.5);
}
constexpr bool weightsAreHundredths(const DiagnosisList &list) {
    for (const DiagnosisRow &row : list.rows) {
        const double gap = row.weight * 100.0 - static_cast<double>(hundredths(row.weight));
        if (gap > 1e-6 || gap < -1e-6) return false;
    }
    return true;
}
static_assert(weightsAreHundredths(kNonOperative) && weightsAreHundredths(kOperative));

} // namespace

std::size_t bandOfWeighted(int total, double weight) {
    // In whole numbers, so that the shown 110 of 100 x 1.10 (110.00000000000001 as a double)
    // is in the same band as 88 x 1.25.
    const long long product = static_cast<long long>(total) * hundredths(weight);
    for (std::size_t i = 0; i + 1 < kBands.size(); ++i)
        if (product <= static_cast<long long>(kBands[i].upTo) * 100) return i;
    return kBands.size() - 1;
}

Outcome<Result> evaluate(const std::array<int, kListCount> &items, Category category, int selectedRow) {
    std::array<std::optional<std::size_t>, kListCount> chosen{};
    for (std::size_t i = 0; i < kListCount; ++i)
        chosen[i] = kLists[i].list.choice(items[i]);
    for (std::size_t i = 0; i < kListCount; ++i) {
        if (const auto *group = groupOf(i)) {
            // Asked where its first list stands; two answers at once are no answer either.
            if (i != group->front()) continue;
            const auto answered = std::count_if(group->begin(), group->end(),
                                                [&chosen](std::size_t list) { return chosen[list]; });
            if (answered != 1) return kLists[i].list.notChosen();
        } else if (!chosen[i]) {
            return kLists[i].list.notChosen();
        }
    }

    const DiagnosisList &diagnoses = diagnosisList(category);
    if (selectedRow < 0 || static_cast<std::size_t>(selectedRow) >= diagnoses.rows.size())
        return Question{diagnoses.noRowQuestion};
    const DiagnosisRow &row = diagnoses.rows[static_cast<std::size_t>(selectedRow)];
    if (row.isHeader()) return Question{kHeadingQuestion, row.text};

    int total = acidBasePoints(*chosen[input::ph], *chosen[input::pco2]);
    for (std::size_t i = 0; i < kListCount; ++i)
        if (i != input::ph && i != input::pco2 && chosen[i]) total += kLists[i].list.pointsAt(*chosen[i]);

    const double weighted = static_cast<double>(total) * row.weight;
    return Result{total, row.weight, weighted, bandOfWeighted(total, row.weight)};
}

ProtocolRows protocol(const std::array<int, kListCount> &items, Category category, int selectedRow,
                      const Result &result) {
    ProtocolRows rows;
    for (std::size_t i = 0; i < kListCount; ++i) {
        const PickList &list = kLists[i].list;
        const auto item = list.choice(items[i]);
        // The unchosen members of a one-of group are no input of this calculation.
        if (!item) continue;
        ProtocolRow row = inputRow(list, *item, i);
        if (i == input::ph || i == input::pco2) row.points.reset();
        if (std::find(std::begin(kNeurology), std::end(kNeurology), i) != std::end(kNeurology))
            row.captionPrefix = QT_TRANSLATE_NOOP("apache3", "Неврологический статус: ");
        rows.push_back(std::move(row));
        if (i == input::ph)
            if (const auto pco2 = kLists[input::pco2].list.choice(items[input::pco2]))
                rows.push_back(
                    subtotalRow(QT_TRANSLATE_NOOP("apache3", "Кислотно основное состояние (pH и pCO2)"),
                                acidBasePoints(*item, *pco2)));
    }
    const bool operative = category == Category::Operative;
    rows.push_back(choiceRow(QT_TRANSLATE_NOOP("apache3", "Категория патологии"),
                             operative ? QT_TRANSLATE_NOOP("apache3", "оперированные больные")
                                       : QT_TRANSLATE_NOOP("apache3", "неоперированные больные")));
    rows.push_back(subtotalRow(QT_TRANSLATE_NOOP("apache3", "Сумма баллов APACHE-III"), result.total));
    const DiagnosisRow &diagnosis = diagnosisList(category).rows[static_cast<std::size_t>(selectedRow)];
    rows.push_back(
        numberRow(QT_TRANSLATE_NOOP("apache3", "Диагноз"), std::string(diagnosis.text), result.weight, 2));
    rows.back().itemSuffix = QT_TRANSLATE_NOOP("apache3", ", вес диагноза");
    rows.push_back(numberRow(QT_TRANSLATE_NOOP("apache3", "Взвешенная оценка"), {}, result.weighted));
    return rows;
}

} // namespace apache3
