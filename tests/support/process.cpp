/*
 * Runs commands as child processes whose output goes to files in a temporary folder, and supplies
 * the file and waiting helpers for that. The parent returns from the constructor at once; ended
 * polls the child, and status waits for it through eventually.
 */
#include "tests/support/process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// A file that cannot be opened reads as empty.
std::string read_file(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

void write_file(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + minutes(2);
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "scanline-XXXXXX";
    if (mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot make " + name);
    path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

Process::Process(std::vector<std::string> command, const fs::path& folder) {
    // Text still buffered at the fork would be written by both processes.
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot fork");
    if (pid_ > 0)
        return;

    prctl(PR_SET_PDEATHSIG, SIGTERM); // a crashed test leaves nothing running
    std::signal(SIGINT, SIG_DFL);     // a shell's background job inherits it ignored
    command.insert(command.begin(), "env");
    std::vector<char*> argv(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i)
        argv[i] = command[i].data();
    if (chdir(folder.c_str()) == 0 && std::freopen((logs_.path / "out").c_str(), "w", stdout) &&
        std::freopen((logs_.path / "err").c_str(), "w", stderr))
        execvp(argv[0], argv.data());
    // Reached only if the command could not be started. _exit skips the destructors, which would
    // delete the log folder that the parent still needs.
    _exit(127);
}

Process::~Process() {
    if (!ended()) {
        signal(SIGTERM);
        // Waits for the child to go before the log folder is removed with the members.
        waitpid(pid_, nullptr, 0);
    }
}

bool Process::ended() {
    // A child can be collected only once, so its result is kept. Ended by SIGTERM, number 15, it
    // gives 143.
    if (int raw = 0; !status_ && waitpid(pid_, &raw, WNOHANG) == pid_)
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return status_.has_value();
}

int Process::status() {
    eventually([this] { return ended(); });
    return status_.value_or(-1);
}

void Process::signal(int number) const {
    kill(pid_, number);
}
