// The command line of build/replay/<name>. The programs take no arguments, so the linker's
// --wrap=main sends the start here, and this calls the program's own main.
#include "platform/fail.h"
#include "platform/video.h"
#include "tools/replay/replay_host.h"

#include <cstdlib>
#include <string>

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names
extern "C" int __real_main();

extern "C" int __wrap_main(int argc, char** argv) {
    if (argc < 2 || argc > 3)
        fail(std::string("Usage: ") + argv[0] + " OUT_DIR [KEYS]   (OUT_DIR - saves nothing)");
    if (std::string_view(argv[1]) != "-")
        replay::save_screens_in(argv[1]);
    if (argc == 3)
        replay::type(argv[2]);
    std::atexit(show_visible_page);
    return __real_main();
}
// NOLINTEND(bugprone-reserved-identifier)
