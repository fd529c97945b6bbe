#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "scores/common/pick_list.h"

// The numbers behind a range list: what a measured value is read in, which values are
// possible at all, and where one item ends and the next begins. A typed value is read here,
// in one place for every list, so that no list can have a gap or an overlap of its own.

// Whose laboratories report a value in a unit: those of the United States write mass units
// (mg/dl), the rest of the world SI units (mmol/l, µmol/l, g/l); blood gases are reported in kPa
// in the United Kingdom, Ireland, Australia, New Zealand and the Nordic countries, in mm Hg
// elsewhere.
enum class ReportedIn { everywhere, unitedStates, restOfWorld, kPaCountries, mmHgCountries };

// The laboratories of the user's country.
struct Laboratory {
    bool unitedStates = false;
    bool kPa = false;
};

constexpr bool reports(Laboratory laboratory, ReportedIn where) {
    switch (where) {
    case ReportedIn::everywhere:
        return true;
    case ReportedIn::unitedStates:
        return laboratory.unitedStates;
    case ReportedIn::restOfWorld:
        return !laboratory.unitedStates;
    case ReportedIn::kPaCountries:
        return laboratory.kPa;
    case ReportedIn::mmHgCountries:
        return !laboratory.kPa;
    }
    return false;
}

// A unit a value may be typed in; value in the list's own unit = typed * times / per.
struct Unit {
    std::string_view name; // as the tip shows it after the number
    double times = 1.0;
    double per = 1.0;
    ReportedIn reported = ReportedIn::everywhere;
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
    weeks,    // gestation: weeks, "24,5" or "24+4" (weeks+days), counted in completed weeks
};

// A remark that the tip adds where a value lies in [from, to) of the list's own unit.
struct Note {
    std::string_view text;
    double from = -std::numeric_limits<double>::infinity();
    double to = std::numeric_limits<double>::infinity();
    constexpr bool applies(double value) const { return !text.empty() && value >= from && value < to; }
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
    // What a living patient has been reported to have, in the list's own unit: a value outside
    // it is taken only when the user confirms it, and is first offered in another unit where
    // it is plausible there (the common laboratory mix-up). Inside the possible range.
    double plausibleLow = -std::numeric_limits<double>::infinity();
    double plausibleHigh = std::numeric_limits<double>::infinity();
    // What patients in intensive care usually have, in the list's own unit, inside the plausible
    // range: a value outside it that is usual in another unit of the list is asked, as the
    // laboratory mix-up it most likely is ("11,1" glucose typed into the mg/dl list).
    double usualLow = -std::numeric_limits<double>::infinity();
    double usualHigh = std::numeric_limits<double>::infinity();
    Note note = {};
    // Where a list's edges do not all belong the same way (a score read in two versions, one
    // printing "<150" and the other "<=150"), the side of each edge; empty: every edge is `edge`.
    // Two equal edges, the first above and the second below, hold an item of that value alone.
    std::span<const EdgeBelongs> sides = {};
    // The list's caption while it reads each unit, where the caption names the unit; empty
    // where it does not.
    std::span<const std::string_view> captions = {};
    // The value counts something whole (a total of points): a fraction is no value.
    bool whole = false;

    constexpr std::size_t intervals() const { return edges.size() + 1; }
    constexpr EdgeBelongs sideOf(std::size_t k) const { return sides.empty() ? edge : sides[k]; }
    constexpr std::size_t itemOf(std::size_t interval) const {
        return firstItem + (descending ? intervals() - 1 - interval : interval);
    }
    constexpr Scale plausible(double low, double high) const {
        Scale scale = *this;
        scale.plausibleLow = low;
        scale.plausibleHigh = high;
        return scale;
    }
    constexpr Scale noting(Note remark) const {
        Scale scale = *this;
        scale.note = remark;
        return scale;
    }
    constexpr Scale sided(std::span<const EdgeBelongs> each) const {
        Scale scale = *this;
        scale.sides = each;
        return scale;
    }
    constexpr Scale usual(double low, double high) const {
        Scale scale = *this;
        scale.usualLow = low;
        scale.usualHigh = high;
        return scale;
    }
    constexpr bool isUsual(double value) const { return value >= usualLow && value <= usualHigh; }
    constexpr Scale captioned(std::span<const std::string_view> perUnit) const {
        Scale scale = *this;
        scale.captions = perUnit;
        return scale;
    }
    constexpr Scale counting() const {
        Scale scale = *this;
        scale.whole = true;
        return scale;
    }
    constexpr bool isPlausible(double value) const { return value >= plausibleLow && value <= plausibleHigh; }
};

