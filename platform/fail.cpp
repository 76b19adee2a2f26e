#include "platform/fail.h"

#include <cstdlib>

void fail(const std::string& reason, std::FILE* stream) {
    std::fflush(stdout); // the log so far comes before the reason
    std::fprintf(stream, "%s\n", reason.c_str());
    std::fflush(stream);
    std::_Exit(1); // not exit(): an exit handler may be what failed
}
