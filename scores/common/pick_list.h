#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "scores/common/text.h"

// The question that stops a calculation: shown as a message, nothing else changes.
struct Question {
    std::string_view text;
    std::string_view named = {}; // what the text's "%1" stands for (a heading chosen), translated too
    friend bool operator==(const Question &, const Question &) = default;
};

// What a calculation gives: the question of the first input not chosen, or the result.
template <class Result> using Outcome = std::variant<Question, Result>;

// One fixed list of a score: what the user sees and what each position is worth.
// Points belong to the position of an item, never to its text.
struct PickList {
    std::string_view caption;                // what the list asks for, as the tab names it
    std::span<const std::string_view> items; // item 0 first; for a titled list item 0 is the title
    std::span<const int> points;             // one entry per item; a title's entry is never read
    std::string_view question;               // asked while nothing is chosen
    bool titled;                             // item 0 is the title and means "not chosen yet"

    // A list whose item 0 is its title: the title is also its caption.
    static constexpr PickList withTitle(std::span<const std::string_view> items, std::span<const int> points,
                                        std::string_view question) {
        return {items.front(), items, points, question, true};
    }
    // A list whose every item, item 0 included, is a real answer.
    static constexpr PickList withoutTitle(std::string_view caption, std::span<const std::string_view> items,
                                           std::span<const int> points, std::string_view question = {}) {
        return {caption, items, points, question, false};
    }

    constexpr std::size_t size() const { return items.size(); }
    constexpr std::size_t firstAnswer() const { return titled ? 1 : 0; }

    // The one input contract of every score: the title, and any index outside the list, is
    // "not chosen". Checked in every build, not only where assertions are on.
    constexpr std::optional<std::size_t> choice(int index) const {
        if (index < static_cast<int>(firstAnswer()) || static_cast<std::size_t>(index) >= items.size())
            return std::nullopt;
        return static_cast<std::size_t>(index);
    }
    constexpr int pointsAt(std::size_t item) const { return points[item]; }
    // What to ask when nothing is chosen; a list without a question of its own names itself.
    constexpr Question notChosen() const { return {question.empty() ? caption : question}; }
};

// Compile-time guard for the hand-written tables.
constexpr bool wellFormed(const PickList &list) {
    return !list.caption.empty() && !list.items.empty() && list.items.size() == list.points.size() &&
           list.size() > list.firstAnswer() && (!list.titled || !list.question.empty());
}

// One band of a score's result. A band covers the values above the previous band's bound up
// to and including its own; the last band also takes everything above.
template <class What> struct Band {
    double upTo;
    What what;
};

// The position of the band that holds value, in a table of bands in rising order.
template <class Bands> constexpr std::size_t bandOf(const Bands &bands, double value) {
    const std::size_t count = std::size(bands);
    for (std::size_t i = 0; i + 1 < count; ++i)
        if (value <= bands[i].upTo) return i;
    return count - 1;
}

// What a band says of a score, with its own leading blank or comma, and whether it raises the
// alarm frame of the newborn tab.
struct Verdict {
    std::string_view text;
    bool alarm = false;
};

// A whole-number score and the position of its band.
struct BandedScore {
    int score;
    std::size_t band;
    friend bool operator==(const BandedScore &, const BandedScore &) = default;
};
