// Start-up of the game against an empty Qt main window (empty_window): each
// run starts the program as a fresh process on the current X display and
// times it from the start of the process to the moment the X server maps its
// main window (MapNotify on the root window) and, where asked, to its first
// frame (the first Damage on that window). The child is killed right then,
// reaped, and its peak resident memory read (ru_maxrss). Runs alternate
// between the programs, the order turning each round; one warm-up run of each
// is not counted. Each run reads and writes its settings in a new temporary
// folder (XDG_CONFIG_HOME, XDG_DATA_HOME), so a player's files are never
// touched and every run starts alike.
//
// From build/bench/:
//   xvfb-run -a -s "-screen 0 1280x800x24" ./bench_startup
//   xvfb-run -a -s "-screen 0 1280x800x24" ./bench_startup --runs 15 /work/baseline-bin/tarlen
//   ../tarlen
// Options:
//   --runs N        counted runs of each program at each density (7)
//   --scale S       1, another factor such as 2 (QT_SCALE_FACTOR=2), or both:
//                   1 and 2 (both)
//   --until WHAT    map: kill at the map; frame: also wait for the first frame
//   --settle MS     keep the child MS milliseconds longer before the kill, to
//                   see the memory once the work after the first frame is done
//   --empty PATH    the yardstick program (empty_window beside this one)
//   --kept FILE     a kept game that every run of the games starts with
//                   (make_kept_game writes one of any length)
//   --verbose       every run, and the children's output
// Any further arguments are the games to measure (../tarlen by default).
// A benchmark, not a test: it judges nothing and fails only when a program
// does not show its window within 30 seconds.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kTimeoutMs = 30000;

double NowMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Options {
    int runs = 7;
    std::vector<double> scales{1, 2};
    bool untilFrame = false;
    int settleMs = 0;
    std::string empty;
    std::string kept;
    bool verbose = false;
    std::vector<std::string> games;
};

struct Run {
    bool shown = false;
    double mapMs = 0;
    double frameMs = 0;  // 0 when not waited for
    double peakMb = 0;
};

class Display {
public:
    Display() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) Fail("no X display (run under xvfb-run)");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) Fail("the X server has no Damage extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_,
                                            xcb_damage_query_version(connection_, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        pidAtom_ = Atom("_NET_WM_PID");
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Starts `argv` with `env` and follows it until its window is mapped (and
    // has drawn, when asked), then kills it and reads its peak memory.
    Run Measure(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                const Options& options) {
        Drain();
        std::vector<char*> args, envp;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        args.push_back(nullptr);
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        if (!options.verbose) {
            posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        }
        Run run;
        const double start = NowMs();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, args[0], &files, nullptr, args.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        if (spawned != 0) Fail("cannot start " + argv[0] + ": " + strerror(spawned));

        std::map<xcb_window_t, xcb_damage_damage_t> damages;
        xcb_window_t main = XCB_NONE;
        double settleUntil = -1;
        bool exited = false;
        rusage usage{};
        while (NowMs() - start < kTimeoutMs) {
            if (settleUntil >= 0 && NowMs() >= settleUntil) break;
            int status = 0;
            if (wait4(pid, &status, WNOHANG, &usage) == pid) {
                exited = true;
                break;
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, settleUntil >= 0 ? 1 : 5);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const double at = NowMs() - start;
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    // Watched from birth, so no drawing slips past.
                    const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
                    xcb_damage_create(connection_, damage, created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    damages[created->window] = damage;
                    xcb_flush(connection_);
                } else if (type == XCB_MAP_NOTIFY && main == XCB_NONE) {
                    const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (!mapped->override_redirect && PidOf(mapped->window) == uint32_t(pid)) {
                        main = mapped->window;
                        run.mapMs = at;
                        if (!options.untilFrame) settleUntil = NowMs() + options.settleMs;
                    }
                } else if (type == damageEvent_ && main != XCB_NONE && run.frameMs == 0) {
                    const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    if (drawn->drawable == main) {
                        run.frameMs = at;
                        if (options.untilFrame) settleUntil = NowMs() + options.settleMs;
                    }
                }
                free(event);
            }
        }
        run.shown = main != XCB_NONE && (!options.untilFrame || run.frameMs > 0);
        if (!options.untilFrame) run.frameMs = 0;
        if (!exited) kill(pid, SIGKILL);
        int status = 0;
        if (!exited) wait4(pid, &status, 0, &usage);
        run.peakMb = usage.ru_maxrss / 1024.0;
        for (const auto& [window, damage] : damages) xcb_damage_destroy(connection_, damage);
        xcb_flush(connection_);
        return run;
    }

private:
    [[noreturn]] static void Fail(const std::string& why) {
        fprintf(stderr, "bench_startup: %s\n", why.c_str());
        exit(2);
    }

    xcb_atom_t Atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
        free(reply);
        return atom;
    }

    uint32_t PidOf(xcb_window_t window) {
        auto* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        uint32_t pid = 0;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<uint32_t*>(xcb_get_property_value(reply));
        free(reply);
        return pid;
    }

    void Drain() {
        xcb_flush(connection_);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) free(event);
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t pidAtom_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
};

