#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>

namespace ui {

// The seeds of the randomised user sessions. A fixed set runs every time, so that a red run can
// be repeated; SARVINT_MODEL_SEED runs that one seed alone, and SARVINT_MODEL_FRESH_SEEDS=N adds
// N seeds from the clock for long runs.
QList<std::uint32_t> modelSeeds();

// One randomised user session: its random numbers and the log of its actions.
// SARVINT_MODEL_ACTIONS raises the number of actions.
class RandomSession {
public:
    explicit RandomSession(std::uint32_t seed, int defaultActions = 2000);

    std::uint32_t seed() const { return seed_; }
    int actions() const { return actions_; }
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(engine_); }

    void log(const QString &action) { steps_ << action; }
    // What a failure prints: the seed to repeat it, and the actions up to the failing one.
    QString replay() const;

private:
    std::uint32_t seed_;
    int actions_;
    std::mt19937 engine_;
    QStringList steps_;
};

} // namespace ui
