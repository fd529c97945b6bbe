#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "scores/common/pick_list.h"

// The numbers behind a range list: what a measured value is read in, which values are
// possible at all, and where one item ends and the next begins. A typed value is read here,
// in one place for every list, so that no list can have a gap or an overlap of its own.

// A unit a value may be typed in; value in the list's own unit = typed * times / per.
struct Unit {
    std::string_view name; // as the tip shows it after the number
    double times = 1.0;
    double per = 1.0;
    constexpr double toList(double typed) const { return typed * times / per; }
    constexpr double fromList(double value) const { return value * per / times; }
};

// Which item an edge belongs to: "<=39, 40-49" puts 40 above the edge between them (the item
// above starts there), ">24, <=24" keeps 24 below it (the item below ends there).
enum class EdgeBelongs { above, below };

// How the list's value is typed.
enum class Reads {
    value,    // a plain number in the chosen unit
    fraction, // FiO2: a fraction up to 1, or a per cent from 21, never anything between
    ratio,    // PaO2/FiO2: a ratio, or "PaO2/FiO2" with FiO2 as a fraction or per cent
};

struct Scale {
    std::span<const double> edges; // rising, one fewer than the intervals
    std::size_t firstItem;         // the item of the lowest interval (or of the highest, descending)
    bool descending;               // the items stand from the highest values down
    EdgeBelongs edge;              //
    double lowest, highest;        // the possible values, both included, in the list's own unit
    std::span<const Unit> units;   // units[0] is the list's own unit, the one its labels use
    Reads reads = Reads::value;    //
    bool ownPoints = true;         // false where the item scores only with another list (pH, pCO2)

    constexpr std::size_t intervals() const { return edges.size() + 1; }
    constexpr std::size_t itemOf(std::size_t interval) const {
        return firstItem + (descending ? intervals() - 1 - interval : interval);
    }
};

// Units that more than one score reads.
namespace units {
inline constexpr Unit beatsPerMinute[] = {{"уд/мин"}};
inline constexpr Unit mmHg[] = {{"мм рт. ст."}};
inline constexpr Unit celsius[] = {{"°C"}};
inline constexpr Unit mlPerDay[] = {{"мл/сут"}};
inline constexpr Unit thousandsPerMm3[] = {{"тыс/мм³"}};
inline constexpr Unit mmolPerL[] = {{"ммоль/л"}};
inline constexpr Unit bilirubin[] = {{"мкмоль/л"}, {"мг/дл", 17.1}};
inline constexpr Unit years[] = {{"лет"}};
} // namespace units

// A list whose items rise with the value, each from its own lower edge up to the next item's,
// as the published scores read their ranges.
constexpr Scale rising(std::span<const double> edges, double lowest, double highest,
                       std::span<const Unit> units, std::size_t firstItem = 0, Reads reads = Reads::value) {
    return {edges, firstItem, false, EdgeBelongs::above, lowest, highest, units, reads};
}

namespace scale_detail {
// A value within this of an edge is the edge: converted units and decimal fractions land
// there a rounding step away.
constexpr bool near(double a, double b) {
    const double size = std::max({1.0, a < 0 ? -a : a, b < 0 ? -b : b});
    const double gap = a - b;
    return (gap < 0 ? -gap : gap) <= 1e-9 * size;
}
} // namespace scale_detail

// The item that a value in the list's own unit falls into, or nothing when it is not possible.
constexpr std::optional<std::size_t> itemOf(const Scale &scale, double value) {
    using scale_detail::near;
    if (!(value >= scale.lowest || near(value, scale.lowest)) ||
        !(value <= scale.highest || near(value, scale.highest)))
        return std::nullopt;
    std::size_t interval = 0;
    for (double edge : scale.edges) {
        const bool past = near(value, edge) ? scale.edge == EdgeBelongs::above : value > edge;
        if (!past) break;
        ++interval;
    }
    return scale.itemOf(interval);
}

// The FiO2 as a fraction, from a fraction or a per cent; nothing in between or beyond.
constexpr std::optional<double> fio2Fraction(double typed) {
    if (typed >= 0.21 - 1e-12 && typed <= 1.0 + 1e-12) return typed;
    if (typed >= 21.0 && typed <= 100.0) return typed / 100.0;
    return std::nullopt;
}

// The possible PaO2 of a ratio typed as two numbers, mm Hg.
inline constexpr double kLowestPaO2 = 10.0, kHighestPaO2 = 800.0;

// One typed value: what the user wrote and what it is in the list's own unit.
struct TypedValue {
    std::string_view text; // the user's number, or "PaO2/FiO2"
    double value = 0.0;    // in the list's own unit (the ratio for a ratio)
    std::optional<std::size_t> item;
    bool percent = false; // FiO2 typed as a per cent
};

