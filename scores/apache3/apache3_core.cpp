#include "scores/apache3/apache3_core.h"

#include <charconv>
#include <cstddef>
#include <system_error>
#include <utility>

namespace apache3 {

namespace {

constexpr bool allListsWellFormed() {
    for (const ListDescription &description : kLists)
        if (!wellFormed(description.list) || !description.list.titled()) return false;
    return true;
}
static_assert(allListsWellFormed());
static_assert(kLists[kPco2List].list.size() == 1 + std::size(kAcidBase[0]));
static_assert(kLists[kPhList].list.size() == 1 + std::size(kAcidBase));
static_assert(std::size(tables::nonOperativeRows) == 55 && std::size(tables::operativeRows) == 39);

constexpr bool diagnosisRowsWellFormed(const DiagnosisList &list) {
    for (const DiagnosisRow &row : list.rows)
        if (row.isHeader() != (row.weight == 0.0)) return false;
    // Row 0 heads the list and asks the same question as an empty selection.
    return list.rows[0].isHeader() && list.rows[0].headerQuestion == list.noRowQuestion;
}
static_assert(diagnosisRowsWellFormed(kNonOperative) && diagnosisRowsWellFormed(kOperative));

// An index that names no real item of its list counts as not chosen.
bool chosen(const PickList &list, int index) {
    return index > 0 && static_cast<std::size_t>(index) < list.size();
}

int bandOf(double weighted) {
    for (std::size_t i = 0; i < kBands.size(); ++i)
        if (weighted <= kBands[i].upper) return static_cast<int>(i) + 1;
    return static_cast<int>(kBands.size());
}

} // namespace

std::string formatScore(double value, char decimalSeparator) {
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, error == std::errc() ? end : buffer);
    for (char &c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

Outcome evaluate(const std::array<int, kListCount> &items, Category category, int selectedRow,
                 char decimalSeparator) {
    for (std::size_t i = 0; i < kListCount; ++i)
        if (!chosen(kLists[i].list, items[i])) return Question{kLists[i].list.question};

    const DiagnosisList &diagnoses = diagnosisList(category);
    if (selectedRow < 0 || static_cast<std::size_t>(selectedRow) >= diagnoses.rows.size())
        return Question{diagnoses.noRowQuestion};
    const DiagnosisRow &row = diagnoses.rows[static_cast<std::size_t>(selectedRow)];
    if (row.isHeader()) return Question{row.headerQuestion};

    int total = acidBasePoints(items[kPhList], items[kPco2List]);
    for (std::size_t i = 0; i < kListCount; ++i)
        if (i != kPhList && i != kPco2List)
            total += kLists[i].list.pointsAt(static_cast<std::size_t>(items[i]));

    const double weighted = static_cast<double>(total) * row.weight;
    const int band = bandOf(weighted);
    const Band &b = kBands[static_cast<std::size_t>(band - 1)];
    std::string text;
    text.append(kCaption).append("\r равна ").append(formatScore(weighted, decimalSeparator));
    text.append("\r вероятность внутрибольничной смерти: ").append(b.mortality);
    text.append("\r ожидаемое пребывание в ИТ: ").append(b.stay);
    return Result{total, row.weight, weighted, band, std::move(text)};
}

} // namespace apache3