// Units that more than one score reads.
namespace units {
inline constexpr Unit beatsPerMinute[] = {{QT_TRANSLATE_NOOP("scale", "уд/мин")}};
inline constexpr Unit mmHg[] = {{QT_TRANSLATE_NOOP("scale", "мм рт. ст.")}};
// Blood gases: 1 kPa = 7.50062 mm Hg.
inline constexpr Unit mmHgOrKPa[] = {
    {QT_TRANSLATE_NOOP("scale", "мм рт. ст."), 1.0, 1.0, ReportedIn::mmHgCountries},
    {QT_TRANSLATE_NOOP("scale", "кПа"), 7.50062, 1.0, ReportedIn::kPaCountries}};
inline constexpr Unit celsius[] = {{"°C"}};
inline constexpr Unit mlPerDay[] = {{QT_TRANSLATE_NOOP("scale", "мл/сут")}};
inline constexpr Unit thousandsPerMm3[] = {{QT_TRANSLATE_NOOP("scale", "тыс/мм³")}};
inline constexpr Unit mmolPerL[] = {{QT_TRANSLATE_NOOP("scale", "ммоль/л")}};
inline constexpr Unit bilirubin[] = {
    {QT_TRANSLATE_NOOP("scale", "мкмоль/л"), 1.0, 1.0, ReportedIn::restOfWorld},
    {QT_TRANSLATE_NOOP("scale", "мг/дл"), 17.1, 1.0, ReportedIn::unitedStates}};
inline constexpr Unit years[] = {{QT_TRANSLATE_NOOP("scale", "лет")}};
} // namespace units

