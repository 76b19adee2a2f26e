// The host without a window: it never sleeps, its keys are typed ahead, and it saves each new
// picture as a file. A wait for a key when none is left ends the run with status 0.
#pragma once

#include "platform/host.h"

#include <filesystem>
#include <string_view>

namespace replay {

// From now on pictures go to 0001.png, 0002.png, ... in this folder. Until then none is saved.
void save_screens_in(const std::filesystem::path& folder);

void press(host::Key key);
void type(std::string_view characters);

} // namespace replay
