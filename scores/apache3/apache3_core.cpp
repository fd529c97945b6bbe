#include "scores/apache3/apache3_core.h"

#include <cstddef>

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
    // Row 0 heads the list and asks the same question as an empty selection.
    return list.rows[0].isHeader() && list.rows[0].headerQuestion == list.noRowQuestion;
}
static_assert(diagnosisRowsWellFormed(kNonOperative) && diagnosisRowsWellFormed(kOperative));

} // namespace

Outcome<Result> evaluate(const std::array<int, kListCount> &items, Category category, int selectedRow) {
    std::array<std::size_t, kListCount> chosen{};
    for (std::size_t i = 0; i < kListCount; ++i) {
        const auto item = kLists[i].list.choice(items[i]);
        if (!item) return kLists[i].list.notChosen();
        chosen[i] = *item;
    }

    const DiagnosisList &diagnoses = diagnosisList(category);
    if (selectedRow < 0 || static_cast<std::size_t>(selectedRow) >= diagnoses.rows.size())
        return Question{diagnoses.noRowQuestion};
    const DiagnosisRow &row = diagnoses.rows[static_cast<std::size_t>(selectedRow)];
    if (row.isHeader()) return Question{row.headerQuestion};

    int total = acidBasePoints(chosen[input::ph], chosen[input::pco2]);
    for (std::size_t i = 0; i < kListCount; ++i)
        if (i != input::ph && i != input::pco2) total += kLists[i].list.pointsAt(chosen[i]);

    const double weighted = static_cast<double>(total) * row.weight;
    return Result{total, row.weight, weighted, bandOf(kBands, weighted)};
}

} // namespace apache3
