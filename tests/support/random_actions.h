#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>

namespace ui {

// The seed, the number of actions and the log of a randomised user session. The seed comes
// from SARVINT_MODEL_SEED when set, else from the clock; SARVINT_MODEL_ACTIONS raises the count.
class RandomSession {
public:
    explicit RandomSession(int defaultActions = 2000);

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
