// Runs a program as a process of its own and reports its wall time, CPU time and peak resident
// memory (bench_compare.cpp runs the program and its floors through it):
//
//     teron_peak_run REPORT PROGRAM ARGS...
//
// The program's output goes to /dev/null; REPORT gets "wall_ms cpu_ms peak_kb exit_code". A
// process keeps the peak of the process it was forked from: the benchmark, which holds whole
// sample projects, would lend the program its own peak. This small process forks the program,
// so the peak reported is the program's own.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: teron_peak_run REPORT PROGRAM ARGS...\n");
        return 2;
    }
    timespec start = {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage = {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) {
        return 2;
    }
    timespec end = {};
    clock_gettime(CLOCK_MONOTONIC, &end);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_usec) / 1000;
    };
    const double wall = static_cast<double>(end.tv_sec - start.tv_sec) * 1000 +
                        static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
    FILE* report = std::fopen(argv[1], "w");
    if (report == nullptr) {
        return 2;
    }
    std::fprintf(report, "%.3f %.3f %ld %d\n", wall, ms(usage.ru_utime) + ms(usage.ru_stime),
                 usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    std::fclose(report);
    return 0;
}
