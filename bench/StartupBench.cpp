// Start to login form: the program started offscreen until its login form
// has painted, against a bare QApplication + QDialog (bench_StartupBareDialog)
// and against the same dialog carrying a login form's kinds of text widgets
// (bench_StartupFieldsDialog: the first text drawn loads the font database,
// which the empty dialog never does), each started the same way; min and
// median wall time of several runs of each,
// interleaved, and each one's peak memory (the child's ru_maxrss), with the
// machine's load average before and after. Needs no server. Arguments:
// [runs] (default 7) [another build of the program, e.g. an earlier version,
// timed interleaved with the two].
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double ms = 0;
    double peakMb = 0;
    bool ok = false;
};

std::string ownDir()
{
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    std::string path(buf, size_t(n));
    return path.substr(0, path.rfind('/'));
}

// Starts the program, waits for its "shown" line (at most 30 s) and for its
// end; the time runs from just before the spawn to the line.
Run startOnce(const std::string& program)
{
    Run r;
    int out[2];
    if (pipe(out) != 0)
        return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        return r;
    }
    std::string seen;
    pollfd p{out[0], POLLIN, 0};
    while (seen.find("shown\n") == std::string::npos && poll(&p, 1, 30000) > 0) {
        char buf[256];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        seen.append(buf, size_t(n));
    }
    const auto end = std::chrono::steady_clock::now();
    r.ok = seen.find("shown\n") != std::string::npos;
    if (!r.ok)
        kill(pid, SIGKILL);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.ms = std::chrono::duration<double, std::milli>(end - start).count();
    r.peakMb = double(usage.ru_maxrss) / 1024.0;
    return r;
}

struct Summary {
    double minMs, medianMs, peakMb;
};

Summary summarise(std::vector<Run> runs)
{
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
    double peak = 0;
    for (const Run& r : runs)
        peak = std::max(peak, r.peakMb);
    return {runs.front().ms, runs[runs.size() / 2].ms, peak};
}

void print(const char* what, const Summary& s)
{
    std::printf("%-36s min %7.1f ms  median %7.1f ms  peak memory %5.1f MB\n", what, s.minMs, s.medianMs, s.peakMb);
}

void printLoad(const char* when)
{
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("machine load %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string other = argc > 2 ? argv[2] : std::string();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("ZENTARA_EXIT_WHEN_SHOWN", "1", 1);
    const std::string dir = ownDir();
    const std::string program = dir + "/../app/ZentaraOnline";
    const std::string bare = dir + "/bench_StartupBareDialog";
    const std::string fields = dir + "/bench_StartupFieldsDialog";

    printLoad("before");
    // One start of each first, unmeasured: the files into the page cache.
    startOnce(program);
    startOnce(bare);
    startOnce(fields);
    if (!other.empty())
        startOnce(other);
    std::vector<Run> ours, floor, fieldsFloor, others;
    std::vector<std::pair<const std::string*, std::vector<Run>*>> order{
        {&program, &ours}, {&bare, &floor}, {&fields, &fieldsFloor}};
    if (!other.empty())
        order.insert(order.begin() + 1, {&other, &others});
    for (int i = 0; i < runs; ++i) {
        for (auto [path, into] : order) {
            const Run r = startOnce(*path);
            if (!r.ok) {
                std::fprintf(stderr, "%s did not show its window\n", path->c_str());
                return 1;
            }
            into->push_back(r);
        }
    }
    printLoad("after");
    const Summary o = summarise(ours), f = summarise(floor), ff = summarise(fieldsFloor);
    auto ratio = [](const char* what, const Summary& s, const Summary& to) {
        std::printf("%-36s min %6.2fx     median %6.2fx     peak memory %5.2fx\n", what, s.minMs / to.minMs,
                    s.medianMs / to.medianMs, s.peakMb / to.peakMb);
    };
    std::printf("start to login form, offscreen, %d runs each\n", runs);
    print("program to login form", o);
    if (!others.empty())
        print(other.c_str(), summarise(others));
    print("bare QApplication + QDialog", f);
    print("the dialog with a login's fields", ff);
    ratio("ratio", o, f);
    ratio("ratio to the dialog with fields", o, ff);
    ratio("fields dialog to the bare one", ff, f);
    if (!others.empty())
        ratio("ratio of the other build", summarise(others), f);
    return 0;
}
