// Time: what keeps a show slow enough for a person, however fast the processor is.
#pragma once

#include "platform/host.h"

#include <chrono>

using Duration = host::Duration;
using namespace std::chrono_literals;

// The time between two things of which `count` happen in a second.
constexpr Duration per_second(int count) {
    return Duration(1s) / count;
}

// Shows the visible page and sleeps until `length` has passed since the previous wait ended.
void show_for(Duration length);
