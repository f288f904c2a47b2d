#include "SolveTool.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include "AnalyseTool.h"
#include "DealRange.h"
#include "FairPlayer.h"
#include "GameCore.h"
#include "GameLink.h"
#include "HintPlayer.h"
#include "HintWords.h"
#include "SaveGame.h"
#include "Shuffle.h"
#include "Solver.h"
#include "ToolWords.h"
#include "WholeFile.h"

namespace tarlen::tools {

namespace {

constexpr double kDefaultSeconds = 10.0;
constexpr double kLongestSeconds = 86400.0;
constexpr int kMostJobs = 256;

const char* const kUsage = QT_TRANSLATE_NOOP(
    "SolveTool",
    "usage: tarlen-solve GAME.SOL [--out WON.SOL] [--seconds S] [--nodes K]\n"
    "       tarlen-solve --deal N [--out WON.SOL] [--seconds S] [--nodes K]\n"
    "       tarlen-solve GAME.SOL --hint [--out NEXT.SOL]\n"
    "       tarlen-solve --deal N --hint [--out NEXT.SOL]\n"
    "       tarlen-solve GAME.SOL --analyse [--out WON.SOL] [--seconds S] [--nodes K]\n"
    "       tarlen-solve --judge FIRST-LAST [--seconds S] [--nodes K] [--jobs J]\n"
    "       tarlen-solve --play FIRST-LAST [--out-dir D] [--jobs J] [--strength]\n"
    "       tarlen-solve --help | --version\n"
    "A deal, --judge and --play take --suits 1, 2 or 4 (4 by default); a saved\n"
    "game knows its own. Deal numbers run from 1 to 999999999. The search stops\n"
    "after S seconds (10 by default); --nodes alone bounds it by positions only,\n"
    "so that its answer is the same on any machine, and with --seconds by\n"
    "whichever comes first. --hint prints the hint the game would give, and with\n"
    "--out saves the game with that move made. --jobs shares a range among J\n"
    "threads (all cores by default); what is printed and written is the same\n"
    "with any number. --strength lets --play and --hint look further, at\n"
    "several times the time.\n"
    "--analyse looks back through the game for the move that lost it, within K\n"
    "positions (the window's own budget by default); --out saves the game up to\n"
    "the last table that could be won, followed by a win from there.\n");

// The saved game's own message, said in the tool's language.
constexpr const char* kUnreadableGame =
    QT_TRANSLATE_NOOP("SolveTool", "Incorrect format or error read file");
static_assert(kSavedGameError == kUnreadableGame);

enum class Mode { None, Game, Deal, Judge, Play };

struct Options {
    Mode mode = Mode::None;
    bool help = false;
    bool version = false;
    bool hint = false;
    bool analyse = false;
    bool strong = false;  // the stronger, slower fair player
    std::string game;
    uint32_t first = 0;
    uint32_t last = 0;
    std::string out;
    std::string outDir;
    std::optional<double> seconds;  // unset: the default, or no limit under --nodes
    uint64_t nodes = UINT64_MAX;
    int jobs = 0;   // 0: one per core
    int suits = 0;  // 0: not given, four
};

std::optional<uint32_t> DealNumber(const std::string& text) {
    uint32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    if (number < kFirstDealNumber || number > kLastDealNumber) return std::nullopt;
    return number;
}

// Reads the options; a message in `problem` when they make no sense.
Options Parse(const std::vector<std::string>& args, std::string& problem) {
    Options options;
    auto setMode = [&](Mode mode) {
        if (options.mode != Mode::None)
            problem = Say(QT_TRANSLATE_NOOP("SolveTool", "give one game, deal or range only"));
        options.mode = mode;
    };
    for (size_t i = 0; i < args.size() && problem.empty(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--deal" || arg == "--judge" || arg == "--play" ||
                                arg == "--out" || arg == "--out-dir" || arg == "--seconds" ||
                                arg == "--nodes" || arg == "--jobs" || arg == "--suits";
        if (takesValue && i + 1 >= args.size()) {
            problem = Say(QT_TRANSLATE_NOOP("SolveTool", "%1 needs a value"), arg);
            break;
        }
        if (arg == "--help" || arg == "--version") {
            (arg == "--help" ? options.help : options.version) = true;
            return options;
        } else if (arg == "--hint") {
            options.hint = true;
        } else if (arg == "--analyse") {
            options.analyse = true;
        } else if (arg == "--strength") {
            options.strong = true;
        } else if (arg == "--deal") {
            setMode(Mode::Deal);
            const auto number = DealNumber(args[++i]);
            if (!number)
                problem = Say(QT_TRANSLATE_NOOP("SolveTool", "bad deal number: %1"), args[i]);
            options.first = options.last = number.value_or(0);
        } else if (arg == "--judge" || arg == "--play") {
            setMode(arg == "--judge" ? Mode::Judge : Mode::Play);
            const std::string& range = args[++i];
            const size_t dash = range.find('-');
            const auto first = DealNumber(range.substr(0, dash));
            const auto last =
                dash == std::string::npos ? first : DealNumber(range.substr(dash + 1));
            if (!first || !last || *first > *last)
                problem = Say(
                    QT_TRANSLATE_NOOP("SolveTool", "bad range: %1 (FIRST-LAST, 1 to 999999999)"),
                    range);
            options.first = first.value_or(0);
            options.last = last.value_or(0);
        } else if (arg == "--out") {
            options.out = args[++i];
        } else if (arg == "--out-dir") {
            options.outDir = args[++i];
        } else if (arg == "--seconds") {
            const std::string& text = args[++i];
            double seconds = 0;
            const char* end = text.data() + text.size();
            const auto [at, error] = std::from_chars(text.data(), end, seconds);
            if (error != std::errc() || at != end || !(seconds > 0) || seconds > kLongestSeconds)
                problem = Say(QT_TRANSLATE_NOOP("SolveTool", "bad number of seconds: %1"), text);
            options.seconds = seconds;
        } else if (arg == "--nodes") {
            const std::string& text = args[++i];
            uint64_t nodes = 0;
            const char* end = text.data() + text.size();
            const auto [at, error] = std::from_chars(text.data(), end, nodes);
            if (error != std::errc() || at != end || nodes == 0)
                problem = Say(QT_TRANSLATE_NOOP("SolveTool", "bad number of nodes: %1"), text);
            options.nodes = nodes;
        } else if (arg == "--jobs") {
            const std::string& text = args[++i];
            const char* end = text.data() + text.size();
            const auto [at, error] = std::from_chars(text.data(), end, options.jobs);
            if (error != std::errc() || at != end || options.jobs < 1 || options.jobs > kMostJobs)
                problem = Say(QT_TRANSLATE_NOOP("SolveTool", "bad number of jobs: %1"), text);
        } else if (arg == "--suits") {
            const std::string& text = args[++i];
            options.suits = -1;
            for (int suits : kSuitCounts)
                if (text == std::to_string(suits)) options.suits = suits;
            if (options.suits < 0)
                problem = Say(QT_TRANSLATE_NOOP("SolveTool", "bad number of suits: %1 (1, 2 or 4)"),
                              text);
        } else if (arg.starts_with("-")) {
            problem = Say(QT_TRANSLATE_NOOP("SolveTool", "unknown option: %1"), arg);
        } else {
            setMode(Mode::Game);
            options.game = arg;
        }
    }
    if (!problem.empty()) return options;
    if (options.mode == Mode::None) problem = Say(QT_TRANSLATE_NOOP("SolveTool", "nothing to do"));
    const bool single = options.mode == Mode::Game || options.mode == Mode::Deal;
    if (!options.out.empty() && !single)
        problem = Say(QT_TRANSLATE_NOOP("SolveTool", "--out goes with one game or deal"));
    if (options.hint && !single)
        problem = Say(QT_TRANSLATE_NOOP("SolveTool", "--hint goes with one game or deal"));
    if (options.hint && (options.seconds || options.nodes != UINT64_MAX))
        problem = Say(QT_TRANSLATE_NOOP("SolveTool", "--hint takes no --seconds or --nodes"));
    if (options.analyse && (options.mode != Mode::Game || options.hint))
        problem = Say(
            QT_TRANSLATE_NOOP("SolveTool", "--analyse goes with one saved game, without --hint"));
    if (options.strong && !options.hint && options.mode != Mode::Play)
        problem = Say(QT_TRANSLATE_NOOP("SolveTool", "--strength goes with --play or --hint"));
    if (!options.outDir.empty() && options.mode != Mode::Play)
        problem = Say(QT_TRANSLATE_NOOP("SolveTool", "--out-dir goes with --play"));
    if (options.jobs != 0 && single)
        problem = Say(QT_TRANSLATE_NOOP("SolveTool", "--jobs goes with --judge or --play"));
    if (options.suits != 0 && options.mode == Mode::Game)
        problem = Say(QT_TRANSLATE_NOOP(
            "SolveTool", "--suits goes with a deal or a range; a saved game knows its own"));
    if (options.jobs == 0)
        options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (options.nodes != UINT64_MAX && options.mode == Mode::Play)
        problem =
            Say(QT_TRANSLATE_NOOP("SolveTool", "--nodes goes with a game, a deal or --judge"));
    // A bound on positions alone gives the same answer however busy the machine.
    if (!options.seconds)
        options.seconds =
            options.nodes != UINT64_MAX || options.analyse ? kLongestSeconds : kDefaultSeconds;
    return options;
}

QString PathOf(const std::string& path) { return QFile::decodeName(path.c_str()); }

// The saved game in `path`, checked as the game checks it.
std::optional<SavedGame> ReadGameFile(const std::string& path, std::ostream& err) {
    const FileRead file = ReadWholeFile(PathOf(path), kLargestSavedGame);
    std::optional<SavedGame> game;
    if (file.Status == FileRead::Read)
        game = ReadSavedGame(std::span(reinterpret_cast<const uint8_t*>(file.Bytes.constData()),
                                       static_cast<size_t>(file.Bytes.size())));
    if (!game) err << "tarlen-solve: " << path << ": " << Say(kUnreadableGame) << '\n';
    return game;
}

// Writes the game through the game's own whole-file writer: all of it, or
// nothing, and any file of that name stays as it was.
bool WriteGameFile(const std::string& path, const SavedGame& game, std::ostream& err) {
    const std::vector<uint8_t> bytes = EncodeSavedGame(game);
    const QString error =
        WriteWholeFile(PathOf(path), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<qsizetype>(bytes.size())));
    if (error.isEmpty()) return true;
    err << "tarlen-solve: "
        << Say(QT_TRANSLATE_NOOP("SolveTool", "cannot write %1: %2"), path, error.toStdString())
        << '\n';
    return false;
}
bool WriteGameFile(const std::string& path, const TGameCore& game, std::ostream& err) {
    return WriteGameFile(path, SavedGameOf(game), err);
}

struct Judgement {
    solver::Verdict verdict = solver::Verdict::Unknown;
    size_t moves = 0;
    double seconds = 0;
};

// Solves the game's position and, for a win, plays the line in the game, so
// that only a line the game accepted to the end counts as a win.
Judgement Judge(TGameCore& game, const Options& options, std::ostream& err) {
    const auto start = std::chrono::steady_clock::now();
    solver::Budget budget{*options.seconds, options.nodes};
    // Deals judged side by side have the cores already.
    if (options.mode == Mode::Judge && options.jobs > 1) budget.threads = 1;
    const solver::Answer answer = solver::Solve(solver::PositionOf(game), budget);
    Judgement judgement{answer.verdict, answer.line.size(), 0};
    if (answer.verdict == solver::Verdict::Winnable) {
        bool played = true;
        for (const solver::Move& move : answer.line)
            played = played && solver::PlayMove(game, move);
        if (!played || !game.CheckGame()) {
            err << "tarlen-solve: "
                << Say(QT_TRANSLATE_NOOP("SolveTool",
                                         "the game refused the solver's line; counted as unknown"))
                << '\n';
            judgement.verdict = solver::Verdict::Unknown;
        }
    }
    judgement.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return judgement;
}

std::string Verdict(const Judgement& judgement) {
    switch (judgement.verdict) {
        case solver::Verdict::Winnable:
            return "winnable " + std::to_string(judgement.moves) + " moves";
        case solver::Verdict::Unwinnable:
            return "unwinnable";
        default:
            return "unknown";
    }
}

// Deal `number` in `game`, in the suits of `options`.
void Deal(TGameCore& game, uint32_t number, const Options& options) {
    game.Deal(ShuffledDeal(number), options.suits == 0 ? kFourSuits : options.suits);
}

// The saved game or the numbered deal of `options` in `game`; false, with
// a message, for a saved game that cannot be read.
bool SetOut(TGameCore& game, const Options& options, std::ostream& err) {
    if (options.mode == Mode::Game) {
        const std::optional<SavedGame> saved = ReadGameFile(options.game, err);
        if (!saved) return false;
        solver::LoadSaved(game, *saved);
    } else {
        Deal(game, options.first, options);
    }
    return true;
}

// The fair player's setting: the hint's, or with --strength the stronger one.
solver::FairSettings PlayerSettings(const Options& options) {
    return options.strong ? solver::StrongSettings() : solver::HintSettings();
}

int JudgeOne(const Options& options, std::ostream& out, std::ostream& err) {
    TGameCore game;
    if (!SetOut(game, options, err)) return kBadInput;
    const Judgement judgement = Judge(game, options, err);
    out << Verdict(judgement) << std::endl;
    if (options.out.empty()) return kWorkRan;
    if (judgement.verdict != solver::Verdict::Winnable) {
        err << "tarlen-solve: "
            << Say(QT_TRANSLATE_NOOP("SolveTool", "no winning line, %1 not written"), options.out)
            << '\n';
        return kWorkRan;
    }
    return WriteGameFile(options.out, game, err) ? kWorkRan : kFailed;
}

// The hint the window would give on the table, and with --out the game with
// its move made, so that a script can follow the hints move by move.
int HintOne(const Options& options, std::ostream& out, std::ostream& err) {
    TGameCore game;
    if (!SetOut(game, options, err)) return kBadInput;
    if (game.CheckGame()) {
        err << "tarlen-solve: " << Say(QT_TRANSLATE_NOOP("SolveTool", "the game is won; no hint"))
            << '\n';
        return kWorkRan;
    }
    const std::optional<solver::Move> move = solver::SuggestMove(
        solver::ViewOf(game), solver::TablesOfGame(game), PlayerSettings(options));
    out << HintWords(move, game.Piles()) << std::endl;
    if (options.out.empty()) return kWorkRan;
    if (!move) {
        err << "tarlen-solve: "
            << Say(QT_TRANSLATE_NOOP("SolveTool", "no move to make, %1 not written"), options.out)
            << '\n';
        return kWorkRan;
    }
    if (!solver::PlayMove(game, *move)) {
        err << "tarlen-solve: "
            << Say(QT_TRANSLATE_NOOP("SolveTool",
                                     "the game refused the hint's move, %1 not written"),
                   options.out)
            << '\n';
        return kFailed;
    }
    return WriteGameFile(options.out, game, err) ? kWorkRan : kFailed;
}

// The game's history searched for the move that lost it (AnalyseTool.h);
// the budget is the window's unless --nodes or --seconds say otherwise.
int AnalyseOne(const Options& options, std::ostream& out, std::ostream& err) {
    TGameCore game;
    if (!SetOut(game, options, err)) return kBadInput;
    solver::AnalysisBudget budget;
    // Positions alone bound it by default, as in the window; seconds only
    // when asked for.
    if (options.nodes != UINT64_MAX) budget.nodes = options.nodes;
    budget.seconds =
        options.nodes != UINT64_MAX ? *options.seconds : std::min(*options.seconds, budget.seconds);
    const std::optional<SavedGame> line = AnalyseAndTell(game, budget, out, err);
    if (options.out.empty()) return kWorkRan;
    if (!line) {
        err << "tarlen-solve: "
            << Say(QT_TRANSLATE_NOOP("SolveTool", "no winning line, %1 not written"), options.out)
            << '\n';
        return kWorkRan;
    }
    return WriteGameFile(options.out, *line, err) ? kWorkRan : kFailed;
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

int JudgeRange(const Options& options, std::ostream& out, std::ostream& err) {
    struct Result {
        Judgement judgement;
        std::string message;
    };
    int winnable = 0;
    int unwinnable = 0;
    int unknown = 0;
    ForEachDeal<Result>(
        options.first, options.last, options.jobs,
        [&options](uint32_t number) {
            TGameCore game;
            Deal(game, number, options);
            std::ostringstream message;
            const Judgement judgement = Judge(game, options, message);
            return Result{judgement, message.str()};
        },
        [&](uint32_t number, const Result& result) {
            err << result.message;
            const Judgement& judgement = result.judgement;
            out << "deal " << number << ": " << Verdict(judgement) << " ("
                << Seconds(judgement.seconds) << " s)" << std::endl;
            winnable += judgement.verdict == solver::Verdict::Winnable;
            unwinnable += judgement.verdict == solver::Verdict::Unwinnable;
            unknown += judgement.verdict == solver::Verdict::Unknown;
        });
    out << winnable << " winnable, " << unwinnable << " unwinnable, " << unknown << " unknown of "
        << winnable + unwinnable + unknown << std::endl;
    return kWorkRan;
}

int PlayRange(const Options& options, std::ostream& out, std::ostream& err) {
    struct Result {
        solver::FairGame game;
        double seconds = 0;
        bool written = true;
        std::string message;
    };
    int won = 0;
    int played = 0;
    double seconds = 0;
    bool written = true;
    std::error_code error;
    if (!options.outDir.empty()) std::filesystem::create_directories(options.outDir, error);
    ForEachDeal<Result>(
        options.first, options.last, options.jobs,
        [&options](uint32_t number) {
            TGameCore game;
            Deal(game, number, options);
            Result result;
            const auto start = std::chrono::steady_clock::now();
            solver::FairPlayer player(number, PlayerSettings(options));
            result.game = solver::PlayFair(game, player);
            result.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!options.outDir.empty()) {
                const auto path =
                    std::filesystem::path(options.outDir) / (std::to_string(number) + ".SOL");
                std::ostringstream message;
                result.written = WriteGameFile(path.string(), game, message);
                result.message = message.str();
            }
            return result;
        },
        [&](uint32_t number, const Result& result) {
            err << result.message;
            const solver::FairGame& fair = result.game;
            out << "deal " << number << ": " << (fair.won ? "won in " : "lost after ") << fair.moves
                << " moves, " << fair.suitsOut << " suits out (" << Seconds(result.seconds) << " s)"
                << std::endl;
            won += fair.won;
            ++played;
            seconds += result.seconds;
            written = written && result.written;
        });
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f", 100.0 * won / played);
    out << won << " won of " << played << " (" << percent << "%), " << Seconds(seconds / played)
        << " s a game" << std::endl;
    return written ? kWorkRan : kFailed;
}

}  // namespace

int RunSolveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string problem;
    const Options options = Parse(args, problem);
    if (!problem.empty()) {
        err << "tarlen-solve: " << problem << '\n' << Say(kUsage);
        return kBadInput;
    }
    if (options.help) {
        out << Say(kUsage);
        return kWorkRan;
    }
    if (options.version) {
        out << "tarlen-solve " << TARLEN_VERSION << '\n';
        return kWorkRan;
    }
    if (options.hint) return HintOne(options, out, err);
    if (options.analyse) return AnalyseOne(options, out, err);
    switch (options.mode) {
        case Mode::Judge:
            return JudgeRange(options, out, err);
        case Mode::Play:
            return PlayRange(options, out, err);
        default:
            return JudgeOne(options, out, err);
    }
}

}  // namespace tarlen::tools
