/*
 * Runs a program with one end of a socket pair as its input and output and a scratch file as its
 * standard error. Output is gathered in mUnread until a whole line is there. Finish closes the
 * input, drains the output and collects the exit status; once mStatus is set, the process id may
 * belong to another process, so neither a signal nor a second wait may use it.
 */
#include "support/ChildProcess.h"

#include <array>
#include <csignal>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brimblet::test {
namespace {

constexpr int kPatienceMs = 180'000;
constexpr int kCannotRun = 127;
constexpr int kSignalled = 128;
constexpr const char* kErrorFile = "stderr";

int Check(int result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
    // The pointers refer into the strings of `command`, which must stay unchanged until execvp.
    // The list is built before the fork, so that the child need not allocate memory.
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::array<int, 2> ends{};
    // Close-on-exec keeps these descriptors out of other children; the copies that dup2 makes
    // below lose the flag and survive execvp.
    Check(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), "socketpair");
    const int errors =
        Check(open((mScratch / kErrorFile).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRWXU), "open");

    mId = Check(fork(), "fork");
    if (mId == 0) {
        // The kernel sends this signal when the thread that forked ends, so a child must be
        // started from a thread that outlives its use.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execvp(argv[0], argv.data());
        // Reached when execvp fails. _exit skips the exit handlers and stream buffers copied from
        // the test, and Finish then returns 127.
        _exit(kCannotRun);
    }
    // While the parent kept its copy of the child's end open, reading would not report the end of
    // the output.
    close(ends[1]);
    close(errors);
    mSocket = ends[0];
}

ChildProcess::~ChildProcess() {
    if (!mStatus) {
        kill(mId, SIGKILL);
        waitpid(mId, nullptr, 0);
    }
    close(mSocket);
}

std::string ChildProcess::Built(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void ChildProcess::WriteLine(const std::string& line) const {
    const std::string bytes = line + "\n";
    // Without MSG_NOSIGNAL, writing to a child that has gone would kill the test with SIGPIPE
    // instead of throwing.
    if (send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) {
        throw std::runtime_error("the child has gone: " + Errors());
    }
}

std::optional<std::string> ChildProcess::ReadLine() {
    while (mUnread.find('\n') == std::string::npos) {
        pollfd readable{mSocket, POLLIN, 0};
        if (Check(poll(&readable, 1, kPatienceMs), "poll") == 0) {
            throw std::runtime_error("the child does not answer: " + Errors());
        }
        std::array<char, BUFSIZ> bytes{};
        const ssize_t count = read(mSocket, bytes.data(), bytes.size());
        // An unfinished last line, without its newline, is not returned.
        if (count <= 0) return std::nullopt;
        mUnread.append(bytes.data(), count);
    }
    // With "ok\nne" unread, this returns "ok" and erases three characters, newline included, so
    // "ne" waits for its rest.
    std::string line = mUnread.substr(0, mUnread.find('\n'));
    mUnread.erase(0, line.size() + 1);
    return line;
}

void ChildProcess::SendSignal(int signal) const {
    if (!mStatus) kill(mId, signal);
}

int ChildProcess::Finish() {
    if (mStatus) return *mStatus;
    // The child sees the end of its input, and its remaining output is read and dropped, since a
    // child blocked on a full socket would not exit.
    shutdown(mSocket, SHUT_WR);
    while (ReadLine()) continue;
    int status = 0;
    Check(waitpid(mId, &status, 0), "waitpid");
    // A child ended by SIGTERM, signal 15, gives 143.
    mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    return *mStatus;
}

std::string ChildProcess::Errors() const {
    std::ifstream file(mScratch / kErrorFile);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace brimblet::test
