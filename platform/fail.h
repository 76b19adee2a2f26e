// The one way in which a program gives up.
#pragma once

#include <cstdio>
#include <string>

// Prints the reason as one line and ends the program at once with status 1.
[[noreturn]] void fail(const std::string& reason, std::FILE* stream = stderr);
