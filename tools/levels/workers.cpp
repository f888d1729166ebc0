/*
 * Runs the work for each level in a forked child and brings its row back through a pipe as raw
 * ints. ForEachLevel remembers each child's level and read end by process id, and hands rows on in
 * the order in which the children end.
 */
#include "workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

#include "engine/base/errors.h"
#include "engine/base/lists.h"

namespace quintaro::levels {
namespace {

/// A row fits in a pipe, so a worker can end before it is read.
constexpr size_t kLongestRow = 64;

struct Worker {
    int level = 0;
    int pipe = 0;
};

[[noreturn]] void Work(int level, const std::function<Row(int)>& work, int pipe) {
    bool isDone = false;
    try {
        const Row row = work(level);
        isDone = write(pipe, row.data(), row.size() * sizeof(int)) >= 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "level {}: {}\n", level, error.what());
    }
    std::exit(isDone ? EXIT_SUCCESS : EXIT_FAILURE);
}

Row ReadRow(int pipe) {
    Row row(kLongestRow);
    const ssize_t bytes = read(pipe, row.data(), row.size() * sizeof(int));
    close(pipe);
    // The byte count tells the length: 12 bytes make a row of 3, and a failed read an empty one.
    row.resize(std::max<ssize_t>(bytes, 0) / sizeof(int));
    return row;
}

}  // namespace

int ForEachLevel(const std::vector<int>& levels, int jobs, const std::function<Row(int)>& work,
                 const std::function<void(int, const Row&)>& take) {
    std::map<pid_t, Worker> workers;
    int failures = 0;
    const auto awaitOne = [&] {
        int status = 0;
        // This waits for any child, so the caller must have none of its own running.
        const auto ended = workers.extract(wait(&status));
        if (!ended) Fail("lost track of the workers");
        const auto [level, pipe] = ended.mapped();
        // Read for a failed worker too, since this also closes the pipe.
        const Row row = ReadRow(pipe);
        if (WIFSIGNALED(status)) fmt::print(stderr, "level {}: ended by signal {}\n", level, WTERMSIG(status));
        if (status == 0) return take(level, row);
        ++failures;
    };
    for (int level : levels) {
        if (SizeOf(workers) >= jobs) awaitOne();
        // Otherwise the child would inherit buffered output and print it again when it exits.
        std::fflush(nullptr);
        int ends[2];
        const pid_t id = pipe(ends) == 0 ? fork() : -1;
        if (id < 0) Fail("cannot start a worker");
        if (id == 0) Work(level, work, ends[1]);
        // While this end stayed open, reading from a worker that died without writing would block
        // forever.
        close(ends[1]);
        workers[id] = {level, ends[0]};
    }
    while (!workers.empty()) awaitOne();
    return failures;
}

}  // namespace quintaro::levels
