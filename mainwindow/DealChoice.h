#pragma once
// Deals by number: "Выбрать игру..." asks the player for the number of the
// next deal, and "Только выигрышные раскладки" deals only numbers the
// all-seeing solver has proven winnable, looked for one deal ahead.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "WinnableDeals.h"

class QLabel;
class QWidget;

namespace tarlen {
class TEngine;
}

class TDealChoice {
public:
    // `parent` carries the question, `commentary` says that a winnable deal
    // is being looked for, and `tell` shows the player a message.
    TDealChoice(tarlen::TEngine& engine, QWidget* parent, QLabel* commentary,
                std::function<void(const QString&)> tell);
    ~TDealChoice();

    // The question for a deal number: what the player typed; nothing is
    // Cancel. A number out of range asks again, `problem` saying why (empty
    // at the first asking), as the open question does.
    using NumberHook = std::function<std::optional<QString>(const QString& problem)>;
    void SetNumberHook(NumberHook hook) { numberHook_ = std::move(hook); }
    // "Выбрать игру...": asks for a number and deals it.
    void ChooseGameClick();

    // What proves a deal winnable and the seed of the numbers it is given.
    void SetDealJudge(DealJudge judge, uint32_t seed);
    // New games only from deals proven winnable; with `lookNow` the search
    // for the next one starts at once, for the suits of the next game.
    void SetWinnableOnly(bool on, bool lookNow = true);
    // The number of the new deal about to be shuffled: a winnable one when
    // those alone are asked for, else 0 for one drawn at random.
    uint32_t NewDealNumber();
    // The search under way gives up at once (the window closes).
    void Stop();

private:
    // The number of the deal the player asks for; nothing for Cancel.
    std::optional<uint32_t> AskDealNumber();

    tarlen::TEngine& engine_;
    QWidget* parent_;
    QLabel* commentary_;
    std::function<void(const QString&)> tell_;
    NumberHook numberHook_;
    std::unique_ptr<TWinnableDeals> winnable_;
    bool winnableOnly_ = false;
};