// The unit the laboratories of the user's country report the list's value in; the list's own
// unit where no other is theirs.
constexpr std::size_t laboratoryUnit(const Scale &scale, Laboratory laboratory) {
    for (std::size_t unit = 0; unit < scale.units.size(); ++unit)
        if (reports(laboratory, scale.units[unit].reported)) return unit;
    return 0;
}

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
    for (std::size_t k = 0; k < scale.edges.size(); ++k) {
        const double edge = scale.edges[k];
        const bool past = near(value, edge) ? scale.sideOf(k) == EdgeBelongs::above : value > edge;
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

// The possible PaO2 of a ratio typed as two numbers, mm Hg, and what living patients have been
// reported to have (as the APACHE-III PaO2 list reads it).
inline constexpr double kLowestPaO2 = 10.0, kHighestPaO2 = 800.0;
inline constexpr double kLowestPlausiblePaO2 = 15.0, kHighestPlausiblePaO2 = 700.0;
// The PaO2 of patients in intensive care, mm Hg: below 30 is near death, above 600 on pure
// oxygen alone.
inline constexpr double kLowestUsualPaO2 = 30.0, kHighestUsualPaO2 = 600.0;

// One typed value: what the user wrote and what it is in the list's own unit.
struct TypedValue {
    std::string_view text; // the user's number, or "PaO2/FiO2"
    double value = 0.0;    // in the list's own unit (the ratio for a ratio, completed weeks)
    std::optional<std::size_t> item;
    bool percent = false;   // FiO2 typed as a per cent
    bool plausible = true;  // inside the plausible range
    bool usual = true;      // a ratio's PaO2 inside the usual range
    bool converted = false; // value is not the number as typed (another unit, a per cent,
                            // a ratio of two numbers, weeks with days)
};

struct Reading {
    enum class Status {
        empty,      // nothing typed yet
        incomplete, // a number being typed ("-", "80/", "45 ", "45-", "24+")
        malformed,  // not a number, two numbers or the ratio ("1/2/3", "1,2,3", three numbers)
        impossible, // a value outside the possible range
        oneOnly,    // two values where the items carry no points of their own
        chosen,     // item holds the item to choose
    };
    Status status = Status::empty;
    std::array<TypedValue, 2> values{};
    std::size_t count = 0;
    std::size_t item = 0;     // the item chosen: of the value with more points, the first on a tie
    std::size_t deciding = 0; // which of the values chose it
    // A value lies outside the plausible range: chosen only once the user confirms it.
    bool unusual = false;
    // Where some value is not plausible in the unit read: another unit of the list in which
    // every value is plausible, the likely unit of the laboratory's report.
    std::optional<std::size_t> otherUnit;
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

// How a piece of the text parses: whole, cut short by the end of the text (more keys can still
// make it whole), or wrong at some character.
enum class Parse { whole, shortOf, wrong };

// Reads the typed text as the user writes it, before any value is judged: its pieces,
// separated by blanks or by a dash between two numbers.
class Scanner {
public:
    Scanner(std::string_view text, Reads reads) : text_(text), reads_(reads) {}

    // A number: an optional minus, digits, and a decimal comma or point with digits.
    Parse number(std::string_view &out) {
        const std::size_t start = at_;
        if (peek() == '-') ++at_;
        if (Parse digits = run(); digits != Parse::whole) return digits;
        if (peek() == ',' || peek() == '.') {
            ++at_;
            if (Parse digits = run(); digits != Parse::whole) return digits;
        }
        out = text_.substr(start, at_ - start);
        return Parse::whole;
    }

    // One value: a number, "PaO2/FiO2" on a ratio list, "weeks+days" on a gestation list.
    Parse value(std::string_view &out) {
        const std::size_t start = at_;
        std::string_view part;
        if (Parse first = number(part); first != Parse::whole) return first;
        const char joint = peek();
        if ((joint == '/' && reads_ == Reads::ratio) || (joint == '+' && reads_ == Reads::weeks)) {
            ++at_;
            if (Parse second = joint == '/' ? number(part) : run(); second != Parse::whole) return second;
        }
        out = text_.substr(start, at_ - start);
        return Parse::whole;
    }

    void blanks() {
        while (peek() == ' ')
            ++at_;
    }
    bool end() const { return at_ >= text_.size(); }
    char peek() const { return end() ? '\0' : text_[at_]; }
    char peekNext() const { return at_ + 1 >= text_.size() ? '\0' : text_[at_ + 1]; }
    void skip() { ++at_; }

private:
    // One or more digits.
    Parse run() {
        if (end()) return Parse::shortOf;
        if (peek() < '0' || peek() > '9') return Parse::wrong;
        while (peek() >= '0' && peek() <= '9')
            ++at_;
        return Parse::whole;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    Reads reads_;
};

// The pieces of a typed text: one value, or two separated by blanks or a dash. On a list whose
// values can be negative, "-3-12" says neither "-3 and -12" nor "-3 to 12": two values there
// are written with a blank, or the second with its own sign ("-3 - -12").
inline Parse pieces(std::string_view typed, Reads reads, bool negatives, std::array<std::string_view, 2> &out,
                    std::size_t &count) {
    Scanner scan(typed, reads);
    count = 0;
    scan.blanks();
    for (;;) {
        std::string_view piece;
        if (Parse got = scan.value(piece); got != Parse::whole) return got;
        out[count++] = piece;
        const bool blank = scan.peek() == ' ';
        scan.blanks();
        if (scan.end()) return blank ? Parse::shortOf : Parse::whole;
        if (count == 2) return Parse::wrong;
        // "45 -3": a blank, then the second value's own minus.
        const bool signOfSecond =
            blank && scan.peek() == '-' && scan.peekNext() >= '0' && scan.peekNext() <= '9';
        if (scan.peek() == '-' && !signOfSecond) {
            scan.skip();
            scan.blanks();
            if (scan.end()) return Parse::shortOf;
            // A dash between two numbers; where values can be negative, the second keeps a
            // minus of its own.
            if (negatives && scan.peek() != '-') return Parse::wrong;
        } else if (!blank) {
            return Parse::wrong;
        }
    }
}

// Whether a piece still being typed could become a value: an FiO2 of "0" is the start of "0,5".
inline bool awaitsFiO2(std::string_view piece, Reads reads) {
    if (reads == Reads::fraction) return piece == "0";
    if (reads == Reads::ratio) {
        const std::size_t slash = piece.find('/');
        return slash != std::string_view::npos && piece.substr(slash + 1) == "0";
    }
    return false;
}

// One piece as a value in the list's own unit, or nothing when it is not possible.
inline std::optional<double> valueOf(const Scale &scale, const Unit &in, std::string_view piece,
                                     TypedValue &value) {
    switch (scale.reads) {
    case Reads::ratio:
        if (const std::size_t slash = piece.find('/'); slash != std::string_view::npos) {
            auto pao2 = number(piece.substr(0, slash));
            const auto fio2 = number(piece.substr(slash + 1));
            const auto fraction = fio2 ? fio2Fraction(*fio2) : std::nullopt;
            value.converted = true;
            if (!pao2 || !fraction) return std::nullopt;
            // The PaO2 in mm Hg, typed in the unit read: "10/0,5" is plausible in kPa only.
            const double tension = in.toList(*pao2);
            if (tension < kLowestPaO2 || tension > kHighestPaO2) return std::nullopt;
            value.plausible = tension >= kLowestPlausiblePaO2 && tension <= kHighestPlausiblePaO2;
            value.usual = tension >= kLowestUsualPaO2 && tension <= kHighestUsualPaO2;
            return tension / *fraction;
        }
        if (const auto ratio = number(piece)) {
            value.converted = in.times != in.per;
            return in.toList(*ratio);
        }
        return std::nullopt;
    case Reads::fraction: {
        const auto plain = number(piece);
        if (!plain) return std::nullopt;
        value.percent = value.converted = *plain > 1.0;
        return fio2Fraction(*plain);
    }
    case Reads::weeks: {
        const std::size_t plus = piece.find('+');
        const auto weeks = number(piece.substr(0, plus));
        if (!weeks || *weeks < 0) return std::nullopt;
        if (plus != std::string_view::npos) {
            // Obstetric notation: the days of the week under way, 0 to 6.
            const auto days = number(piece.substr(plus + 1));
            if (!days || *days > 6 || *weeks != std::floor(*weeks)) return std::nullopt;
            value.converted = true;
            return *weeks;
        }
        // Gestation counts completed weeks: 24 weeks and 4 days is 24.
        value.converted = *weeks != std::floor(*weeks);
        return std::floor(*weeks);
    }
    case Reads::value:
        break;
    }
    const auto plain = number(piece);
    if (!plain || (scale.whole && *plain != std::floor(*plain))) return std::nullopt;
    value.converted = in.times != in.per;
    return in.toList(*plain);
}

// The reading in one unit, without looking at the others.
inline Reading readIn(const Scale &scale, const PickList &list, std::string_view typed, std::size_t unit) {
    using Status = Reading::Status;
    Reading reading;
    std::size_t start = 0;
    while (start < typed.size() && typed[start] == ' ')
        ++start;
    typed.remove_prefix(start);
    if (typed.empty()) return reading;
    const Unit &in = scale.units[std::min(unit, scale.units.size() - 1)];

    std::array<std::string_view, 2> texts{};
    const Parse parsed = pieces(typed, scale.reads, scale.lowest < 0, texts, reading.count);
    if (parsed == Parse::wrong) {
        reading.status = Status::malformed;
        return reading;
    }
    if (parsed == Parse::shortOf || awaitsFiO2(texts[reading.count - 1], scale.reads)) {
        reading.status = Status::incomplete;
        return reading;
    }
    for (std::size_t i = 0; i < reading.count; ++i) {
        TypedValue &value = reading.values[i];
        value.text = texts[i];
        const std::optional<double> listValue = valueOf(scale, in, texts[i], value);
        value.item = listValue ? itemOf(scale, *listValue) : std::nullopt;
        if (!value.item) {
            reading.status = Status::impossible;
            return reading;
        }
        value.value = *listValue;
        value.plausible = value.plausible && scale.isPlausible(*listValue);
        reading.unusual = reading.unusual || !value.plausible;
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
} // namespace scale_detail

// Reads what the user typed into a list with this scale, in units[unit]: one value, or two
// (the lowest and highest of the day) separated by a blank or a dash, of which the one with
// more points decides; a ratio list also takes "PaO2/FiO2", a gestation list "24+4". Where a
// value is not plausible in this unit, the reading names another unit in which all are.
inline Reading read(const Scale &scale, const PickList &list, std::string_view typed, std::size_t unit) {
    using Status = Reading::Status;
    Reading reading = scale_detail::readIn(scale, list, typed, unit);
    const auto usual = [&scale](const Reading &some) {
        for (std::size_t i = 0; i < some.count; ++i)
            if (!some.values[i].usual || !scale.isUsual(some.values[i].value)) return false;
        return true;
    };
    if (reading.status == Status::chosen && !reading.unusual && !usual(reading)) {
        // Plausible, but unusual here and usual in another unit: asked as the likely mix-up.
        for (std::size_t other = 0; other < scale.units.size(); ++other) {
            if (other == unit) continue;
            const Reading there = scale_detail::readIn(scale, list, typed, other);
            if (there.status == Status::chosen && !there.unusual && usual(there)) {
                reading.unusual = true;
                reading.otherUnit = other;
                break;
            }
        }
        return reading;
    }
    if (reading.status != Status::chosen && reading.status != Status::impossible) return reading;
    if (reading.status == Status::chosen && !reading.unusual) return reading;
    for (std::size_t other = 0; other < scale.units.size(); ++other) {
        if (other == unit) continue;
        const Reading there = scale_detail::readIn(scale, list, typed, other);
        if (there.status == Status::chosen && !there.unusual) {
            reading.otherUnit = other;
            break;
        }
    }
    return reading;
}

// How a computed number is shown so that it reads back into the item it chose: with four
// significant digits (at most three decimals) where that is enough, with up to three decimals
// where fewer would round it across an edge, or else as "<edge" or ">edge".
struct Shown {
    int decimals = 0; // trailing zeros are not shown
    bool bound = false;
    bool below = false; // "<edge", else ">edge"
    double edge = 0.0;
};

namespace scale_detail {
inline double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}
} // namespace scale_detail

inline Shown shown(const Scale &scale, double value, std::size_t item) {
    using scale_detail::rounded;
    const auto readsBack = [&](double text) {
        return itemOf(scale, text) == std::optional<std::size_t>(item);
    };
    const int magnitude = value == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int first = std::clamp(3 - magnitude, 0, 3);
    for (int decimals = first; decimals <= 3; ++decimals)
        if (readsBack(rounded(value, decimals))) return {decimals};
    Shown bound{3, true};
    double gap = std::numeric_limits<double>::infinity();
    for (double edge : scale.edges)
        if (std::fabs(edge - value) < gap) {
            gap = std::fabs(edge - value);
            bound.edge = edge;
        }
    bound.below = value < bound.edge;
    return bound;
}

// Compile-time guard for the hand-written scales: rising edges inside the possible range, and
// every interval an item of the list.
constexpr bool fits(const Scale &scale, const PickList &list) {
    if (scale.units.empty() || !(scale.lowest < scale.highest)) return false;
    if (scale.plausibleLow > scale.plausibleHigh) return false;
    if (scale.usualLow > scale.usualHigh) return false;
    if (scale.usualLow != -std::numeric_limits<double>::infinity() && scale.usualLow < scale.plausibleLow)
        return false;
    if (scale.usualHigh != std::numeric_limits<double>::infinity() && scale.usualHigh > scale.plausibleHigh)
        return false;
    if (scale.plausibleLow < scale.lowest && scale.plausibleLow != -std::numeric_limits<double>::infinity())
        return false;
    if (scale.plausibleHigh > scale.highest && scale.plausibleHigh != std::numeric_limits<double>::infinity())
        return false;
    if (scale.firstItem < list.firstAnswer() || scale.firstItem + scale.intervals() > list.size())
        return false;
    if (!scale.sides.empty() && scale.sides.size() != scale.edges.size()) return false;
    // A caption for every unit, the first the list's own.
    if (!scale.captions.empty() &&
        (scale.captions.size() != scale.units.size() || scale.captions[0] != list.caption))
        return false;
    double previous = scale.lowest;
    for (std::size_t k = 0; k < scale.edges.size(); ++k) {
        const double edge = scale.edges[k];
        // An item of one value: the same edge twice, first taken from above, then from below.
        const bool single = k > 0 && edge == previous && scale.sideOf(k - 1) == EdgeBelongs::above &&
                            scale.sideOf(k) == EdgeBelongs::below;
        if (!(edge > previous) && !single) return false;
        previous = edge;
    }
    return previous < scale.highest;
}
