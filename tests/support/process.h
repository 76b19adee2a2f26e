// Running the programs as a user would, in folders of their own.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

inline const fs::path sample_data = SOURCE_DIR "/data";

std::string read_file(const fs::path& path);
void write_file(const fs::path& path, const std::string& content);

// Polls until the condition holds; false if it still does not after two minutes.
bool eventually(const std::function<bool()>& condition);

// A fresh folder that goes away again.
struct TempFolder {
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    fs::path path;
};

// A child process, ended at the latest with this object. The command is handed to env(1), so it may
// begin with NAME=VALUE words.
class Process {
public:
    explicit Process(std::vector<std::string> command, const fs::path& folder = sample_data);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool ended();
    int status(); // waits; 128 + the signal if one ended it, -1 if it does not end
    void signal(int number) const;
    std::string out() const { return read_file(logs_.path / "out"); }
    std::string err() const { return read_file(logs_.path / "err"); }

private:
    TempFolder logs_;
    pid_t pid_;
    std::optional<int> status_;
};
