#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// One fixed pick list: what the user sees and what each position is worth.
// Points belong to the position of an item, never to its text.
struct PickList {
    std::span<const std::string_view> items; // item 0 first; for a titled list item 0 is the title
    std::span<const int> points;             // one entry per item; a title's entry is never read
    std::string_view question = {};          // asked while a titled list stays at its title

    constexpr bool titled() const { return !question.empty(); }
    constexpr std::size_t size() const { return items.size(); }
    constexpr int pointsAt(std::size_t index) const { return points[index]; }
};

// Compile-time guard for the hand-written tables.
constexpr bool wellFormed(const PickList &list) {
    return !list.items.empty() && list.items.size() == list.points.size() &&
           (!list.titled() || list.items.size() > 1);
}

// The question that stops a calculation: shown as a message, nothing else changes.
struct Question {
    std::string_view text;
    friend bool operator==(const Question &, const Question &) = default;
};

// Whole-number scores are written in plain decimal digits, whatever the process locale.
inline std::string decimal(int value) {
    return std::to_string(value);
}
