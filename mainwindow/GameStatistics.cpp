#include "GameStatistics.h"

#include <QCoreApplication>

#include "WholeFile.h"

namespace {
// How the player's messages name tarlen.stat.
QString StatisticsFileWords() {
    return QCoreApplication::translate("TGameStatistics", "Файл статистики");
}
}  // namespace

TGameStatistics::TGameStatistics(std::function<void(const QString&)> tell)
    : tell_(std::move(tell)), path_(tarlen::DefaultStatisticsPath()) {}

void TGameStatistics::Load() {
    // A damaged file is kept aside now, as the other damaged files are, so
    // the counts written later cannot cost the player what is left in it;
    // should that fail, the next count tries again.
    if (tarlen::LoadStatistics(path_).Damaged) Tell(tarlen::UpdateStatistics(path_, nullptr));
}

tarlen::TSuitsStatistics TGameStatistics::Counts() const {
    tarlen::TSuitsStatistics counts = tarlen::LoadStatistics(path_).Statistics;
    for (const Change& change : unwritten_) change(counts);
    return counts;
}

void TGameStatistics::Dealt(bool counts, int suits) {
    Leave();
    countsGame_ = counts;
    suits_ = suits;
}

void TGameStatistics::Moved() {
    if (!countsGame_ || counted_) return;
    counted_ = true;
    Count([suits = suits_](tarlen::TSuitsStatistics& s) { s.For(suits).GameStarted(); });
}

void TGameStatistics::Won() {
    if (!counted_) return;
    counted_ = false;
    Count([suits = suits_](tarlen::TSuitsStatistics& s) { s.For(suits).GameWon(); });
}

void TGameStatistics::Leave() {
    if (!counted_) return;
    counted_ = false;
    Count([suits = suits_](tarlen::TSuitsStatistics& s) { s.For(suits).GameLost(); });
}

void TGameStatistics::Disown() {
    Leave();
    countsGame_ = false;
}

tarlen::KeptCount TGameStatistics::Count() const {
    if (counted_) return tarlen::KeptCount::Played;
    return countsGame_ ? tarlen::KeptCount::Dealt : tarlen::KeptCount::Loaded;
}

void TGameStatistics::Resume(tarlen::KeptCount count, int suits) {
    suits_ = suits;
    countsGame_ = count == tarlen::KeptCount::Dealt || count == tarlen::KeptCount::Played;
    counted_ = count == tarlen::KeptCount::Played;
}

void TGameStatistics::Count(Change change) {
    unwritten_.push_back(std::move(change));
    const tarlen::StatisticsSave save =
        tarlen::UpdateStatistics(path_, [this](tarlen::TSuitsStatistics& counts) {
            for (const Change& each : unwritten_) each(counts);
        });
    if (save.Error.isEmpty()) unwritten_.clear();
    Tell(save);
}

void TGameStatistics::Tell(const tarlen::StatisticsSave& save) {
    if (!save.LockNotice.isEmpty()) tell_(save.LockNotice);
    if (!save.KeptAside.isEmpty())
        tell_(tarlen::KeptAsideText(StatisticsFileWords(), save.KeptAside));
    if (!save.Error.isEmpty()) tell_(tarlen::WriteFailedText(path_, save.Error));
}