struct Reading {
    enum class Status {
        empty,      // nothing typed yet
        incomplete, // a number being typed ("-", "80/", "45 ")
        impossible, // a value outside the possible range, or not a number
        oneOnly,    // two values where the items carry no points of their own
        chosen,     // item holds the item to choose
    };
    Status status = Status::empty;
    std::array<TypedValue, 2> values{};
    std::size_t count = 0;
    std::size_t item = 0;     // the item chosen: of the value with more points, the first on a tie
    std::size_t deciding = 0; // which of the values chose it
};

namespace scale_detail {
inline std::optional<double> number(std::string_view text) {
    if (text.empty() || text.size() > 24) return std::nullopt;
    std::string plain(text);
    std::replace(plain.begin(), plain.end(), ',', '.');
    if (plain.front() == '.' || plain.back() == '.' || plain == "-") return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Whether a piece still being typed could become a number: "-", "12,".
inline bool unfinished(std::string_view text) {
    return text.empty() || text == "-" || text.back() == ',' || text.back() == '.';
}
} // namespace scale_detail

// Reads what the user typed into a list with this scale, in units[unit]: one value, or two
// (the lowest and highest of the day) separated by a blank, of which the one with more points
// decides; a ratio list also takes "PaO2/FiO2".
inline Reading read(const Scale &scale, const PickList &list, std::string_view typed, std::size_t unit) {
    using Status = Reading::Status;
    using scale_detail::number;
    using scale_detail::unfinished;
    Reading reading;
    while (!typed.empty() && typed.front() == ' ')
        typed.remove_prefix(1);
    if (typed.empty()) return reading;
    const Unit &in = scale.units[std::min(unit, scale.units.size() - 1)];

    bool incomplete = false;
    while (!typed.empty()) {
        const std::size_t blank = typed.find(' ');
        const std::string_view piece = typed.substr(0, blank);
        typed = blank == std::string_view::npos ? std::string_view{} : typed.substr(blank + 1);
        while (!typed.empty() && typed.front() == ' ')
            typed.remove_prefix(1);
        if (reading.count == reading.values.size()) {
            reading.status = Status::impossible;
            return reading;
        }
        TypedValue &value = reading.values[reading.count++];
        value.text = piece;
        const std::size_t slash = piece.find('/');
        std::optional<double> listValue;
        if (slash != std::string_view::npos) {
            if (scale.reads != Reads::ratio) {
                reading.status = Status::impossible;
                return reading;
            }
            const std::string_view top = piece.substr(0, slash), bottom = piece.substr(slash + 1);
            // An FiO2 of "0" is the start of "0,5".
            if (unfinished(top) || unfinished(bottom) || bottom == "0") {
                incomplete = true;
                continue;
            }
            const auto pao2 = number(top), fio2 = number(bottom);
            const auto fraction = fio2 ? fio2Fraction(*fio2) : std::nullopt;
            if (pao2 && fraction && *pao2 >= kLowestPaO2 && *pao2 <= kHighestPaO2)
                listValue = *pao2 / *fraction;
        } else {
            if (unfinished(piece) || (scale.reads == Reads::fraction && piece == "0")) {
                incomplete = true;
                continue;
            }
            if (const auto plain = number(piece)) {
                if (scale.reads == Reads::fraction) {
                    listValue = fio2Fraction(*plain);
                    value.percent = *plain > 1.0;
                } else {
                    listValue = in.toList(*plain);
                }
            }
        }
        if (!listValue) {
            reading.status = Status::impossible;
            return reading;
        }
        value.value = *listValue;
        value.item = itemOf(scale, *listValue);
        if (!value.item) {
            reading.status = Status::impossible;
            return reading;
        }
    }
    if (incomplete) {
        reading.status = Status::incomplete;
        return reading;
    }
    if (reading.count == 2 && !scale.ownPoints) {
        reading.status = Status::oneOnly;
        return reading;
    }
    reading.deciding = 0;
    if (reading.count == 2 && list.pointsAt(*reading.values[1].item) > list.pointsAt(*reading.values[0].item))
        reading.deciding = 1;
    reading.item = *reading.values[reading.deciding].item;
    reading.status = Status::chosen;
    return reading;
}

// Compile-time guard for the hand-written scales: rising edges inside the possible range, and
// every interval an item of the list.
constexpr bool fits(const Scale &scale, const PickList &list) {
    if (scale.units.empty() || !(scale.lowest < scale.highest)) return false;
    if (scale.firstItem < list.firstAnswer() || scale.firstItem + scale.intervals() > list.size())
        return false;
    double previous = scale.lowest;
    for (double edge : scale.edges) {
        if (!(edge > previous)) return false;
        previous = edge;
    }
    return previous < scale.highest;
}