// The environment of every child: ours, with its own settings folders, the
// X platform and the density asked for.
std::vector<std::string> ChildEnvironment(const std::string& folder, double scale) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "XDG_CONFIG_HOME" || name == "XDG_DATA_HOME" || name == "QT_SCALE_FACTOR" ||
            name == "QT_QPA_PLATFORM")
            continue;
        env.push_back(entry);
    }
    env.push_back("XDG_CONFIG_HOME=" + folder + "/config");
    env.push_back("XDG_DATA_HOME=" + folder + "/data");
    env.push_back("QT_QPA_PLATFORM=xcb");
    if (scale != 1) {
        char factor[32];
        snprintf(factor, sizeof factor, "%g", scale);
        env.push_back(std::string("QT_SCALE_FACTOR=") + factor);
    }
    return env;
}

Run MeasureOnce(Display& display, const std::string& program, double scale,
                const Options& options) {
    char pattern[] = "/tmp/bench-startup-XXXXXX";
    if (!mkdtemp(pattern)) {
        perror("mkdtemp");
        exit(2);
    }
    const std::string folder = pattern;
    std::filesystem::create_directories(folder + "/config");
    std::filesystem::create_directories(folder + "/data/tarlen");
    if (!options.kept.empty() && program != options.empty)
        std::filesystem::copy_file(options.kept, folder + "/data/tarlen/tarlen-kept.SOL");
    const Run run = display.Measure({program}, ChildEnvironment(folder, scale), options);
    std::filesystem::remove_all(folder);
    if (!run.shown) {
        fprintf(stderr, "bench_startup: %s showed no window\n", program.c_str());
        exit(1);
    }
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintRow(const std::string& name, const std::vector<double>& values, const char* unit) {
    printf("  %-34s median %7.1f %s   min %7.1f   max %7.1f\n", name.c_str(), Median(values), unit,
           *std::min_element(values.begin(), values.end()),
           *std::max_element(values.begin(), values.end()));
}

std::string Dir(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

Options Parse(int argc, char** argv) {
    Options options;
    const std::string here = Dir(std::filesystem::canonical("/proc/self/exe").string());
    options.empty = here + "/empty_window";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                fprintf(stderr, "bench_startup: %s needs a value\n", arg.c_str());
                exit(2);
            }
            return argv[++i];
        };
        if (arg == "--runs") {
            options.runs = std::max(1, atoi(value().c_str()));
        } else if (arg == "--scale") {
            const std::string s = value();
            options.scales = s == "both" ? std::vector<double>{1, 2}
                                         : std::vector<double>{std::max(1.0, atof(s.c_str()))};
        } else if (arg == "--until") {
            options.untilFrame = value() == "frame";
        } else if (arg == "--settle") {
            options.settleMs = std::max(0, atoi(value().c_str()));
        } else if (arg == "--empty") {
            options.empty = value();
        } else if (arg == "--kept") {
            options.kept = std::filesystem::absolute(value()).string();
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg.rfind("--", 0) == 0) {
            fprintf(stderr, "bench_startup: unknown option %s (see the file's opening comment)\n",
                    arg.c_str());
            exit(2);
        } else {
            options.games.push_back(arg);
        }
    }
    if (options.games.empty()) options.games.push_back(TARLEN_BUILD_DIR "/tarlen");
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    std::vector<std::string> programs{options.empty};
    for (const auto& game : options.games) programs.push_back(game);
    for (auto& program : programs) program = std::filesystem::absolute(program).string();
    Display display;

    for (double scale : options.scales) {
        for (const auto& program : programs) MeasureOnce(display, program, scale, options);
        std::vector<std::vector<Run>> runs(programs.size());
        for (int round = 0; round < options.runs; ++round) {
            for (size_t k = 0; k < programs.size(); ++k) {
                const size_t p = (k + size_t(round)) % programs.size();
                runs[p].push_back(MeasureOnce(display, programs[p], scale, options));
                if (options.verbose)
                    printf("    %s: map %.1f ms, frame %.1f ms, peak %.1f MB\n",
                           programs[p].c_str(), runs[p].back().mapMs, runs[p].back().frameMs,
                           runs[p].back().peakMb);
            }
        }
        printf("at %gx (%d runs each, killed at the %s%s):\n", scale, options.runs,
               options.untilFrame ? "first frame" : "map",
               options.settleMs ? (" + " + std::to_string(options.settleMs) + " ms").c_str() : "");
        auto column = [](const std::vector<Run>& series, double Run::*field) {
            std::vector<double> values;
            for (const Run& r : series) values.push_back(r.*field);
            return values;
        };
        for (size_t p = 0; p < programs.size(); ++p) {
            const std::string name = p == 0 ? "empty window" : programs[p];
            printf(" %s\n", name.c_str());
            PrintRow("to the map", column(runs[p], &Run::mapMs), "ms");
            if (options.untilFrame)
                PrintRow("to the first frame", column(runs[p], &Run::frameMs), "ms");
            PrintRow("peak memory", column(runs[p], &Run::peakMb), "MB");
            if (p == 0) continue;
            for (double Run::*field : {&Run::mapMs, &Run::frameMs}) {
                if (field == &Run::frameMs && !options.untilFrame) continue;
                const std::vector<double> game = column(runs[p], field);
                const std::vector<double> empty = column(runs[0], field);
                std::vector<double> pairs;
                for (size_t i = 0; i < game.size(); ++i) pairs.push_back(game[i] / empty[i]);
                printf("  %-34s %.2f of the empty window (median of pair ratios %.2f)\n",
                       field == &Run::mapMs ? "to the map" : "to the first frame",
                       Median(game) / Median(empty), Median(pairs));
            }
            const double memory =
                Median(column(runs[p], &Run::peakMb)) / Median(column(runs[0], &Run::peakMb));
            printf("  %-34s %.2f of the empty window\n", "peak memory", memory);
        }
    }
    return 0;
}
