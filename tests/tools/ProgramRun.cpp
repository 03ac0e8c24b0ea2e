/*
 * Starts the nox-lookup binary as a child process, waits for it to end and returns its status with
 * the text it wrote. Captured streams go to temporary files, not pipes, so a child with much
 * output does not block while the parent waits, and the files are read only after the wait. A
 * stream can instead go to a pipe without a reader, to see how the program takes that. The text
 * helpers then cut captured output into lines and tab-separated fields.
 */
#include "tests/tools/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace nox::lookup::test {
namespace {

constexpr mode_t kCaptureFileMode = 0600;

std::string ReadWhole(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, which is what a stream sent to a
    // closed pipe gives, as no file is made for it.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh file name for one captured stream.
std::string CapturePath(const char* stream)
{
    // The count keeps the two streams of one run and successive runs apart; the process id does so
    // for test processes running at once.
    static int count = 0;
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp ? tmp : "/tmp") + "/nox-lookup-test-" + std::to_string(getpid()) + "-"
           + std::to_string(++count) + "." + stream;
}

// Sends the child's stream `fd` where `stream` says; the returned descriptor,
// if any, is the write end of a pipe that the caller closes after the start.
int Redirect(posix_spawn_file_actions_t& actions, int fd, Stream stream, const std::string& path)
{
    if (stream == Stream::Captured) {
        posix_spawn_file_actions_addopen(&actions, fd, path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         kCaptureFileMode);
        return -1;
    }
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot make a pipe");
    close(ends[0]);  // no reader: every write fails with EPIPE, or raises SIGPIPE
    posix_spawn_file_actions_adddup2(&actions, ends[1], fd);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    return ends[1];
}

}  // namespace

ProgramRun RunLookupBinary(const std::vector<std::string>& args, Stream out, Stream err)
{
    const std::string binary = NOX_LOOKUP_BINARY;
    const std::string outPath = CapturePath("out");
    const std::string errPath = CapturePath("err");

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int outPipe = Redirect(actions, STDOUT_FILENO, out, outPath);
    const int errPipe = Redirect(actions, STDERR_FILENO, err, errPath);

    // The test runner may ignore SIGPIPE, and an ignored signal stays ignored
    // in the child.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, binary.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The child holds its own copies by now; these had to stay open until the start, as the
    // child's dup2 copies from them.
    for (const int end : {outPipe, errPipe}) {
        if (end >= 0)
            close(end);
    }
    if (spawned != 0)
        throw std::runtime_error("cannot start " + binary);

    int status = 0;
    waitpid(pid, &status, 0);
    ProgramRun run;
    // A child killed by SIGPIPE gives exitStatus -1 and endingSignal SIGPIPE; one that returns 2
    // gives 2 and 0.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.endingSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.out = ReadWhole(outPath);
    run.err = ReadWhole(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return run;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> TabFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Empty fields are kept: "a\t\tb" gives "a", "" and "b", and an empty line gives one empty
    // field.
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

}  // namespace nox::lookup::test
