#pragma once

#include "platform/host.h"

#include <filesystem>

// Writes an indexed PNG that keeps the picture's colour numbers. A failure ends the program.
void write_png(const std::filesystem::path& path, const host::Picture& picture);
